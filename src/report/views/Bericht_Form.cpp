/*
 * Drives printing for a report view. Each printout asks GetReport again at every call and starts
 * from the view's copy of the program's print settings. PDF output asks for the report once and
 * passes it straight to the PDF writer.
 */
#include "report/views/Bericht_Form.h"

#include <memory>

#include <wx/printdlg.h>

#include "controls/ProgramPrintData.h"
#include "report/views/BerichtPrintout.h"
#include "report/views/ReportPdf.h"

CBericht_Form::CBericht_Form() : m_printData(ProgramPrintData()) {}

wxPrintout* CBericht_Form::CreatePrintout()
{
    return new CBerichtPrintout([this] { return GetReport(); }, "Bericht");
}

bool CBericht_Form::Print(bool prompt)
{
    wxPrintDialogData data(m_printData);
    wxPrinter printer(&data);
    std::unique_ptr<wxPrintout> printout(CreatePrintout());
    // A cancelled dialog or a failed print returns false before the settings are touched.
    if (!printer.Print(this, printout.get(), prompt))
        return false;
    if (prompt)
    {
        m_printData = printer.GetPrintDialogData().GetPrintData();
        ProgramPrintData() = m_printData;
    }
    return true;
}

wxPrintPreview* CBericht_Form::ShowPrintPreview()
{
    wxPrintDialogData data(m_printData);
    // The preview gets two printouts, one to show and one to print from the preview. The frame
    // shown is built around this preview.
    auto* preview = new wxPrintPreview(CreatePrintout(), CreatePrintout(), &data);
    if (!preview->IsOk())
    {
        delete preview;
        return nullptr;
    }
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(this), "Seitenansicht");
    frame->Initialize();
    frame->Show();
    return preview;
}

bool CBericht_Form::PrintToPdf(const CString& path)
{
    CBericht* report = GetReport();
    return report && PrintReportToPdf(*report, path);
}
