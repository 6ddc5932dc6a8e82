/*
 * Draws a link-style control by hand and turns mouse and key input into a wxEVT_BUTTON command.
 * Hover and focus only toggle the underline and repaint. A left press captures the mouse and sets
 * m_pressed, and the release fires Click only when it lands inside the client area.
 */
#include "controls/AktionButton.h"

#include <wx/dcbuffer.h>

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "layout/ColorTable.h"

wxIMPLEMENT_DYNAMIC_CLASS(CAktionButton, wxControl);

namespace
{
wxFont ButtonFont(bool underlined)
{
    wxFont font = MakeWxFont(CFontSpec{"MS Sans Serif", 8, 400});
    font.SetUnderlined(underlined);
    return font;
}
}  // namespace

CAktionButton::CAktionButton()
{
    Bind(wxEVT_PAINT, &CAktionButton::OnPaint, this);
    Bind(wxEVT_ENTER_WINDOW, &CAktionButton::OnEnter, this);
    Bind(wxEVT_LEAVE_WINDOW, &CAktionButton::OnLeave, this);
    Bind(wxEVT_LEFT_DOWN, &CAktionButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CAktionButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CAktionButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CAktionButton::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CAktionButton::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &CAktionButton::OnFocusChange, this);
}

CAktionButton::~CAktionButton()
{
    // Releases a capture left by a press that never saw its button-up.
    if (HasCapture())
        ReleaseMouse();
}

bool CAktionButton::Create(wxWindow* parent, int controlId, const CString& text)
{
    if (!wxControl::Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                           wxDefaultValidator, ControlIdName(controlId)))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(ButtonFont(false));
    SetLabel(WxFromCString(text));
    return true;
}

wxSize CAktionButton::DoGetBestClientSize() const
{
    wxClientDC dc(const_cast<CAktionButton*>(this));
    dc.SetFont(ButtonFont(false));
    wxSize text = dc.GetTextExtent(GetLabel());
    // Allows 6 pixels for the bullet and its gap, 4 of padding, and at least 20 in height: text of
    // 50 by 13 gives 60 by 20.
    return wxSize(6 + text.GetWidth() + 4, std::max(20, text.GetHeight() + 4));
}

void CAktionButton::DrawItem(wxDC& dc, const wxRect& item, bool focused)
{
    const wxColour blue = ToWxColour(GetColor(EColor::Blue));
    const wxColour oldText = dc.GetTextForeground();
    dc.SetTextForeground(blue);
    dc.SetPen(wxPen(blue));
    dc.SetBrush(wxBrush(blue));
    // The 4 by 4 bullet sits 8 pixels below the top, in the 6 pixels that the text rectangle
    // leaves free.
    dc.DrawEllipse(item.x, item.y + 8, 4, 4);
    dc.SetFont(ButtonFont(m_highlighted || focused));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    wxRect textRect = item;
    textRect.x += 6;
    textRect.width -= 6;
    dc.DrawLabel(GetLabel(), textRect, wxALIGN_CENTER);
    // The caller's text colour is put back for whatever draws next with this DC.
    dc.SetTextForeground(oldText);
}

void CAktionButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Nothing but the bullet and the text is drawn: the parent's background shows around them.
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    DrawItem(dc, wxRect(wxPoint(0, 0), GetClientSize()), HasFocus());
}

void CAktionButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    // ProcessWindowEvent lets the command propagate up to the parent, as a button click would.
    ProcessWindowEvent(event);
}

void CAktionButton::OnEnter(wxMouseEvent& event)
{
    m_highlighted = true;
    Refresh();
    event.Skip();
}

void CAktionButton::OnLeave(wxMouseEvent& event)
{
    m_highlighted = false;
    Refresh();
    event.Skip();
}

void CAktionButton::OnLeftDown(wxMouseEvent&)
{
    m_pressed = true;
    SetFocus();
    // The capture brings the button-up here even when it happens outside the control.
    if (!HasCapture())
        CaptureMouse();
}

void CAktionButton::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // Releasing outside the control drops the press without a click.
    if (m_pressed && wxRect(GetClientSize()).Contains(event.GetPosition()))
    {
        m_pressed = false;
        Click();
        return;
    }
    m_pressed = false;
}

void CAktionButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // A lost capture cancels the press, so no later release can click.
    m_pressed = false;
}

void CAktionButton::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Any modifier, such as Ctrl+Enter, passes the key on instead of clicking.
    if ((key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers())
        Click();
    else
        event.Skip();
}

void CAktionButton::OnFocusChange(wxFocusEvent& event)
{
    Refresh();
    event.Skip();
}
