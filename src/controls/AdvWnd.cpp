/*
 * Gives CadvWnd its painting: Create binds the paint, size, colour and palette events, and each
 * paint event turns the pending request into an erase flag for Paint. Without double buffering
 * Paint runs EraseBackground and Draw on the screen. With it, the hooks rerun into m_pBuffer only
 * while the window is dirty, and the bitmap is then copied onto the screen. In buffered mode,
 * size, setting and palette changes rebuild the buffer and mark the window dirty.
 */
#include "controls/AdvWnd.h"

#include <mutex>

#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>

#include "controls/ControlIds.h"
#include "controls/WxDC.h"

wxIMPLEMENT_DYNAMIC_CLASS(CadvWnd, wxWindow);

namespace
{
// Recursive, as a paint hook may force the repaint of another window.
std::recursive_mutex& PaintMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}
}  // namespace

CadvWnd::CadvWnd() = default;

CadvWnd::~CadvWnd()
{
    m_pBuffer.reset();
}

BOOL CadvWnd::Create(const CRect& rect, wxWindow* parent, int controlId, long style, long exStyle)
{
    // The window paints every pixel itself: no system erase, no flicker.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // wxFULL_REPAINT_ON_RESIZE makes a resize repaint the whole client area, which the whole-area
    // hooks and buffer depend on.
    if (!wxWindow::Create(parent, WxIdFromControlId(controlId), wxPoint(rect.left, rect.top),
                          wxSize(rect.Width(), rect.Height()), style | wxFULL_REPAINT_ON_RESIZE,
                          ControlIdName(controlId)))
        return 0;
    if (exStyle != 0)
        SetExtraStyle(GetExtraStyle() | exStyle);
    Bind(wxEVT_PAINT, &CadvWnd::OnPaintEvent, this);
    Bind(wxEVT_SIZE, &CadvWnd::OnSizeEvent, this);
    Bind(wxEVT_SYS_COLOUR_CHANGED,
         [this](wxSysColourChangedEvent& event)
         {
             event.Skip();
             OnSettingChange();
         });
    Bind(wxEVT_PALETTE_CHANGED,
         [this](wxPaletteChangedEvent& event)
         {
             event.Skip();
             OnPaletteChanged();
         });
    return OnAttach();
}

BOOL CadvWnd::SubclassDlgItem(int controlId, wxWindow* parent)
{
    wxWindow* placeholder = parent ? FindControl(parent, controlId) : nullptr;
    if (!placeholder)
        return 0;
    const wxRect r = placeholder->GetRect();
    const long style = placeholder->GetWindowStyleFlag() & (wxBORDER_MASK | wxTAB_TRAVERSAL);
    // The placeholder goes before Create, so the parent never holds two children with the same id
    // and name.
    placeholder->Destroy();
    return Create(CRect(r.x, r.y, r.x + r.width, r.y + r.height), parent, controlId, style);
}

BOOL CadvWnd::OnAttach()
{
    return TRUE;
}

void CadvWnd::OnSizeChanged(int sizeType, int width, int height)
{
    (void)sizeType;
    (void)width;
    (void)height;
    // In buffered mode each size change makes a bitmap at the new client size, so the blit in
    // Paint covers the whole area.
    if (m_bDoubleBuffered)
        RecreateBuffer();
}

void CadvWnd::Draw(wxDC& dc, const CRect& rect)
{
    (void)dc;
    (void)rect;
}

void CadvWnd::EraseBackground(wxDC& dc, const CRect& rect)
{
    // The default m_nStyle of 1 lacks bit 2, so the system window colour is used until
    // SetBackground is given flags such as 2 or 3.
    const wxColour color =
        (m_nStyle & 2) ? ToWxColour(m_backgroundColor) : wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    dc.SetBrush(wxBrush(color));
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(rect.left, rect.top, rect.Width(), rect.Height());
}

BOOL CadvWnd::IsDirty() const
{
    return m_bDirty;
}

BOOL CadvWnd::IsDrawingSuspended() const
{
    return FALSE;
}

