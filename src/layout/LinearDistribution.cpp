/*
 * DistributeLinear counts the open items each round and lets FixOne fix at most one, trying maxima
 * before minima; the rounds end when nothing is fixed, and the shares written by that last pass
 * are the final lengths.
 */
#include "layout/LinearDistribution.h"

#include "layout/LayoutItem.h"

namespace
{
void SetLength(CLayoutItem* item, ELayoutAxis axis, int length)
{
    if (axis == ELayoutAxis::Vertical)
        item->SetHeight(length);
    else
        item->SetWidth(length);
}

int GetLimit(CLayoutItem* item, CWnd* window, ELayoutAxis axis, bool maximum)
{
    if (axis == ELayoutAxis::Vertical)
        return maximum ? item->GetMaxHeight(window) : item->GetMinHeight(window);
    return maximum ? item->GetMaxWidth(window) : item->GetMinWidth(window);
}

// Runs one pass; answers true when it fixed an item, and the sharing then starts again.
bool FixOne(const CTypedPtrArray<CObArray, CLayoutItem*>& items, CWnd* window, int& available, int count,
            ELayoutAxis axis, bool maximumPass)
{
    for (CLayoutItem* item : items)
    {
        if (!item->IsVisible(window) || item->IsSettled())
            continue;
        // Every open item in this pass gets the same tentative share; items before the fixed one
        // are rewritten in the next round.
        const int share = available / count;
        SetLength(item, axis, share);
        const int limit = GetLimit(item, window, axis, maximumPass);
        if (maximumPass ? share > limit : share < limit)
        {
            SetLength(item, axis, limit);
            item->SetSettled(TRUE);
            available -= limit;
            return true;
        }
    }
    return false;
}
}  // namespace

void DistributeLinear(const CTypedPtrArray<CObArray, CLayoutItem*>& items, CWnd* window, int available,
                      ELayoutAxis axis)
{
    // Example: 300 pixels and three items, the first with maximum 50 and the second with minimum
    // 150: the rounds fix the first at 50 (share 100), then the second at 150 (share 125), then
    // give the third 100 and fix nothing.
    for (;;)
    {
        int count = 0;
        for (CLayoutItem* item : items)
        {
            if (!item->IsVisible(window))
                SetLength(item, axis, 0);
            else if (!item->IsSettled())
                ++count;
        }
        if (count == 0)
            return;
        if (!FixOne(items, window, available, count, axis, true) &&
            !FixOne(items, window, available, count, axis, false))
            return;
    }
}
