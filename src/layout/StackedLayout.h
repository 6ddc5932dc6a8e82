#pragma once
// CStackedLayout: lays several pages over one another inside a frame item, as a tab control's pages share
// the area inside the tabs. Every page is arranged into the same rectangle; which one is seen depends on
// which controls the owner shows. The layout owns its pages and its frame item.

#include <functional>
#include <utility>

#include "layout/AbstractLayout.h"
#include "platform/ObArray.h"

class CLayoutItem;
class CLayoutLayout;

class CStackedLayout : public CAbstractLayout
{
public:
    CStackedLayout() = default;
    ~CStackedLayout() override;

    // FALSE for an index outside the pages; otherwise removes the page, deleting it when asked.
    virtual BOOL RemovePageAt(int index, BOOL deletePage);
    // Removes the first occurrence of the page, deleting it when asked; FALSE when absent.
    virtual BOOL RemovePage(CLayoutLayout* page, BOOL deletePage);
    virtual void ForEachPage(const std::function<void(CLayoutLayout* page)>& callback) const;
    // Distances of the pages from the frame's right and bottom edge.
    virtual std::pair<int, int> GetPageInsetsRightBottom() const { return {m_nInsetRight, m_nInsetBottom}; }
    virtual void SetPageInsetsRightBottom(int right, int bottom);
    virtual CLayoutItem* GetFrameItem() const { return m_pFrameItem; }
    // The layout takes the item over; a frame item set before is deleted.
    virtual void SetFrameItem(CLayoutItem* item);
    // Distances of the pages from the frame's left and top edge.
    virtual std::pair<int, int> GetPageInsetsLeftTop() const { return {m_nInsetLeft, m_nInsetTop}; }
    virtual void SetPageInsetsLeftTop(int left, int top);
    virtual void AddPage(CLayoutLayout* page);

    // Largest page maximum height plus the top and bottom insets; margins and frame item do not count.
    int GetMaxHeight(CWnd* window) override;
    int GetMaxWidth(CWnd* window) override;
    int GetMinHeight(CWnd* window) override;
    int GetMinWidth(CWnd* window) override;
    // Some page has a visible item.
    int HasVisibleItem(CWnd* window) override;
    void Arrange(CWnd* window, int left, int top, int right, int bottom) override;

    // Inserts before the index, or appends when the index is not below the page count.
    void InsertPageAt(int index, CLayoutLayout* page);
    // Null outside the page list.
    CLayoutLayout* GetPage(int index) const;
    int GetPageCount() const { return m_pages.GetSize(); }

private:
    int LargestPage(const std::function<int(CLayoutLayout*)>& size) const;

    int m_nInsetRight = 0;
    int m_nInsetBottom = 0;
    CLayoutItem* m_pFrameItem = nullptr;
    int m_nInsetLeft = 0;
    int m_nInsetTop = 0;
    CTypedPtrArray<CObArray, CLayoutLayout*> m_pages;
};
