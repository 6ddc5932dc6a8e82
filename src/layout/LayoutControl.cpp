/*
 * Holds one control's design limits, its kind and its aspect ratio. The limit getters scale the
 * stored design sizes by the window's factor. FitRect caps a rectangle at the scaled maxima, then
 * ApplyKind derives the dependent side and writes back the item's assigned width or height,
 * margins included.
 */
#include "layout/LayoutControl.h"

#include "layout/LayoutDpiFactor.h"

CLayoutControl::CLayoutControl(int minWidth, int maxWidth, int minHeight, int maxHeight, int kind, double aspectWidth,
                               double aspectHeight)
    : m_nKind(kind),
      m_dAspectHeight(aspectHeight),
      m_dAspectWidth(aspectWidth),
      m_nMaxHeight(maxHeight),
      m_nMaxWidth(maxWidth),
      m_nMinHeight(minHeight),
      m_nMinWidth(minWidth)
{
    // The 8 is put on the side that follows: below for kind 1 and to the left for kind 2. Other
    // kinds keep all margins at 0.
    if (kind == kLayoutHeightFollowsWidth)
        m_margins.SetBottom(8);
    else if (kind == kLayoutWidthFollowsHeight)
        m_margins.SetLeft(8);
}

int CLayoutControl::GetMaxHeight(CWnd* window)
{
    return ScaleDesignSize(window, m_nMaxHeight);
}

int CLayoutControl::GetMaxWidth(CWnd* window)
{
    return ScaleDesignSize(window, m_nMaxWidth);
}

int CLayoutControl::GetMinHeight(CWnd* window)
{
    return ScaleDesignSize(window, m_nMinHeight);
}

int CLayoutControl::GetMinWidth(CWnd* window)
{
    return ScaleDesignSize(window, m_nMinWidth);
}

void CLayoutControl::ApplyKind(CRect& rect)
{
    CDistanceDefinition* margins = GetMargins();
    switch (GetKind())
    {
        case kLayoutHeightFollowsWidth:
            // A zero aspect width makes the rectangle square. A width of 200 with aspect width 4
            // and height 3 gives a height of 150, and the assigned height becomes 150 + 8 + 0 =
            // 158.
            if (GetAspectWidth() == 0.0)
                rect.bottom = rect.top + rect.Width();
            else
                rect.bottom = static_cast<int>(rect.Width() * GetAspectHeight() / GetAspectWidth() + rect.top);
            SetHeight(rect.Height() + margins->GetBottom() + margins->GetTop());
            break;
        case kLayoutWidthFollowsHeight:
            // A height of 90 with aspect width 16 and height 9 gives a width of 160, and the
            // assigned width becomes 160 + 0 + 8 = 168.
            if (GetAspectHeight() == 0.0)
                rect.right = rect.left + rect.Height();
            else
                rect.right = static_cast<int>(rect.Height() * GetAspectWidth() / GetAspectHeight() + rect.left);
            SetWidth(rect.Width() + margins->GetLeft() + margins->GetRight());
            break;
        default:
            break;
    }
}

CRect CLayoutControl::FitRect(CWnd* window, int left, int top, int right, int bottom)
{
    CRect rect(left, top, right, bottom);
    const int maxHeight = GetMaxHeight(window);
    if (rect.Height() > maxHeight)
        rect.bottom = rect.top + maxHeight;
    const int maxWidth = GetMaxWidth(window);
    if (rect.Width() > maxWidth)
        rect.right = rect.left + maxWidth;
    // The kind rule runs after the caps, so the derived side is not held to its own maximum: a
    // width of 200 with aspect width 1 and height 2 gives a height of 400 whatever the maximum
    // height.
    ApplyKind(rect);
    return rect;
}
