/*
 * Stacks pages in one rectangle: the size queries take the largest page value on each axis plus
 * the insets, and Arrange deflates the given rectangle by the margins, places the frame item there
 * and gives every page the same inset rectangle. Pages and frame item are owned and deleted with
 * the layout; removals delete a page only when asked.
 */
#include "layout/StackedLayout.h"

#include <algorithm>

#include "layout/LayoutLayout.h"

CStackedLayout::~CStackedLayout()
{
    for (CLayoutLayout* page : m_pages)
        delete page;
    m_pages.RemoveAll();
    delete m_pFrameItem;
}

BOOL CStackedLayout::RemovePageAt(int index, BOOL deletePage)
{
    if (index < 0 || index >= GetPageCount())
        return FALSE;
    CLayoutLayout* page = m_pages.GetAt(index);
    // The page leaves the list before any delete.
    m_pages.RemoveAt(index);
    if (deletePage)
        delete page;
    return TRUE;
}

BOOL CStackedLayout::RemovePage(CLayoutLayout* page, BOOL deletePage)
{
    for (int i = 0; i < GetPageCount(); ++i)
    {
        if (m_pages.GetAt(i) == page)
            return RemovePageAt(i, deletePage);
    }
    return FALSE;
}

void CStackedLayout::ForEachPage(const std::function<void(CLayoutLayout* page)>& callback) const
{
    for (CLayoutLayout* page : m_pages)
        callback(page);
}

void CStackedLayout::SetPageInsetsRightBottom(int right, int bottom)
{
    m_nInsetRight = right;
    m_nInsetBottom = bottom;
}

void CStackedLayout::SetFrameItem(CLayoutItem* item)
{
    // Setting the current item again must not delete it, since it stays in use.
    if (item != m_pFrameItem)
        delete m_pFrameItem;
    m_pFrameItem = item;
}

void CStackedLayout::SetPageInsetsLeftTop(int left, int top)
{
    m_nInsetLeft = left;
    m_nInsetTop = top;
}

void CStackedLayout::AddPage(CLayoutLayout* page)
{
    m_pages.Add(page);
}

void CStackedLayout::InsertPageAt(int index, CLayoutLayout* page)
{
    // Negative indexes clamp to the front: with two pages, index -3 inserts first and index 10
    // appends.
    if (index < 0)
        index = 0;
    if (index >= GetPageCount())
        m_pages.Add(page);
    else
        m_pages.InsertAt(index, page);
}

CLayoutLayout* CStackedLayout::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages.GetAt(index) : nullptr;
}

int CStackedLayout::LargestPage(const std::function<int(CLayoutLayout*)>& size) const
{
    // Starts at 0, so with no pages the sizes are the insets alone.
    int largest = 0;
    for (CLayoutLayout* page : m_pages)
        largest = std::max(largest, size(page));
    return largest;
}

int CStackedLayout::GetMaxHeight(CWnd* window)
{
    return LargestPage([window](CLayoutLayout* page) { return page->GetMaxHeight(window); }) + m_nInsetTop +
           m_nInsetBottom;
}

int CStackedLayout::GetMaxWidth(CWnd* window)
{
    return LargestPage([window](CLayoutLayout* page) { return page->GetMaxWidth(window); }) + m_nInsetLeft +
           m_nInsetRight;
}

int CStackedLayout::GetMinHeight(CWnd* window)
{
    return LargestPage([window](CLayoutLayout* page) { return page->GetMinHeight(window); }) + m_nInsetTop +
           m_nInsetBottom;
}

// Example: pages with minimum widths 120 and 80 and insets 4 and 6 give 130.
int CStackedLayout::GetMinWidth(CWnd* window)
{
    return LargestPage([window](CLayoutLayout* page) { return page->GetMinWidth(window); }) + m_nInsetLeft +
           m_nInsetRight;
}

int CStackedLayout::HasVisibleItem(CWnd* window)
{
    for (CLayoutLayout* page : m_pages)
    {
        if (page->IsVisible(window))
            return TRUE;
    }
    return FALSE;
}

void CStackedLayout::Arrange(CWnd* window, int left, int top, int right, int bottom)
{
    // Example: rectangle (0,0,200,100) with no margins and insets left 4, top 24, right 4, bottom
    // 4: the frame item gets the whole rectangle and each page gets (4,24,196,96), which its Place
    // then trims to that page's maxima.
    const CRect frame = GetMargins()->DeflateRect(CRect(left, top, right, bottom));
    if (m_pFrameItem)
        m_pFrameItem->Place(window, frame.left, frame.top, frame.right, frame.bottom);
    const CRect pageRect(frame.left + m_nInsetLeft, frame.top + m_nInsetTop, frame.right - m_nInsetRight,
                         frame.bottom - m_nInsetBottom);
    for (CLayoutLayout* page : m_pages)
        page->Place(window, pageRect.left, pageRect.top, pageRect.right, pageRect.bottom);
}
