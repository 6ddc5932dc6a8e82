/*
 * Implements item ownership, spacing and frame drawing for the linear layouts; the derived layouts
 * place the items and record the content rectangle. Items, including the spaces AddItem inserts,
 * live in m_items and are deleted with the layout. DrawFrame paints the frame in the chosen style,
 * then lets every item draw over it.
 */
#include "layout/AbstractLinearLayout.h"

#include "layout/ColorTable.h"
#include "layout/DC.h"
#include "layout/LayoutItem.h"
#include "layout/LayoutSpace.h"
#include "layout/Wnd.h"

CAbstractLinearLayout::CAbstractLinearLayout() : m_frameColor(GetColor(EColor::FrameGray)) {}

CAbstractLinearLayout::~CAbstractLinearLayout()
{
    RemoveAllItems(TRUE);
}

void CAbstractLinearLayout::AddItem(CLayoutItem* item)
{
    // Example: spacing 4 and items A, B, C give A, space, B, space, C, which is five entries in
    // GetItemCount; changing the spacing later leaves the existing spaces as they are.
    if (m_items.GetSize() > 0 && GetSpacing() > 0)
        m_items.Add(new CLayoutSpace(GetSpacing()));
    m_items.Add(item);
}

int CAbstractLinearLayout::HasVisibleItem(CWnd* window)
{
    for (CLayoutItem* item : m_items)
    {
        if (item->HasVisible(window))
            return TRUE;
    }
    return FALSE;
}

void CAbstractLinearLayout::RemoveAllItems(BOOL deleteItems)
{
    if (deleteItems)
    {
        for (CLayoutItem* item : m_items)
            delete item;
    }
    m_items.RemoveAll();
}

CLayoutItem* CAbstractLinearLayout::RemoveItemOfWindow(CWnd* window)
{
    for (int i = 0; i < m_items.GetSize(); ++i)
    {
        CLayoutItem* item = m_items.GetAt(i);
        if (item->IsWindow(window))
        {
            // Only the item is taken out; a space added before it stays.
            m_items.RemoveAt(i);
            return item;
        }
    }
    return nullptr;
}

void CAbstractLinearLayout::OffsetContentByScroll(CWnd* window)
{
    if (window)
        m_contentRect.OffsetRect(window->GetScrollPos(SB_HORZ), window->GetScrollPos(SB_VERT));
}

void CAbstractLinearLayout::ClearSettled()
{
    for (CLayoutItem* item : m_items)
        item->SetSettled(FALSE);
}

void CAbstractLinearLayout::DrawFrame(CDC* dc, int scrollX, int scrollY)
{
    if (!dc)
        return;
    CRect rect = m_contentRect;
    rect.OffsetRect(-scrollX, -scrollY);
    switch (GetFrameStyle())
    {
        case kFrameBox:
            DrawBox(dc, rect);
            break;
        case kFrameBoxWithCaption:
            DrawBoxWithCaption(dc, rect);
            break;
        case kFrameCaption:
            DrawCaption(dc, rect);
            break;
        case kFrameFilled:
            FillFrame(dc, rect);
            break;
        default:
            break;
    }
    // Nested layouts draw after this one, over its frame.
    for (CLayoutItem* item : m_items)
        item->Draw(dc, scrollX, scrollY);
}

void CAbstractLinearLayout::DrawBox(CDC* dc, const CRect& rect) const
{
    // Example: the default frame colour D0D0D0 lightened by 93 percent has each byte raised by 237
    // and clamped to 255, so the inside is white.
    dc->Rectangle(rect, m_frameColor, LightenColor(m_frameColor, 93));
}

void CAbstractLinearLayout::DrawBoxWithCaption(CDC* dc, const CRect& rect) const
{
    DrawBox(dc, rect);
    DrawCaption(dc, rect);
}

void CAbstractLinearLayout::DrawCaption(CDC* dc, const CRect& rect) const
{
    const CFontSpec font{"Verdana", 8, 400};
    dc->TextOut(rect.left + 2, rect.top + 2, GetCaption(), font, m_frameColor);
}

void CAbstractLinearLayout::FillFrame(CDC* dc, const CRect& rect) const
{
    dc->FillSolidRect(rect, m_frameColor);
}
