#pragma once
// CAktionButton: a link-style button of the entry forms: blue centred text with a small blue bullet at its
// left, underlined while the pointer is over it or it has the focus. Nothing else is drawn. A click, Space
// or Enter sends a button command to the parent.

#include <wx/control.h>

#include "platform/String.h"

class CAktionButton : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(CAktionButton);

public:
    CAktionButton();
    ~CAktionButton() override;

    bool Create(wxWindow* parent, int controlId, const CString& text);

    // Draws the button into the rectangle; focused tells whether it has the keyboard focus.
    void DrawItem(wxDC& dc, const wxRect& item, bool focused);
    // True while the pointer is over the button.
    bool IsHighlighted() const { return m_highlighted; }

    bool AcceptsFocus() const override { return true; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void Click();
    void OnPaint(wxPaintEvent& event);
    void OnEnter(wxMouseEvent& event);
    void OnLeave(wxMouseEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    bool m_highlighted = false;
    bool m_pressed = false;
};
