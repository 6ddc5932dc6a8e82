// The page frame of a report (header, footer, rules, picture, page script) and printing page by page.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "foundation/dates/DateFormat.h"
#include "platform/OleDateTime.h"
#include "platform/UserInterface.h"
#include "report/Bericht.h"
#include "report/IScriptvar.h"
#include "report/ReportFont.h"
#include "report/ReportPrinting.h"
#include "support/RecordingReportDC.h"
#include "support/TestSupport.h"

namespace
{
using FrameCall = qvtest::RecordingReportDC::Call;

// A script source that names a file by its full path.
class FileScript : public CIScriptvar
{
public:
    // The path is converted to a CString once, here, and GetScriptFileName returns that copy each
    // time.
    explicit FileScript(const std::filesystem::path& file) : m_file(qvtest::PathString(file)) {}
    CString GetScriptFileName() const override { return m_file; }

private:
    CString m_file;
};

class FrameUi
{
public:
    // ui is declared before m_previous, so it is already constructed when its address is
    // installed. The destructor puts the previous interface back, which keeps later tests
    // unaffected.
    FrameUi() : m_previous(SetUserInterface(&ui)) {}
    ~FrameUi() { SetUserInterface(m_previous); }
    CScriptedUserInterface ui;

private:
    IUserInterface* m_previous;
};

std::vector<CString> DrawnTexts(const qvtest::RecordingReportDC& dc)
{
    return dc.Texts();
}

// Only "logo.png" reports a size, so every other path acts like a file without an image. Drawn
// targets are recorded instead of painted.
class PictureFrameDC : public qvtest::RecordingReportDC
{
public:
    CSize GetImageSize(const CString& path) override { return path == "logo.png" ? size : CSize{}; }
    void DrawImage(const CString&, const CRect& target) override { drawn.push_back(target); }
    CSize size{96, 48};
    std::vector<CRect> drawn;
};
}  // namespace

// [Seite] gives the current page and [Seiten] the highest page. [Datum] and [Druckdatum] both give
// today's date, and repeated placeholders are all replaced.
TEST(BerichtPageFrameTest, PagePlaceholders)
{
    CBericht report;
    report.SetCurrentPage(2);
    report.SetMaxPage(5);
    const CString today = DateToString(COleDateTime::GetCurrentTime());
    EXPECT_EQ(report.ReplacePagePlaceholders("[Seite]/[Seiten]"), "2/5");
    EXPECT_EQ(report.ReplacePagePlaceholders("[Datum] [Druckdatum]"), today + " " + today);
    EXPECT_EQ(report.ReplacePagePlaceholders("[Seite][Seite]"), "22");
}

