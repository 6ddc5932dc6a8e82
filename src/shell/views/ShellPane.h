#pragma once
// CShellPane: the common frame of the shell's docking panes. A frame docks it like any other window (for
// example with wxAuiManager); the pane paints its background and lays out its control on every size change.

#include <wx/panel.h>

#include "platform/Types.h"

class CShellPane : public wxPanel
{
public:
    CShellPane(wxWindow* parent, COLORREF background);

    // 0 until the first size change, then 1.
    int IsSized() const { return m_nSized; }

protected:
    // Places the controls over the client area; by default the only control fills it.
    virtual void ArrangeControls(int width, int height);
    // The control that fills the pane by default.
    wxWindow* m_pFillControl = nullptr;

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    int m_nSized = 0;
    COLORREF m_background;
};
