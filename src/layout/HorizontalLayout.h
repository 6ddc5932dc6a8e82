#pragma once
// CHorizontalLayout: places its items from left to right. Every visible item first gets an equal share of the
// width, items fixed at their maximum or minimum when the share is out of their range; stretches then take
// what is left. Each item is as high as the layout's inside allows within its own range, aligned to the top.

#include "layout/AbstractLinearLayout.h"

class CHorizontalLayout : public CAbstractLinearLayout
{
public:
    // Largest maximum height among the items that are no stretch, plus the margins.
    int GetMaxHeight(CWnd* window) override;
    // Sum of the items' maximum widths, stretches included, plus the margins.
    int GetMaxWidth(CWnd* window) override;
    // Largest minimum height of all items, plus the margins.
    int GetMinHeight(CWnd* window) override;
    // Sum of the minimum widths of the items that are no stretch, plus the margins.
    int GetMinWidth(CWnd* window) override;
    void Arrange(CWnd* window, int left, int top, int right, int bottom) override;

    // Shares the available width among the visible items that are not settled; hidden items get 0.
    void DistributeWidths(CWnd* window, int available);

private:
    // Every item's height within the inside height; answers the width the non-stretch items take and the
    // number of stretches.
    void FitHeights(CWnd* window, int insideHeight, int& used, int& stretches);
    int GetStretchShare(int width, int used, int stretches) const;
    // Places the items from the left; answers the x after the last one.
    int PlaceItems(CWnd* window, int left, int top, int share);
    void CompleteContentRect(CWnd* window, int endX);
};
