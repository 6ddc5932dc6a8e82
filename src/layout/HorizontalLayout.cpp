/*
 * Lays out items along x: the width limits add up over the items, and the height limits take the
 * largest item value, with the margins added. Arrange clears the settled marks, shares the inside
 * width through DistributeLinear, and fits each height into the inside height. It then works out
 * the stretch share from the width the other items take and places the items from the left.
 * Finally it widens the collected content rectangle by the margins and passes it to
 * OffsetContentByScroll.
 */
#include "layout/HorizontalLayout.h"

#include <algorithm>

#include "layout/LayoutItem.h"
#include "layout/LinearDistribution.h"

int CHorizontalLayout::GetMaxHeight(CWnd* window)
{
    int largest = 0;
    for (CLayoutItem* item : m_items)
    {
        // Stretches add no maximum height, though GetMinHeight counts theirs.
        if (!item->IsStretch())
            largest = std::max(largest, item->GetMaxHeight(window));
    }
    return largest + GetMargins()->GetVertical();
}

int CHorizontalLayout::GetMaxWidth(CWnd* window)
{
    int sum = 0;
    for (CLayoutItem* item : m_items)
        sum += item->GetMaxWidth(window);
    return sum + GetMargins()->GetHorizontal();
}

int CHorizontalLayout::GetMinHeight(CWnd* window)
{
    int largest = 0;
    for (CLayoutItem* item : m_items)
        largest = std::max(largest, item->GetMinHeight(window));
    return largest + GetMargins()->GetVertical();
}

int CHorizontalLayout::GetMinWidth(CWnd* window)
{
    int sum = 0;
    for (CLayoutItem* item : m_items)
    {
        if (!item->IsStretch())
            sum += item->GetMinWidth(window);
    }
    return sum + GetMargins()->GetHorizontal();
}

void CHorizontalLayout::DistributeWidths(CWnd* window, int available)
{
    DistributeLinear(m_items, window, available, ELayoutAxis::Horizontal);
}

void CHorizontalLayout::FitHeights(CWnd* window, int insideHeight, int& used, int& stretches)
{
    used = 0;
    stretches = 0;
    for (CLayoutItem* item : m_items)
    {
        if (item->IsStretch())
            ++stretches;
        else
            used += item->GetWidth();
        // The inside height is limited to the item's own range: with an inside height of 40 and a
        // range of 20 to 30, the item is 30 high.
        item->SetHeight(LayoutClamp(insideHeight, item->GetMinHeight(window), item->GetMaxHeight(window)));
    }
}

int CHorizontalLayout::GetStretchShare(int width, int used, int stretches) const
{
    // The margins are taken from the full width. A width of 500, 300 used and margins of 20 leave
    // 180, which gives 90 to each of two stretches. The share is 0 when nothing is left or there
    // are no stretches.
    const int rest = width - used - GetMargins()->GetHorizontal();
    return rest > 0 && stretches > 0 ? rest / stretches : 0;
}

int CHorizontalLayout::PlaceItems(CWnd* window, int left, int top, int share)
{
    // Every item is aligned to the top. The content rectangle grows by each item's assigned
    // rectangle, not by what the control finally takes.
    int x = left + GetMargins()->GetLeft();
    CRect content = GetContentRect();
    for (CLayoutItem* item : m_items)
    {
        const CRect rect(x, top, x + item->GetWidth(), top + item->GetHeight());
        item->Place(window, rect.left, rect.top, rect.right, rect.bottom);
        // Read after placing: an item whose width follows its height has rewritten it.
        x += item->IsStretch() ? share : item->GetWidth();
        content.UnionRect(content, rect);
    }
    SetContentRect(content);
    // The returned x includes the stretch shares, which is why the content's right side is taken
    // from it.
    return x;
}

void CHorizontalLayout::CompleteContentRect(CWnd* window, int endX)
{
    const CDistanceDefinition* margins = GetMargins();
    CRect content = GetContentRect();
    // The union covered only the item rectangles, so the margins are added around it. The right
    // side comes from the end x rather than from the union.
    content.left -= margins->GetLeft();
    content.right = endX + margins->GetRight();
    content.top -= margins->GetTop();
    content.bottom += margins->GetBottom();
    SetContentRect(content);
    OffsetContentByScroll(window);
}

void CHorizontalLayout::Arrange(CWnd* window, int left, int top, int right, int bottom)
{
    const CDistanceDefinition* margins = GetMargins();
    ClearSettled();
    // Only top and bottom are narrowed here. PlaceItems adds the left margin itself, and the width
    // handed on has both horizontal margins taken off.
    top += margins->GetTop();
    bottom -= margins->GetBottom();
    DistributeWidths(window, (right - left) - margins->GetHorizontal());

    int used = 0;
    int stretches = 0;
    FitHeights(window, bottom - top, used, stretches);
    SetContentRect(CRect(left, top, left, top));
    const int share = GetStretchShare(right - left, used, stretches);
    const int endX = PlaceItems(window, left, top, share);
    CompleteContentRect(window, endX);
}
