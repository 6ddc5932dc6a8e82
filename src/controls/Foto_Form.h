#pragma once
// CFoto_Form: the print view of a picture preview window. It prints the window's picture with its caption
// and tags on one page, at the window's pan and at scale 1 in a fixed mapping, straight to the default
// printer or into a print preview. The pages go through a wxPrintout that calls back into this view.

#include <wx/dc.h>
#include <wx/print.h>

#include "platform/Types.h"

class CBitmapDisplay;

class CFoto_Form
{
public:
    CFoto_Form() = default;
    virtual ~CFoto_Form() = default;
    CFoto_Form(const CFoto_Form&) = delete;
    CFoto_Form& operator=(const CFoto_Form&) = delete;

    virtual CBitmapDisplay* GetDisplay() const { return m_pDisplay; }
    virtual void SetDisplay(CBitmapDisplay* display) { m_pDisplay = display; }

    // The display drawn once onto the printer, without a mapping.
    virtual void OnBeginPrinting(wxDC& dc);
    // The one page: print mapping, the display drawn at scale 1, its scale restored afterwards.
    virtual void OnPrint(wxDC& dc);
    // Only a printing context gets the page; the screen gets nothing.
    virtual void OnDraw(wxDC& dc, BOOL printing);
    virtual void OnEndPrinting(wxDC& dc) { (void)dc; }

    // A printout of the one page; the caller owns it.
    wxPrintout* CreatePrintout();
    // Prints straight to the default printer, without the print dialog.
    BOOL PrintDirect(wxWindow* parent);
    // Opens the print preview frame; null when the preview could not be made.
    wxFrame* PrintPreview(wxWindow* parent);

private:
    CBitmapDisplay* m_pDisplay = nullptr;
};

// Isotropic mapping: 516 logical units over 2028 device pixels in both directions, origin 0, 0.
void SetPrintMapping(wxDC& dc);
// Multiplies the mapping by the display's scale (in hundredths, truncated).
void ScaleViewportByDisplay(wxDC& dc, const CBitmapDisplay& display);
