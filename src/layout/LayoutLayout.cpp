/*
 * Adapts a nested layout to the item interface so that a layout can hold another layout: every
 * query is forwarded to the owned layout, and a null layout answers zero sizes, no margins and not
 * visible.
 */
#include "layout/LayoutLayout.h"

#include "layout/AbstractLayout.h"

CLayoutLayout::CLayoutLayout(CAbstractLayout* layout) : m_pLayout(layout) {}

CLayoutLayout::~CLayoutLayout()
{
    delete m_pLayout;
}

int CLayoutLayout::IsVisible(CWnd* window)
{
    return m_pLayout && m_pLayout->HasVisibleItem(window);
}

CDistanceDefinition* CLayoutLayout::GetMargins()
{
    return m_pLayout ? m_pLayout->GetMargins() : nullptr;
}

int CLayoutLayout::GetMaxHeight(CWnd* window)
{
    return m_pLayout ? m_pLayout->GetMaxHeight(window) : 0;
}

int CLayoutLayout::GetMaxWidth(CWnd* window)
{
    return m_pLayout ? m_pLayout->GetMaxWidth(window) : 0;
}

int CLayoutLayout::GetMinHeight(CWnd* window)
{
    return m_pLayout ? m_pLayout->GetMinHeight(window) : 0;
}

int CLayoutLayout::GetMinWidth(CWnd* window)
{
    return m_pLayout ? m_pLayout->GetMinWidth(window) : 0;
}

// Shrinks the rectangle from its top-left corner to the nested layout's maxima before arranging:
// with left 0, right 500 and a maximum width of 300, right becomes 300, while a smaller rectangle
// passes unchanged.
void CLayoutLayout::Place(CWnd* window, int left, int top, int right, int bottom)
{
    if (!m_pLayout)
        return;
    const int maxHeight = m_pLayout->GetMaxHeight(window);
    if (bottom - top > maxHeight)
        bottom = top + maxHeight;
    const int maxWidth = m_pLayout->GetMaxWidth(window);
    if (right - left > maxWidth)
        right = left + maxWidth;
    m_pLayout->Arrange(window, left, top, right, bottom);
}

void CLayoutLayout::Draw(CDC* dc, int scrollX, int scrollY)
{
    if (m_pLayout)
        m_pLayout->DrawFrame(dc, scrollX, scrollY);
}
