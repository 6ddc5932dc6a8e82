#pragma once
// CLayoutLayout: an item that holds a nested layout, which it owns and deletes with itself.

#include "layout/LayoutItem.h"

class CAbstractLayout;

class CLayoutLayout : public CLayoutItem
{
public:
    explicit CLayoutLayout(CAbstractLayout* layout);
    ~CLayoutLayout() override;

    // The nested layout has a visible item.
    int IsVisible(CWnd* window) override;
    CDistanceDefinition* GetMargins() override;
    int GetMaxHeight(CWnd* window) override;
    int GetMaxWidth(CWnd* window) override;
    int GetMinHeight(CWnd* window) override;
    int GetMinWidth(CWnd* window) override;
    // Cuts the rectangle to the nested layout's maxima and arranges it there.
    void Place(CWnd* window, int left, int top, int right, int bottom) override;
    void Draw(CDC* dc, int scrollX, int scrollY) override;

    CAbstractLayout* GetLayout() const { return m_pLayout; }

private:
    CAbstractLayout* m_pLayout;
};
