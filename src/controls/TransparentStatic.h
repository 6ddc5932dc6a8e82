#pragma once
// CTransparentStatic: the label of the entry forms and dialogs. It paints its own background colour and
// draws its text without an opaque text background, vertically centred, left- or right-aligned. A new text
// repaints the label at once, so nothing of the old text stays behind.

#include <wx/control.h>

#include "platform/Geometry.h"
#include "platform/Types.h"

class CTransparentStatic : public wxControl
{
public:
    CTransparentStatic(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, const wxString& name = "static");

    void SetLabel(const wxString& label) override;
    // Paints the whole label: background, then the text.
    void Paint(wxDC& dc);

    // Top-left corner of a text of the given extent in a client area of the given size.
    static CPoint TextOrigin(const wxSize& client, const wxSize& text, BOOL rightAligned);

    // The colour the label fills itself with, for a label on a ground of another colour; it shows at once.
    void SetBackground(COLORREF colour);
    COLORREF GetBackground() const { return m_background; }

    // Set by the owner right after construction.
    BOOL m_rightAligned = FALSE;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnPaint(wxPaintEvent& event);

    COLORREF m_background = 0xF0F0F0;
};
