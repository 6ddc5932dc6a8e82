#pragma once
// CadvWnd: a plain child window that paints through two hooks, EraseBackground and Draw, either straight
// onto the screen or through an off-screen bitmap of the whole client area. In buffered mode only a dirty
// window runs its hooks; any other repaint is one bitmap copy. Subclasses supply the content.
//
// The painting of every CadvWnd of the process is serialised by one paint mutex.

#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CadvWnd : public wxWindow
{
    wxDECLARE_DYNAMIC_CLASS(CadvWnd);

public:
    CadvWnd();
    ~CadvWnd() override;
    CadvWnd(const CadvWnd&) = delete;
    CadvWnd& operator=(const CadvWnd&) = delete;

    // Creates the child window at the rectangle (parent coordinates) and answers OnAttach; 0 when the window
    // cannot be created. style and exStyle are wx window styles.
    BOOL Create(const CRect& rect, wxWindow* parent, int controlId, long style = 0, long exStyle = 0);
    // Takes the place of the parent's child with that control id (a placeholder of a form): the new window
    // gets its rectangle, id and name and the placeholder is destroyed. 0 when there is no such child.
    BOOL SubclassDlgItem(int controlId, wxWindow* parent);

    // Called once the window exists; its answer is the answer of Create and SubclassDlgItem.
    virtual BOOL OnAttach();
    // sizeType is 0 (the wx size event tells no minimised or maximised state).
    virtual void OnSizeChanged(int sizeType, int width, int height);
    // Paints the content into the client rectangle; the base paints nothing.
    virtual void Draw(wxDC& dc, const CRect& rect);
    // Fills the rectangle with the own background colour when style bit 2 is set, else with the system's
    // window colour.
    virtual void EraseBackground(wxDC& dc, const CRect& rect);
    virtual BOOL IsDirty() const;
    // A subclass that answers TRUE keeps the buffer as it is although it is dirty.
    virtual BOOL IsDrawingSuspended() const;

    void SetDoubleBuffered(BOOL buffered);
    bool IsDoubleBuffered() const override { return m_bDoubleBuffered != FALSE; }
    // A new buffer at the client size; marks the window dirty.
    void RecreateBuffer();
    void SetDirty(BOOL dirty) { m_bDirty = dirty; }
    // Marks the window dirty and repaints it at once.
    void Redraw();
    // Asks for a repaint; erase tells whether the repaint runs the erase hook in direct mode.
    void Invalidate(BOOL erase = TRUE);
    // Style bit value 2: fill the background with the colour instead of the system's window colour.
    void SetBackground(COLORREF color, int styleFlags);
    COLORREF GetBackgroundColor() const { return m_backgroundColor; }
    int GetStyle() const { return m_nStyle; }
    // The off-screen picture; null while double buffering is off.
    const wxBitmap* GetBuffer() const { return m_pBuffer.get(); }

    // The work of the paint handler on any device context. erase: the request asks for erasing.
    void Paint(wxDC& target, BOOL erase);
    // What the window does when the system's palette or settings change.
    void OnPaletteChanged();
    void OnSettingChange();

private:
    enum class EPaintRequest
    {
        None,
        NoErase,
        Erase
    };

    void OnPaintEvent(wxPaintEvent& event);
    void OnSizeEvent(wxSizeEvent& event);
    CRect GetClientRect() const;

    BOOL m_bDoubleBuffered = FALSE;
    BOOL m_bDirty = FALSE;
    std::unique_ptr<wxBitmap> m_pBuffer;
    int m_nStyle = 1;
    COLORREF m_backgroundColor = 0;
    EPaintRequest m_request = EPaintRequest::None;
};