// The texts come in the order header left, header right, footer left (empty), footer right with
// page/pages. Without a header on the first page, both header texts and one rule are missing.
TEST(BerichtPageFrameTest, FixedFrame)
{
    struct Case
    {
        const char* name;
        int page;
        int headerOnFirstPage;
        std::vector<CString> texts;
        int lines;
    };
    const Case cases[] = {
        {"first page with header", 1, 1, {"links", "rechts", "", "1/3"}, 2},
        {"first page without header", 1, 0, {"", "1/3"}, 1},
        {"later page", 2, 0, {"links", "rechts", "", "2/3"}, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBericht report;
        report.SetMaxX(600);
        report.SetMaxY(800);
        report.SetHeaderLeft("links");
        report.SetHeaderRight("rechts");
        report.SetCurrentPage(c.page);
        report.SetMaxPage(3);
        report.SetHeaderOnFirstPage(c.headerOnFirstPage);
        qvtest::RecordingReportDC dc;
        report.DrawPageFrame(dc);
        EXPECT_EQ(DrawnTexts(dc), c.texts);
        int lines = 0;
        for (const auto& call : dc.calls)
        {
            lines += call.kind == FrameCall::Line;
            if (call.kind == FrameCall::Text)
            {
                EXPECT_EQ(call.font.height, -9);
                // Right-aligned texts sit at 600 - 40 = 560 and left-aligned ones at 40.
                EXPECT_EQ(call.x1, call.align == TA_RIGHT ? 560 : 40);
            }
        }
        EXPECT_EQ(lines, c.lines);
        // The header and footer are as high as an "A" of the 9-point font; entries start below the header.
        EXPECT_EQ(report.GetHeightHeader(), 9);
        EXPECT_EQ(report.GetHeightFooter(), 9);
        // The entries start at top border 120 + header height 9 + gap 40 = 169. This holds even
        // when the first page has no header.
        EXPECT_EQ(report.GetPositionY(), 120 + 9 + 40);
        const FrameCall& footer = dc.calls.back();
        EXPECT_EQ(footer.y1, 800 - 9 - 40);
        // The right-aligned texts must not leave TA_RIGHT selected in the DC.
        EXPECT_EQ(dc.GetTextAlign(), TA_LEFT);
    }
}

TEST(BerichtPageFrameTest, PointSizeRule)
{
    struct Case
    {
        bool attributeContext;
        bool printing;
        int mapMode;
        int pixelsPerInch;
        int points;
        int height;
    };
    // Worked heights: 9 points at 600 dpi while printing give -9 * 600 / 72 = -75. At 96 dpi, 9
    // points give -12 and 10 points give -13.33, expected as -13. The anisotropic mapping gives
    // -12 despite 600 dpi, and no attribute context gives 0.
    const Case cases[] = {
        {true, true, MM_TEXT, 600, 9, -75}, {true, true, MM_ANISOTROPIC, 600, 9, -12},
        {true, false, MM_TEXT, 96, 9, -12}, {true, false, MM_TEXT, 96, 10, -13},
        {false, true, MM_TEXT, 600, 9, 0},
    };
    for (const Case& c : cases)
    {
        qvtest::RecordingReportDC dc;
        dc.attributeContext = c.attributeContext;
        dc.printing = c.printing;
        dc.mapMode = c.mapMode;
        dc.pixelsPerInch = c.pixelsPerInch;
        EXPECT_EQ(ReportFontHeight(dc, c.points), c.height);
    }
}

TEST(BerichtPageFrameTest, PictureOnTheFirstPageOnly)
{
    struct Case
    {
        int page;
        const char* file;
        CSize pixels;
        bool drawn;
    };
    // A picture is drawn only on page 1, with a file name set and a nonzero image size.
    // "fehlt.png" gets an empty size from the DC.
    const Case cases[] = {{1, "logo.png", {96, 48}, true},
                          {2, "logo.png", {96, 48}, false},
                          {1, "", {96, 48}, false},
                          {1, "logo.png", {0, 0}, false},
                          {1, "fehlt.png", {96, 48}, false}};
    for (const Case& c : cases)
    {
        CBericht report;
        report.SetCurrentPage(c.page);
        report.SetPictureFile(c.file);
        report.SetPictureX(5);
        report.SetPictureY(7);
        PictureFrameDC dc;
        dc.size = c.pixels;
        report.DrawPicture(dc);
        ASSERT_EQ(dc.drawn.size(), c.drawn ? 1u : 0u);
        if (c.drawn)
        {
            // 96 by 48 pixels are an inch by half an inch: 72 by 36 units at 72 per inch.
            EXPECT_EQ(dc.drawn[0], CRect(5, 7, 5 + 72, 7 + 36));
        }
    }
}

TEST(BerichtPageFrameTest, PageScriptReadsAndSetsThePageValues)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "seite.txt",
                      "SCRIPT()\r\n"
                      "  BorderTop = 10;\r\n"
                      "  FooterLeft $= 'Seite ' & CurrentPage & ' von ' & MaxPage;\r\n"
                      "  LINE 1 (0, MaxY - 1)-(MaxX, MaxY - 1) RGB(0,0,0);\r\n"
                      "END\r\n");
    FrameUi ui;
    CBericht report;
    report.SetMaxX(2366);
    report.SetMaxY(4733);
    report.SetCurrentPage(2);
    report.SetMaxPage(4);
    // The report is handed a raw new-ed source and the test never deletes it.
    report.SetScriptSource(new FileScript(dir / "seite.txt"));
    qvtest::RecordingReportDC dc;
    report.DrawPageFrame(dc);
    // No requests on the scripted interface means the script ran without an error message.
    EXPECT_TRUE(ui.ui.Requests().empty());
    // The script's BorderTop = 10 comes back as 236 report units on this 2366 by 4733 page.
    EXPECT_EQ(report.GetBorderTop(), 236);
    EXPECT_EQ(report.GetFooterLeft(), "Seite 2 von 4");
    // The script draws the frame: no header or footer of the fixed frame.
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].kind, FrameCall::Line);
    // This matches the rule top border + header height + 40 that PageScriptProblems checks for
    // every page.
    EXPECT_EQ(report.GetPositionY(), 236 + 140 + 40);
    // MaxX is allowed to differ by one unit after the script has run.
    EXPECT_NEAR(report.GetMaxX(), 2366, 1);
}

