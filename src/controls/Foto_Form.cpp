/*
 * Prints a picture display on a single page. A local wxPrintout forwards the begin, page and end
 * callbacks to CFoto_Form, which draws the display with its printing flag set. Direct printing
 * uses one printout; the preview needs two.
 */
#include "controls/Foto_Form.h"

#include <wx/frame.h>
#include <wx/printdlg.h>

#include "controls/BitmapDisplay.h"
#include "controls/ProgramPrintData.h"

namespace
{
class CFotoPrintout : public wxPrintout
{
public:
    explicit CFotoPrintout(CFoto_Form& form) : wxPrintout("NP PRINT"), m_form(form) {}

    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
    {
        *minPage = *maxPage = *pageFrom = *pageTo = 1;
    }
    bool HasPage(int page) override { return page == 1; }
    void OnBeginPrinting() override
    {
        // The base class runs first at the start and last at the end, so the form's work sits
        // inside both.
        wxPrintout::OnBeginPrinting();
        if (wxDC* dc = GetDC())
            m_form.OnBeginPrinting(*dc);
    }
    void OnEndPrinting() override
    {
        if (wxDC* dc = GetDC())
            m_form.OnEndPrinting(*dc);
        wxPrintout::OnEndPrinting();
    }
    bool OnPrintPage(int page) override
    {
        wxDC* dc = GetDC();
        // Only page 1 exists; a missing DC or any other page number reports failure.
        if (!dc || page != 1)
            return false;
        m_form.OnPrint(*dc);
        return true;
    }

private:
    CFoto_Form& m_form;
};
}  // namespace

void SetPrintMapping(wxDC& dc)
{
    dc.SetMapMode(wxMM_TEXT);
    // 516 logical units cover 2028 device pixels, about 3.93 pixels per unit in both directions.
    dc.SetUserScale(2028.0 / 516.0, 2028.0 / 516.0);
    dc.SetDeviceOrigin(0, 0);
}

void ScaleViewportByDisplay(wxDC& dc, const CBitmapDisplay& display)
{
    // The scale is truncated to whole hundredths: 1.257 gives 125, so the mapping is multiplied by
    // 1.25.
    const int percent = static_cast<int>(display.GetScale() * 100);
    double x = 1.0;
    double y = 1.0;
    dc.GetUserScale(&x, &y);
    dc.SetUserScale(x * percent / 100.0, y * percent / 100.0);
}

void CFoto_Form::OnBeginPrinting(wxDC& dc)
{
    if (!m_pDisplay)
        return;
    m_pDisplay->SetPrinting(TRUE);
    // Drawn with whatever mapping the DC already has, since none is set here.
    m_pDisplay->Draw(dc, CRect());
    m_pDisplay->SetPrinting(FALSE);
}

void CFoto_Form::OnPrint(wxDC& dc)
{
    if (!m_pDisplay)
        return;
    SetPrintMapping(dc);
    // The screen scale is saved and restored so the page is drawn at scale 1 without changing the
    // window's view.
    const double scale = m_pDisplay->GetScale();
    m_pDisplay->SetScale(1.0);
    m_pDisplay->SetPrinting(TRUE);
    m_pDisplay->Draw(dc, CRect());
    m_pDisplay->SetPrinting(FALSE);
    m_pDisplay->SetScale(scale);
}

void CFoto_Form::OnDraw(wxDC& dc, BOOL printing)
{
    if (printing)
        OnPrint(dc);
}

wxPrintout* CFoto_Form::CreatePrintout()
{
    return new CFotoPrintout(*this);
}

BOOL CFoto_Form::PrintDirect(wxWindow* parent)
{
    wxPrintDialogData data(ProgramPrintData());
    wxPrinter printer(&data);
    std::unique_ptr<wxPrintout> printout(CreatePrintout());
    // The false argument prints without showing the print dialog; the printout is freed on return.
    return printer.Print(parent, printout.get(), false) ? TRUE : FALSE;
}

wxFrame* CFoto_Form::PrintPreview(wxWindow* parent)
{
    wxPrintDialogData data(ProgramPrintData());
    // The first printout is for the preview and the second for printing from it; wxPrintPreview
    // owns both, so deleting the preview frees them.
    auto* preview = new wxPrintPreview(CreatePrintout(), CreatePrintout(), &data);
    if (!preview->IsOk())
    {
        delete preview;
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, parent, "NP PRINT", wxPoint(0, 0), wxSize(800, 700));
    frame->Initialize();
    frame->Show();
    return frame;
}
