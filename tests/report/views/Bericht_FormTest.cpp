// Printing a report: into a PDF read back with pdftotext, in the print preview under Xvfb, and without a report.

#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "controls/ProgramPrintData.h"
#include "report/Bericht.h"
#include "report/IScriptvar.h"
#include "report/views/BerichtPrintout.h"
#include "report/views/Bericht_Form.h"
#include "report/views/ReportPdf.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

namespace
{
// Nine texts, each with a space below it that lets three of them fill an A4 page.
void FillThreePages(CBericht& report)
{
    report.SetHeaderLeft("Bericht über Größen");
    for (int i = 1; i <= 9; ++i)
        report.AddText("Zeile " + std::to_string(i) + " äöü", 0, 5, 1000);
}

std::string PageText(const std::filesystem::path& pdf, int page)
{
    const qvtest::ProcessResult result = qvtest::RunProgram(
        "/usr/bin/pdftotext", {"-f", std::to_string(page), "-l", std::to_string(page), pdf.string(), "-"},
        pdf.parent_path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    return result.out;
}

// A page script kept in a file of its own.
class PageScriptFile : public CIScriptvar
{
public:
    explicit PageScriptFile(const std::filesystem::path& file) : m_file(qvtest::PathString(file)) {}
    CString GetScriptFileName() const override { return m_file; }

private:
    CString m_file;
};

// A print view whose report is asked for, and counted, at every printing call.
class CountingForm : public CBericht_Form
{
public:
    CBericht* GetReport() const override
    {
        ++asked;
        return current;
    }
    CBericht* current = nullptr;
    mutable int asked = 0;
};
}  // namespace

TEST(Bericht_FormTest, ThreePagesPrintedToPdf)
{
    qvtest::TempDir dir;
    CBericht report;
    FillThreePages(report);
    int pages = 0;
    ASSERT_TRUE(PrintReportToPdf(report, qvtest::PathString(dir / "bericht.pdf"), &pages));
    EXPECT_EQ(pages, 3);
    for (int page = 1; page <= 3; ++page)
    {
        SCOPED_TRACE(page);
        const std::string text = PageText(dir / "bericht.pdf", page);
        EXPECT_NE(text.find("Zeile " + std::to_string(page * 3 - 2) + " äöü"), std::string::npos) << text;
        EXPECT_NE(text.find("Zeile " + std::to_string(page * 3)), std::string::npos) << text;
        EXPECT_EQ(text.find("Zeile " + std::to_string(page * 3 + 1) + " "), std::string::npos) << text;
        EXPECT_NE(text.find(std::to_string(page) + "/3"), std::string::npos) << text;
        EXPECT_NE(text.find("Bericht über Größen"), std::string::npos) << text;
    }
    EXPECT_FALSE(PrintReportToPdf(report, qvtest::PathString(dir / "fehlt" / "bericht.pdf")));
}

TEST(Bericht_FormTest, PageScriptShapesBeyondThePagePrintToPdf)
{
    // Corners at both ends of the int range, and corners that are no numbers at all (infinite, not a number).
    const char* const statements[] = {
        "BAR (0-10^300, 0-10^300)-(10^300, 10^300) RGB(255,0,0);",
        "BAR (0-10^400, 0)-(10^400, SQRT(0-1)) RGB(255,0,0);",
        "LINE 10^400 (0-10^400, SQRT(0-1))-(10^400, 10^400) RGB(0,0,0);",
        "TEXT 10^400 (10^400, 0-10^400) 'Rand' RGB(0,0,0);",
    };
    for (const char* statement : statements)
    {
        SCOPED_TRACE(statement);
        qvtest::TempDir dir;
        qvtest::WriteFile(dir / "seite.txt", std::string("SCRIPT()\r\n  ") + statement + "\r\nEND\r\n");
        CBericht report;
        report.SetScriptSource(new PageScriptFile(dir / "seite.txt"));
        report.AddText("Inhalt", 0, 0, 0);
        ASSERT_TRUE(PrintReportToPdf(report, qvtest::PathString(dir / "bericht.pdf")));
        EXPECT_NE(PageText(dir / "bericht.pdf", 1).find("Inhalt"), std::string::npos);
    }
}

TEST(Bericht_FormTest, PrintPreviewShowsThePages)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bericht", wxDefaultPosition, wxSize(400, 300));
    auto* form = new CountingForm;
    form->Create(frame);
    frame->Show();
    CBericht report;
    FillThreePages(report);
    form->current = &report;
    // The page is laid out in the printer's pixels; at 300 per inch three texts fill an A4 page, as in the PDF.
    form->GetPrintData().SetPaperId(wxPAPER_A4);
    form->GetPrintData().SetQuality(300);

    wxPrintPreview* preview = form->ShowPrintPreview();
    ASSERT_NE(preview, nullptr);
    wxFrame* previewFrame = preview->GetFrame();
    previewFrame->SetSize(900, 1000);
    qvtest::SaveShot(previewFrame, "ReportPrintPreview");
    EXPECT_EQ(preview->GetMaxPage(), 3);
    EXPECT_GT(form->asked, 1);
    previewFrame->Close(true);
    frame->Close(true);
}

TEST(Bericht_FormTest, AViewStartsFromTheProgramsPrinterSettings)
{
    const wxPrintData saved = ProgramPrintData();
    ProgramPrintData().SetOrientation(wxLANDSCAPE);
    ProgramPrintData().SetNoCopies(2);
    CountingForm form;
    EXPECT_EQ(form.GetPrintData().GetOrientation(), wxLANDSCAPE);
    EXPECT_EQ(form.GetPrintData().GetNoCopies(), 2);
    ProgramPrintData() = saved;
}

TEST(Bericht_FormTest, PrintoutAsksForItsReportAtEveryCall)
{
    CountingForm form;
    CBericht report;
    FillThreePages(report);
    std::unique_ptr<wxPrintout> printout(form.CreatePrintout());
    wxBitmap bitmap(300, 400);
    wxMemoryDC dc(bitmap);
    printout->SetDC(&dc);
    printout->SetPageSizePixels(2480, 3508);
    printout->SetPPIPrinter(300, 300);
    printout->SetPPIScreen(96, 96);

    // Without a report nothing is printed and nothing fails.
    printout->OnBeginPrinting();
    int minPage = -1;
    int maxPage = -1;
    int from = -1;
    int to = -1;
    printout->GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 0);
    EXPECT_FALSE(printout->HasPage(1));
    EXPECT_FALSE(printout->OnPrintPage(1));
    printout->OnEndPrinting();

    // The report handed over later is the one printed.
    form.current = &report;
    form.asked = 0;
    printout->OnBeginPrinting();
    printout->GetPageInfo(&minPage, &maxPage, &from, &to);
    EXPECT_EQ(maxPage, 3);
    EXPECT_TRUE(printout->OnPrintPage(2));
    EXPECT_EQ(report.GetCurrentPage(), 2);
    EXPECT_EQ(report.GetBeyondCurrentPage(), 1);
    EXPECT_TRUE(printout->OnPrintPage(3));
    EXPECT_EQ(report.GetBeyondCurrentPage(), 0);
    printout->OnEndPrinting();
    EXPECT_EQ(form.asked, 4);
    printout->SetDC(nullptr);
}
