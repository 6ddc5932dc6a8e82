#pragma once
// Four distances around a rectangle: the margins of layouts and layout items.

#include "platform/Geometry.h"

class CDistanceDefinition
{
public:
    CDistanceDefinition() = default;
    CDistanceDefinition(const CDistanceDefinition&) = default;
    CDistanceDefinition& operator=(const CDistanceDefinition&) = default;
    virtual ~CDistanceDefinition() = default;

    virtual int GetBottom() const { return m_nBottom; }
    virtual void SetBottom(int value) { m_nBottom = value; }
    virtual int GetLeft() const { return m_nLeft; }
    virtual void SetLeft(int value) { m_nLeft = value; }
    virtual int GetRight() const { return m_nRight; }
    virtual void SetRight(int value) { m_nRight = value; }
    virtual int GetTop() const { return m_nTop; }
    virtual void SetTop(int value) { m_nTop = value; }
    // Top plus bottom.
    virtual int GetVertical() const { return GetTop() + GetBottom(); }
    virtual void Set(int left, int top, int right, int bottom);
    // Left plus right.
    virtual int GetHorizontal() const { return GetLeft() + GetRight(); }

    // The rectangle moved inwards by the distances on all four sides.
    CRect DeflateRect(const CRect& rect) const;
    // Only the left and right sides moved inwards.
    CRect DeflateRectHorizontal(const CRect& rect) const;
    // Only the top and bottom sides moved inwards.
    CRect DeflateRectVertical(const CRect& rect) const;
    // The rectangle moved outwards by the distances on all four sides.
    CRect InflateRect(const CRect& rect) const;

private:
    int m_nBottom = 0;
    int m_nLeft = 0;
    int m_nRight = 0;
    int m_nTop = 0;
};
