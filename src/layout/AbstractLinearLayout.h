#pragma once
// CAbstractLinearLayout: lines its items up along one axis (CVerticalLayout top to bottom,
// CHorizontalLayout left to right) and can draw a frame with a caption around the space they took.
// The layout owns its items.

#include "layout/AbstractLayout.h"
#include "layout/LayoutItem.h"
#include "platform/Geometry.h"
#include "platform/ObArray.h"

enum ELayoutFrameStyle
{
    kFrameNone = 0,
    kFrameBox = 1,
    kFrameBoxWithCaption = 2,
    kFrameCaption = 3,
    kFrameFilled = 4
};

class CAbstractLinearLayout : public CAbstractLayout
{
public:
    CAbstractLinearLayout();
    ~CAbstractLinearLayout() override;

    // Gap put between items as they are added: set it before adding them.
    virtual int GetSpacing() const { return m_nSpacing; }
    virtual void SetSpacing(int spacing) { m_nSpacing = spacing; }
    // One of ELayoutFrameStyle; any other value draws nothing.
    virtual int GetFrameStyle() const { return m_nFrameStyle; }
    virtual void SetFrameStyle(int style) { m_nFrameStyle = style; }
    virtual CString GetCaption() const { return m_strCaption; }
    virtual void SetCaption(const CString& caption) { m_strCaption = caption; }
    // Appends the item, which the layout owns from now on; with a spacing above 0 a space of that size goes
    // before it unless it is the first item.
    virtual void AddItem(CLayoutItem* item);

    // TRUE as soon as one item shows something.
    int HasVisibleItem(CWnd* window) override;
    void DrawFrame(CDC* dc, int scrollX, int scrollY) override;

    // The rectangle the items took in the last arrangement, margins included, shifted by the window's
    // scroll position.
    CRect GetContentRect() const { return m_contentRect; }
    COLORREF GetFrameColor() const { return m_frameColor; }
    void SetFrameColor(COLORREF color) { m_frameColor = color; }
    void RemoveAllItems(BOOL deleteItems);
    // Takes out, without deleting it, the first item that places this window; answers that item or null.
    CLayoutItem* RemoveItemOfWindow(CWnd* window);

    int GetItemCount() const { return m_items.GetSize(); }
    CLayoutItem* GetItem(int index) const { return m_items.GetAt(index); }

protected:
    void SetContentRect(const CRect& rect) { m_contentRect = rect; }
    // Shifts the content rectangle by the window's scroll position, when there is a window.
    void OffsetContentByScroll(CWnd* window);
    void ClearSettled();

    void DrawBox(CDC* dc, const CRect& rect) const;
    void DrawBoxWithCaption(CDC* dc, const CRect& rect) const;
    void DrawCaption(CDC* dc, const CRect& rect) const;
    void FillFrame(CDC* dc, const CRect& rect) const;

    CTypedPtrArray<CObArray, CLayoutItem*> m_items;

private:
    int m_nSpacing = 0;
    int m_nFrameStyle = kFrameNone;
    CString m_strCaption;
    COLORREF m_frameColor;
    CRect m_contentRect;
};
