#pragma once
// CCheckBox: the entry forms' check box, drawn flat: a white 13 × 13 box with a black frame and, when checked,
// a black cross, its text 17 pixels from the left, all on its own background colour. It tells listeners
// through its changed signal whenever the user changes the state (by mouse or key); a state set by the
// program is not announced. User changes also arrive at the parent as check-box commands.

#include <wx/control.h>

#include <functional>

#include "foundation/runtime/Signal.h"
#include "platform/Geometry.h"
#include "platform/String.h"

class CCheckBox : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(CCheckBox);

public:
    CCheckBox();
    ~CCheckBox() override;

    bool Create(wxWindow* parent, int controlId, const CString& text);

    virtual COLORREF GetBackColor() const { return m_backColor; }
    virtual void SetBackColor(COLORREF color) { m_backColor = color; }
    // Emits the changed signal with 0; listeners read the state from the box.
    virtual void NotifyChanged();

    CSignal* GetChangedSignal() { return &m_changedSignal; }
    // An empty callable switches it off.
    void SetCallback(std::function<void()> callback) { m_callback = std::move(callback); }
    // Runs the callable when set, then emits the changed signal.
    void CallAndNotify();

    // 1 checked, 0 not; setting announces nothing.
    int GetCheck() const { return m_checked ? 1 : 0; }
    void SetCheck(int check);
    bool GetValue() const { return m_checked; }
    void SetValue(bool checked) { SetCheck(checked ? 1 : 0); }
    bool IsChecked() const { return m_checked; }

    // Draws the whole control onto the DC, measuring the text as the DC stands.
    void FillBackground(wxDC& dc);
    // The dotted frame around the text drawn last.
    void DrawFocusFrame(wxDC& dc);
    // Where the text was drawn last.
    const CRect& GetTextRect() const { return m_textRect; }

    bool AcceptsFocus() const override { return true; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    // The kit's own handling of a state change by the user: toggle and tell the parent.
    void ToggleByUser();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnFocusChange(wxFocusEvent& event);

    COLORREF m_backColor = 0xF0F0F0;
    std::function<void()> m_callback;
    int m_textWidth = 0;
    int m_textHeight = 0;
    CRect m_textRect;
    CSignal m_changedSignal;
    bool m_checked = false;
    bool m_pressed = false;
};
