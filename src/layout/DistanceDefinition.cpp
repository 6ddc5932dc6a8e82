/*
 * Moves the sides of a rectangle by the four stored distances. Deflating adds to left and top and
 * subtracts from right and bottom; inflating does the reverse. Each call builds a new CRect and
 * leaves its argument unchanged.
 */
#include "layout/DistanceDefinition.h"

void CDistanceDefinition::Set(int left, int top, int right, int bottom)
{
    SetLeft(left);
    SetTop(top);
    SetRight(right);
    SetBottom(bottom);
}

CRect CDistanceDefinition::DeflateRect(const CRect& rect) const
{
    // With distances 5, 5, 5, 5, the rectangle (0,0,100,50) becomes (5,5,95,45). If the distances
    // exceed the rectangle's size, the result is returned as computed, with right below left.
    return CRect(rect.left + GetLeft(), rect.top + GetTop(), rect.right - GetRight(), rect.bottom - GetBottom());
}

CRect CDistanceDefinition::DeflateRectHorizontal(const CRect& rect) const
{
    return CRect(rect.left + GetLeft(), rect.top, rect.right - GetRight(), rect.bottom);
}

CRect CDistanceDefinition::DeflateRectVertical(const CRect& rect) const
{
    return CRect(rect.left, rect.top + GetTop(), rect.right, rect.bottom - GetBottom());
}

CRect CDistanceDefinition::InflateRect(const CRect& rect) const
{
    return CRect(rect.left - GetLeft(), rect.top - GetTop(), rect.right + GetRight(), rect.bottom + GetBottom());
}