void CadvWnd::SetDoubleBuffered(BOOL buffered)
{
    // Compares truth values, so any nonzero argument counts as on, and a repeated call keeps the
    // current buffer.
    if ((buffered != FALSE) == (m_bDoubleBuffered != FALSE))
        return;
    m_bDoubleBuffered = buffered;
    if (buffered)
    {
        m_pBuffer = std::make_unique<wxBitmap>();
        RecreateBuffer();
    }
    else
        m_pBuffer.reset();
}

void CadvWnd::RecreateBuffer()
{
    const CRect client = GetClientRect();
    m_pBuffer.reset();
    if (client.Width() > 0 && client.Height() > 0)
    {
        wxClientDC dc(this);
        m_pBuffer = std::make_unique<wxBitmap>(client.Width(), client.Height(), dc);
    }
    else
        m_pBuffer = std::make_unique<wxBitmap>();  // nothing to hold yet; the next size change makes one
    // Dirty makes the next Paint run the hooks into the new bitmap rather than copy one that
    // nothing was drawn into.
    m_bDirty = TRUE;
}

void CadvWnd::Redraw()
{
    m_bDirty = TRUE;
    Invalidate(TRUE);
    Update();
}

void CadvWnd::Invalidate(BOOL erase)
{
    // Several requests before one paint: one that asks for erasing wins.
    if (erase || m_request == EPaintRequest::None)
        m_request = erase ? EPaintRequest::Erase : EPaintRequest::NoErase;
    Refresh(false);
}

void CadvWnd::SetBackground(COLORREF color, int styleFlags)
{
    m_backgroundColor = color;
    m_nStyle = styleFlags;
}

CRect CadvWnd::GetClientRect() const
{
    const wxSize size = GetClientSize();
    return CRect(0, 0, size.GetWidth(), size.GetHeight());
}

void CadvWnd::Paint(wxDC& target, BOOL erase)
{
    std::lock_guard<std::recursive_mutex> lock(PaintMutex());
    const CRect client = GetClientRect();
    if (!m_bDoubleBuffered)
    {
        // In direct mode the erase flag alone decides whether the background hook runs; the dirty
        // flag is only cleared.
        if (erase)
            EraseBackground(target, client);
        Draw(target, client);
        m_bDirty = FALSE;
        return;
    }
    // A buffer that is missing or empty, as RecreateBuffer leaves it at zero size, is made here
    // once the client area has a size.
    if (!m_pBuffer || !m_pBuffer->IsOk())
    {
        if (client.Width() <= 0 || client.Height() <= 0)
            return;
        m_pBuffer = std::make_unique<wxBitmap>(client.Width(), client.Height(), target);
        m_bDirty = TRUE;
    }
    // The erase flag plays no part here: a dirty buffer is always erased and drawn whole, and a
    // clean one is only copied.
    if (IsDirty() && !IsDrawingSuspended())
    {
        wxMemoryDC memory(*m_pBuffer);
        memory.SetPen(*wxBLACK_PEN);
        EraseBackground(memory, client);
        Draw(memory, client);
        m_bDirty = FALSE;
    }
    wxMemoryDC source(*m_pBuffer);
    target.Blit(client.left, client.top, client.Width(), client.Height(), &source, 0, 0, wxCOPY);
}

void CadvWnd::OnPaletteChanged()
{
    if (m_bDoubleBuffered)
        RecreateBuffer();
    Invalidate(TRUE);
}

void CadvWnd::OnSettingChange()
{
    if (!m_bDoubleBuffered)
        return;
    RecreateBuffer();
    Invalidate(TRUE);
}

void CadvWnd::OnPaintEvent(wxPaintEvent&)
{
    wxPaintDC dc(this);
    // A repaint the program did not ask for (the window was uncovered) has lost what was on the screen.
    const BOOL erase = m_request != EPaintRequest::NoErase;
    // The request is cleared before Paint, so one made while drawing waits for the next paint.
    m_request = EPaintRequest::None;
    Paint(dc, erase);
}

void CadvWnd::OnSizeEvent(wxSizeEvent& event)
{
    event.Skip();
    const wxSize size = GetClientSize();
    OnSizeChanged(0, size.GetWidth(), size.GetHeight());
}
