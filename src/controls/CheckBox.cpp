/*
 * A self-drawn check box. Painting goes through a buffered DC into FillBackground, which draws the
 * background, the frame, the cross and the label, and records where the label went for the focus
 * frame. A left press captures the mouse, and a release inside the client area toggles; space
 * without modifiers toggles too. Both paths go through ToggleByUser, which sends a wxEVT_CHECKBOX
 * command, and then emit the changed signal, while SetCheck alone stays silent.
 */
#include "controls/CheckBox.h"

#include <wx/dcbuffer.h>
#include <wx/graphics.h>

#include "controls/ControlIds.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "layout/ColorTable.h"

// Lets wxWidgets create the class by name through its default constructor.
wxIMPLEMENT_DYNAMIC_CLASS(CCheckBox, wxControl);

namespace
{
wxFont CheckBoxFont()
{
    return MakeWxFont(CFontSpec{"MS Sans Serif", 8, 400});
}
}  // namespace

CCheckBox::CCheckBox()
{
    Bind(wxEVT_PAINT, &CCheckBox::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CCheckBox::OnLeftDown, this);
    // A double click counts as a press, so quick clicks each toggle.
    Bind(wxEVT_LEFT_DCLICK, &CCheckBox::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CCheckBox::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CCheckBox::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CCheckBox::OnKeyDown, this);
    Bind(wxEVT_SET_FOCUS, &CCheckBox::OnFocusChange, this);
    Bind(wxEVT_KILL_FOCUS, &CCheckBox::OnFocusChange, this);
}

CCheckBox::~CCheckBox()
{
    // A box destroyed in the middle of a press gives its capture back.
    if (HasCapture())
        ReleaseMouse();
}

bool CCheckBox::Create(wxWindow* parent, int controlId, const CString& text)
{
    if (!wxControl::Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize, wxBORDER_NONE,
                           wxDefaultValidator, ControlIdName(controlId)))
        return false;
    // Needed by wxAutoBufferedPaintDC; the paint handler draws every pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(CheckBoxFont());
    SetLabel(WxFromCString(text));
    return true;
}

void CCheckBox::NotifyChanged()
{
    m_changedSignal.Emit(0);
}

void CCheckBox::CallAndNotify()
{
    if (m_callback)
        m_callback();
    m_changedSignal.Emit(0);
}

void CCheckBox::SetCheck(int check)
{
    // Only bit 0 counts: SetCheck(2) unchecks and SetCheck(3) checks. An unchanged state does not
    // repaint.
    bool checked = (check & 1) != 0;
    if (checked == m_checked)
        return;
    m_checked = checked;
    Refresh();
}

wxSize CCheckBox::DoGetBestClientSize() const
{
    wxClientDC dc(const_cast<CCheckBox*>(this));
    dc.SetFont(GetFont());
    wxSize text = dc.GetTextExtent(GetLabel());
    // The box column plus the text and 2 spare pixels, at least 20 high: a 40 × 13 text gives 59 ×
    // 20.
    return wxSize(17 + text.GetWidth() + 2, std::max(20, 3 + text.GetHeight() + 1));
}

void CCheckBox::FillBackground(wxDC& dc)
{
    const wxString text = GetLabel();
    // The text is measured with the font the DC holds on entry; OnPaint sets the control's font
    // first.
    dc.GetTextExtent(text, &m_textWidth, &m_textHeight);
    const wxRect client(wxPoint(0, 0), GetClientSize());
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(ToWxColour(m_backColor)));
    dc.DrawRectangle(client);

    // Crisp one-pixel lines, as the box is drawn pixel by pixel.
    wxGraphicsContext* gc = dc.GetGraphicsContext();
    const wxAntialiasMode oldMode = gc ? gc->GetAntialiasMode() : wxANTIALIAS_NONE;
    if (gc)
        gc->SetAntialiasMode(wxANTIALIAS_NONE);
    dc.SetPen(wxPen(ToWxColour(GetColor(EColor::Black)), 1));
    dc.SetBrush(wxBrush(ToWxColour(GetColor(EColor::White))));
    dc.DrawRectangle(client.x + 2, client.y + 4, 13, 13);
    if (m_checked)
    {
        // A checked box shows a cross, not a tick. Each stroke runs from (2, 4) towards (15, 17) and from
        // (15, 4) towards (2, 17), leaving out its end point.
        dc.DrawLine(client.x + 2, client.y + 4, client.x + 14, client.y + 16);
        dc.DrawLine(client.x + 15, client.y + 4, client.x + 3, client.y + 16);
    }
    if (gc)
        gc->SetAntialiasMode(oldMode);

    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(CheckBoxFont());
    dc.SetTextForeground(*wxBLACK);
    m_textRect = CRect(client.x + 17, client.y + 3, client.GetRight() + 1, client.GetBottom() + 1);
    dc.DrawText(text, m_textRect.left, m_textRect.top);
}

void CCheckBox::DrawFocusFrame(wxDC& dc)
{
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(*wxBLACK, 1, wxPENSTYLE_DOT));
    // The frame surrounds the text by one pixel at the left, right and top, using the size
    // measured in FillBackground.
    dc.DrawRectangle(m_textRect.left - 1, m_textRect.top - 1, m_textWidth + 2, m_textHeight + 1);
}

void CCheckBox::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    dc.SetFont(GetFont());
    FillBackground(dc);
    if (HasFocus())
        DrawFocusFrame(dc);
}

void CCheckBox::ToggleByUser()
{
    SetCheck(m_checked ? 0 : 1);
    wxCommandEvent event(wxEVT_CHECKBOX, GetId());
    event.SetEventObject(this);
    // The command carries the new state, 1 or 0, and reaches the parent through the window's event
    // chain.
    event.SetInt(GetCheck());
    ProcessWindowEvent(event);
}

void CCheckBox::OnLeftDown(wxMouseEvent&)
{
    SetFocus();
    // The capture keeps the release coming to this box even when it happens outside it.
    if (!HasCapture())
        CaptureMouse();
    m_pressed = true;
}

void CCheckBox::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // A release without a press on this box, or one after the capture was lost, is ignored.
    if (!m_pressed)
        return;
    m_pressed = false;
    const int before = GetCheck();
    // Released outside the box: the click is called off.
    if (wxRect(GetClientSize()).Contains(event.GetPosition()))
        ToggleByUser();
    if (GetCheck() != before)
        NotifyChanged();
}

void CCheckBox::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_pressed = false;
}

void CCheckBox::OnKeyDown(wxKeyEvent& event)
{
    const int before = GetCheck();
    // Space with Shift, Ctrl or Alt, and every other key, go on to the default handling.
    if (event.GetKeyCode() == WXK_SPACE && !event.HasAnyModifiers())
        ToggleByUser();
    else
        event.Skip();
    if (GetCheck() != before)
        NotifyChanged();
}

void CCheckBox::OnFocusChange(wxFocusEvent& event)
{
    // Repaints to add or remove the focus frame; skipping lets the default focus handling run as
    // well.
    Refresh();
    event.Skip();
}