TEST(BerichtPageFrameTest, PageScriptNumbersThatAreNoNumbersDrawAtZero)
{
    // SQRT(0-1) is not a number, 10^400 and 0-10^400 are the infinities.
    struct Case
    {
        const char* statement;
        FrameCall::Kind kind;
        int penWidth;
    };
    // Each statement puts NaN or an infinity into every coordinate and, for LINE, into the width.
    // All of them must end up as 0 without an error message.
    const Case cases[] = {
        {"LINE 10^400 (SQRT(0-1), 10^400)-(0-10^400, 0) RGB(0,0,0);", FrameCall::Line, 0},
        {"BAR (10^400, 0)-(0-10^400, SQRT(0-1)) RGB(0,0,0);", FrameCall::FilledRect, 0},
        {"TEXT 10 (10^400, 0-10^400) 'x' RGB(0,0,0);", FrameCall::Text, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.statement);
        qvtest::TempDir dir;
        qvtest::WriteFile(dir / "seite.txt", std::string("SCRIPT()\r\n  ") + c.statement + "\r\nEND\r\n");
        FrameUi ui;
        CBericht report;
        report.SetScriptSource(new FileScript(dir / "seite.txt"));
        qvtest::RecordingReportDC dc;
        report.DrawPageFrame(dc);
        EXPECT_TRUE(ui.ui.Requests().empty());
        ASSERT_EQ(dc.calls.size(), 1u);
        const FrameCall& call = dc.calls[0];
        EXPECT_EQ(call.kind, c.kind);
        EXPECT_EQ(call.pen.width, c.penWidth);
        EXPECT_EQ(std::vector<int>({call.x1, call.y1, call.x2, call.y2}), std::vector<int>({0, 0, 0, 0}));
    }
}

TEST(BerichtPageFrameTest, PageScriptProblems)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "fehler.txt", "SCRIPT()\r\nNUMBER x;\r\nx = (1;\r\nEND\r\n");
    std::filesystem::create_directory(dir / "ordner.txt");
    struct Case
    {
        const char* name;
        std::filesystem::path file;
        int reportsInTwoPages;
        const char* message;
    };
    // A syntax error is reported on each page, and a file that cannot be read (here a directory)
    // only once after BeginPrinting. A missing file falls back to the fixed frame without a
    // message.
    const Case cases[] = {
        {"syntax error, once per page", dir / "fehler.txt", 2, "Error in "},
        {"unreadable file, once per printing run", dir / "ordner.txt", 1, "Das Seitenskript "},
        {"missing file: the fixed frame", dir / "fehlt.txt", 0, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        FrameUi ui;
        CBericht report;
        report.SetMaxX(600);
        report.SetMaxY(800);
        report.SetScriptSource(new FileScript(c.file));
        report.BeginPrinting();
        for (int page = 1; page <= 2; ++page)
        {
            qvtest::RecordingReportDC dc;
            report.SetCurrentPage(page);
            report.DrawPageFrame(dc);
            // Even when the script fails, the entry position is set by the same rule as for the
            // fixed frame.
            EXPECT_EQ(report.GetPositionY(), report.GetBorderTop() + report.GetHeightHeader() + 40);
            // A reported problem leaves the page empty, while the fallback for a missing file
            // draws the fixed frame.
            EXPECT_EQ(dc.calls.empty(), c.reportsInTwoPages > 0);
        }
        ASSERT_EQ(static_cast<int>(ui.ui.Requests().size()), c.reportsInTwoPages);
        if (c.reportsInTwoPages > 0)
        {
            EXPECT_EQ(ui.ui.Requests()[0].text.Find(c.message), 0);
        }
    }

    FrameUi ui;
    CBericht report;
    report.SetScriptSource(new FileScript(dir / "fehler.txt"));
    qvtest::RecordingReportDC dc;
    report.DrawPageFrame(dc);
    ASSERT_EQ(ui.ui.Requests().size(), 1u);
    EXPECT_EQ(ui.ui.Requests()[0].text, "Error in " + qvtest::PathString(dir / "fehler.txt") + ": Syntaxerror 3/7");
}

// Trace: the bottom limit is 1000 - 40 - 9 - 40 = 911. The 742 units below 169 hold 24 texts of
// 30, so 60 texts fill pages of 24, 24 and 12.
TEST(BerichtPageFrameTest, ThreePagesPrintedPageByPage)
{
    CBericht report;
    for (int i = 0; i < 60; ++i)
        report.AddText("Zeile " + std::to_string(i), 0, 5, 20);
    qvtest::RecordingReportDC dc;
    dc.pageSize = {600, 1000};
    // Every text takes 30 units: 24 fit between 169 and the bottom limit 1000 - 40 - 9 - 40.
    EXPECT_EQ(BeginReportPrinting(report, dc), 3);
    EXPECT_EQ(report.GetMaxPage(), 3);
    EXPECT_TRUE(dc.calls.empty());  // counting the pages draws nothing

    std::vector<bool> more;
    std::vector<CString> footers;
    for (int page = 1; page <= 3; ++page)
    {
        qvtest::RecordingReportDC pageDc;
        pageDc.pageSize = {600, 1000};
        // The last argument sets preview mode for that page only. The return value says whether
        // another page follows.
        more.push_back(PrintReportPage(report, pageDc, page, page == 2));
        EXPECT_EQ(report.GetPreviewMode(), page == 2 ? 1 : 0);
        // Index 3 is the footer's right text, in the order seen in FixedFrame.
        footers.push_back(pageDc.Texts()[3]);
    }
    EXPECT_EQ(more, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(footers, (std::vector<CString>{"1/3", "2/3", "3/3"}));
    EndReportPrinting(report);
}
