// Printing a report: into a PDF read back with pdftotext, through GTK's printing, in the print preview under Xvfb,
// and without a report.

#include <gtest/gtest.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/gtk/print.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "controls/ProgramPrintData.h"
#include "report/Bericht.h"
#include "report/IScriptvar.h"
#include "report/views/BerichtPrintout.h"
#include "report/views/Bericht_Form.h"
#include "report/views/ReportPdf.h"
#include "support/PrintPreviewSupport.h"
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

// Prints the view's report as its "Drucken" does: wx's GTK printer lays out the view's printout on GTK's printer
// context. Only the end differs: GTK exports the pages into a PDF file, since its print dialog and its print to a
// file wait for a print service.
bool PrintThroughPrinter(CBericht_Form& form, const std::filesystem::path& pdf)
{
    wxPrintDialogData data(form.GetPrintData());
    wxGtkPrinter printer(&data);
    std::unique_ptr<wxPrintout> printout(form.CreatePrintout());
    struct Job
    {
        wxGtkPrinter& printer;
        wxPrintout& printout;
    } job{printer, *printout};
    wxPrintData settings = printer.GetPrintDialogData().GetPrintData();
    settings.ConvertToNative();

    GtkPrintOperation* operation = gtk_print_operation_new();
    gtk_print_operation_set_print_settings(
        operation, static_cast<wxGtkPrintNativeData*>(settings.GetNativeData())->GetPrintConfig());
    gtk_print_operation_set_export_filename(operation, pdf.c_str());
    g_signal_connect(operation, "begin-print",
                     G_CALLBACK(+[](GtkPrintOperation* op, GtkPrintContext* context, gpointer user)
                                {
                                    auto* self = static_cast<Job*>(user);
                                    self->printer.BeginPrint(&self->printout, op, context);
                                }),
                     &job);
    g_signal_connect(operation, "draw-page",
                     G_CALLBACK(+[](GtkPrintOperation* op, GtkPrintContext* context, gint page, gpointer user)
                                {
                                    auto* self = static_cast<Job*>(user);
                                    self->printer.DrawPage(&self->printout, op, context, page);
                                }),
                     &job);
    g_signal_connect(operation, "end-print", G_CALLBACK(+[](GtkPrintOperation*, GtkPrintContext*, gpointer user) {
                         static_cast<Job*>(user)->printout.OnEndPrinting();
                     }),
                     &job);
    GError* error = nullptr;
    const GtkPrintOperationResult result =
        gtk_print_operation_run(operation, GTK_PRINT_OPERATION_ACTION_EXPORT, nullptr, &error);
    EXPECT_EQ(error, nullptr) << (error ? error->message : "");
    if (error)
        g_error_free(error);
    g_object_unref(operation);
    return result == GTK_PRINT_OPERATION_RESULT_APPLY;
}

// A word of a PDF page and its box, in points from the page's top-left corner.
struct WordBox
{
    std::string text;
    double left = 0;
    double top = 0;
    double right = 0;
};

struct PageWords
{
    double width = 0;
    std::vector<WordBox> words;
};

// The words of the first page with their boxes, as pdftotext finds them.
PageWords FirstPageWords(const std::filesystem::path& pdf)
{
    const qvtest::ProcessResult result =
        qvtest::RunProgram("/usr/bin/pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf.string(), "-"}, pdf.parent_path());
    EXPECT_EQ(result.exitCode, 0) << result.err;
    PageWords page;
    std::smatch match;
    if (std::regex_search(result.out, match, std::regex(R"re(<page width="([0-9.]+)")re")))
        page.width = std::stod(match[1]);
    const std::regex word(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="[0-9.]+">([^<]*)</word>)re");
    for (auto it = std::sregex_iterator(result.out.begin(), result.out.end(), word); it != std::sregex_iterator(); ++it)
        page.words.push_back({(*it)[4], std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3])});
    return page;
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

TEST(Bericht_FormTest, PrinterPutsTheFrameTextsAtTheirPoints)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "Bericht", wxDefaultPosition, wxSize(400, 300));
    auto* form = new CountingForm;
    form->Create(frame);
    CBericht report;
    // The right texts of header and footer stay "[Druckdatum]" and "[Seite]/[Seiten]".
    report.SetHeaderLeft("Kopf");
    report.SetFooterLeft("Fuss");
    report.AddText("Inhalt", 0, 0, 0);
    form->current = &report;
    form->GetPrintData().SetPaperId(wxPAPER_A4);
    form->GetPrintData().SetQuality(300);
    qvtest::TempDir dir;
    ASSERT_TRUE(PrintThroughPrinter(*form, dir / "bericht.pdf"));
    frame->Close(true);

    const PageWords page = FirstPageWords(dir / "bericht.pdf");
    ASSERT_GT(report.GetMaxX(), 0);
    // The report was laid out in the printer's pixels, which span the page's width.
    const double scale = page.width / report.GetMaxX();
    const double left = report.GetBorderLeft() * scale;
    const double right = (report.GetMaxX() - report.GetBorderRight()) * scale;
    const double header = report.GetBorderTop() * scale;
    const double footer = (report.GetMaxY() - report.GetHeightFooter() - report.GetBorderBottom()) * scale;
    // The date is the one word that no other text of the page gives.
    std::vector<std::string> others;
    for (const WordBox& box : page.words)
        if (std::set<std::string>{"Kopf", "Fuss", "1/1", "Inhalt"}.count(box.text) == 0)
            others.push_back(box.text);
    ASSERT_EQ(others.size(), 1u);
    const std::string date = others.front();

    struct Case
    {
        std::string text;
        bool rightAligned;
        double x;
        double y;
    };
    const Case cases[] = {
        {"Kopf", false, left, header},
        {date, true, right, header},
        {"Fuss", false, left, footer},
        {"1/1", true, right, footer},
    };
    // Half a millimetre leaves room for the rounding of measured widths, nothing more.
    constexpr double kTolerance = 1.5;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const auto box = std::find_if(page.words.begin(), page.words.end(),
                                      [&](const WordBox& word) { return word.text == c.text; });
        ASSERT_NE(box, page.words.end());
        EXPECT_NEAR(c.rightAligned ? box->right : box->left, c.x, kTolerance);
        EXPECT_NEAR(box->top, c.y, kTolerance);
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
    ASSERT_TRUE(qvtest::LetPreviewRender(*preview)) << "the preview never became idle";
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
