/*
 * Arranges items top to bottom: the size queries gather each item's own minimum and maximum, the
 * linear distribution shares out the heights, widths are clamped to the inside width, and the
 * items are then placed one below the other before the content rectangle is recorded.
 */
#include "layout/VerticalLayout.h"

#include <algorithm>

#include "layout/LayoutItem.h"
#include "layout/LinearDistribution.h"

int CVerticalLayout::GetMaxHeight(CWnd* window)
{
    int sum = 0;
    for (CLayoutItem* item : m_items)
        sum += item->GetMaxHeight(window);
    return sum + GetMargins()->GetVertical();
}

int CVerticalLayout::GetMaxWidth(CWnd* window)
{
    int largest = 0;
    for (CLayoutItem* item : m_items)
    {
        if (!item->IsStretch())
            largest = std::max(largest, item->GetMaxWidth(window));
    }
    return largest + GetMargins()->GetHorizontal();
}

int CVerticalLayout::GetMinHeight(CWnd* window)
{
    int sum = 0;
    for (CLayoutItem* item : m_items)
    {
        if (!item->IsStretch())
            sum += item->GetMinHeight(window);
    }
    return sum + GetMargins()->GetVertical();
}

int CVerticalLayout::GetMinWidth(CWnd* window)
{
    int largest = 0;
    for (CLayoutItem* item : m_items)
        largest = std::max(largest, item->GetMinWidth(window));
    return largest + GetMargins()->GetHorizontal();
}

void CVerticalLayout::DistributeHeights(CWnd* window, int available)
{
    DistributeLinear(m_items, window, available, ELayoutAxis::Vertical);
}

void CVerticalLayout::Arrange(CWnd* window, int left, int top, int right, int bottom)
{
    const CDistanceDefinition* margins = GetMargins();
    // Cleared before distributing, because the distribution only shares among items that are not
    // settled.
    ClearSettled();
    left += margins->GetLeft();
    right -= margins->GetRight();
    DistributeHeights(window, (bottom - top) - margins->GetVertical());

    // Starts from the margins and adds the heights of non-stretch items as the distribution left
    // them; stretches are only counted.
    int used = margins->GetVertical();
    int stretches = 0;
    for (CLayoutItem* item : m_items)
    {
        if (item->IsStretch())
            ++stretches;
        else
            used += item->GetHeight();
        item->SetWidth(LayoutClamp(right - left, item->GetMinWidth(window), item->GetMaxWidth(window)));
    }
    // Example: 300 high, margins 20, fixed items of 100 and 60, two stretches: used is 180 and
    // each stretch moves y on by 60; no spare room or no stretch gives 0.
    const int share = (bottom - top > used && stretches > 0) ? (bottom - top - used) / stretches : 0;

    int y = top + margins->GetTop();
    for (CLayoutItem* item : m_items)
    {
        item->Place(window, left, y, left + item->GetWidth(), y + item->GetHeight());
        // Read after placing: an item whose height follows its width has rewritten it.
        y += item->IsStretch() ? share : item->GetHeight();
    }
    // Spans the outer left and right and runs from top to the end of the last item plus the bottom
    // margin, so it can reach past the given bottom.
    SetContentRect(CRect(left - margins->GetLeft(), top, right + margins->GetRight(), y + margins->GetBottom()));
    OffsetContentByScroll(window);
}
