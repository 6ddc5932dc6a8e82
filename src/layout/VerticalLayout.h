#pragma once
// CVerticalLayout: places its items from top to bottom. Every visible item first gets an equal share of the
// height, items fixed at their maximum or minimum when the share is out of their range; stretches then take
// what is left. Each item is as wide as the layout's inside allows within its own range, aligned left.

#include "layout/AbstractLinearLayout.h"

class CVerticalLayout : public CAbstractLinearLayout
{
public:
    // Sum of the items' maximum heights, stretches included, plus the margins.
    int GetMaxHeight(CWnd* window) override;
    // Largest maximum width among the items that are no stretch, plus the margins.
    int GetMaxWidth(CWnd* window) override;
    // Sum of the minimum heights of the items that are no stretch, plus the margins.
    int GetMinHeight(CWnd* window) override;
    // Largest minimum width of all items, plus the margins.
    int GetMinWidth(CWnd* window) override;
    void Arrange(CWnd* window, int left, int top, int right, int bottom) override;

    // Shares the available height among the visible items that are not settled; hidden items get 0.
    void DistributeHeights(CWnd* window, int available);
};
