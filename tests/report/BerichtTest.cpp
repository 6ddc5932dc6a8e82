// The report document: appending entries, the whole-report forms, page breaks and the layout pass.

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/UserInterface.h"
#include "report/B_Tabelle.h"
#include "report/Bericht.h"
#include "report/Bericht_Text.h"
#include "report/Bericht_Ueberschrift.h"
#include "report/Bericht_Ueberschrift2.h"
#include "support/RecordingReportDC.h"

namespace
{
// An empty report writes exactly this head followed by a closing brace.
const char* const rtfHead =
    "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0"
    " Times New Roman;}}\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408";

// The result is null when the entry is not a plain text entry, so callers assert on it before use.
CBericht_Text* TextAt(CBericht& report, int index)
{
    return dynamic_cast<CBericht_Text*>(report.GetEntry(index));
}

// An entry that fails in every form, to see that the report goes on with the next one.
class FailingEntry : public CBerichteintrag
{
public:
    // Both output forms throw, which lets the test below check that the report reports the failure
    // and still writes the entries after it.
    void AppendRtf(CString&) override { throw std::runtime_error("kaputt"); }
    void AppendTextLines(CStringArray&, int) override { throw std::runtime_error("kaputt"); }
};
}  // namespace

// WriteRtf returns the text it writes, so it can be compared directly.
TEST(BerichtTest, NewReportWritesOnlyTheRtfFrame)
{
    CBericht report;
    CString rtf;
    EXPECT_EQ(report.WriteRtf(rtf), CString(rtfHead) + "}");
    EXPECT_EQ(report.GetEntryCount(), 0);
}

// Lines are split at CRLF or LF. A leading "(Size-1)" prefix is copied onto every line. The first
// line opens the division and the last closes it, so a single line does both. The values 7, 30 and
// 11 become each line's user value, indent and space after.
TEST(BerichtTest, MultilineTextSharesOneDivisionAndKeepsItsPrefix)
{
    struct Case
    {
        const char* text;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"(Size-1)Line one\r\nLine two", {"(Size-1)Line one", "(Size-1)Line two"}},
        {"single", {"single"}},
        {"a\nb\nc", {"a", "b", "c"}},
        // A double quote is text: it neither disappears nor joins the lines after it.
        {"Er sagte \"Hallo\nund\" ging", {"Er sagte \"Hallo", "und\" ging"}},
        {"\"", {"\""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CBericht report;
        report.SetStyleClass("k");
        report.AddMultilineText(c.text, 7, 30, 11);
        ASSERT_EQ(report.GetEntryCount(), static_cast<int>(c.lines.size()));
        for (int i = 0; i < report.GetEntryCount(); ++i)
        {
            CBericht_Text* line = TextAt(report, i);
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->GetText(), c.lines[i]);
            EXPECT_EQ(line->GetOpensDiv(), i == 0 ? 1 : 0);
            EXPECT_EQ(line->GetClosesDiv(), i == report.GetEntryCount() - 1 ? 1 : 0);
            EXPECT_EQ(line->GetUserValue(), 7);
            EXPECT_EQ(line->GetIndent(), 30);
            EXPECT_EQ(line->GetSpaceAfter(), 11);
            EXPECT_EQ(line->GetStyleClass(), "k");
            EXPECT_EQ(line->GetReport(), &report);
        }
    }
}

// The plain headings and AddText take the report's current class. The positioned forms take none
// and are marked as positioned. AddStyledText takes its class from its first argument and gets
// indent 20. Space before is 60 for a heading, 90 for the second-level heading, 60 for a
// positioned heading and 0 for the rest.
TEST(BerichtTest, AppendsTakeTheStyleClassOnlyWhereTheyShould)
{
    CBericht report;
    report.SetStyleClass("aktuell");
    report.AddHeading("h");
    report.AddHeading2("h2");
    report.AddHeadingAt("at", 1.5, 2.5);
    report.AddTextAt("t", 1, 2, 0, 5, 20);
    report.AddStyledText("eigen", "s");
    report.AddText("plain", 0, 5, 20);

    const struct
    {
        const char* styleClass;
        int spaceBefore;
        int positioned;
    } expected[] = {{"aktuell", 60, 0}, {"aktuell", 90, 0}, {"", 60, 1},
                    {"", 0, 1},         {"eigen", 0, 0},    {"aktuell", 0, 0}};
    ASSERT_EQ(report.GetEntryCount(), 6);
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        auto* entry = dynamic_cast<CBericht_Textdef*>(report.GetEntry(i));
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetStyleClass(), expected[i].styleClass);
        EXPECT_EQ(entry->GetSpaceBefore(), expected[i].spaceBefore);
        EXPECT_EQ(entry->GetPositioned(), expected[i].positioned);
    }
    EXPECT_NE(dynamic_cast<CBericht_Ueberschrift2*>(report.GetEntry(1)), nullptr);
    EXPECT_DOUBLE_EQ(dynamic_cast<CBericht_Textdef*>(report.GetEntry(2))->GetX(), 1.5);
    EXPECT_EQ(dynamic_cast<CBericht_Textdef*>(report.GetEntry(4))->GetIndent(), 20);
}

// The table holds one row. With a title row that row is the title, so there are no data rows: the
// table is left out and only a non-empty empty text is appended. Without a title row the row is
// data: the table is appended, preceded by the heading text when that text is not empty.
TEST(BerichtTest, TableIsAppendedOnlyWithDataRows)
{
    struct Case
    {
        BOOL hasTitleRow;
        const char* heading;
        const char* emptyText;
        std::vector<const char*> texts;  // the texts of the text entries appended, in order
        bool tableAppended;
    };
    const Case cases[] = {
        {TRUE, "Kopf", "leer", {"leer"}, false},
        {TRUE, "Kopf", "", {}, false},
        {FALSE, "Kopf", "leer", {"Kopf"}, true},
        {FALSE, "", "leer", {}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.heading + std::string("/") + c.emptyText);
        CBericht report;
        auto* table = new CB_Tabelle(2);
        table->NewRow();
        table->SetCell(0, "x");
        ASSERT_EQ(table->GetRowCount(), 1);
        report.AddTable(table, c.hasTitleRow, c.heading, c.emptyText);
        std::vector<CString> texts;
        bool tableAppended = false;
        for (int i = 0; i < report.GetEntryCount(); ++i)
        {
            if (auto* text = dynamic_cast<CBericht_Textdef*>(report.GetEntry(i)))
                texts.push_back(text->GetText());
            // The table is found by pointer identity among the entries.
            tableAppended = tableAppended || report.GetEntry(i) == table;
        }
        EXPECT_EQ(texts, std::vector<CString>(c.texts.begin(), c.texts.end()));
        EXPECT_EQ(tableAppended, c.tableAppended);
    }
}

// Clear empties the entries and resets the vertical position, but border values such as BorderTop
// stay.
TEST(BerichtTest, ClearKeepsThePageValues)
{
    CBericht report;
    report.SetBorderTop(77);
    report.SetPositionY(300);
    report.AddText("a", 0, 5, 20);
    report.Clear();
    EXPECT_EQ(report.GetEntryCount(), 0);
    EXPECT_EQ(report.GetPositionY(), 0);
    EXPECT_EQ(report.GetBorderTop(), 77);
}

TEST(BerichtTest, PageBreaksAtTheBottomLimit)
{
    // Bottom limit = MaxY - BorderBottom - HeightFooter - SpaceAboveFooter = 1000 - 40 - 40 - 40 = 880.
    struct Case
    {
        const char* name;
        bool ensure;  // EnsureSpace instead of Advance
        int startY;
        int height;
        int expectedY;
        int expectedPages;
    };
    // 880 + 0 is not past the limit, but 880 + 1 is. EnsureSpace fits when 800 + 80 = 880. After a
    // break the position is 300 in both forms, so the height that caused the break is not added on
    // the new page. The counter passes current page 1, which sets the beyond flag and a max page
    // of 2.
    const Case cases[] = {
        {"advance onto the limit stays", false, 880, 0, 880, 1},
        {"advance past the limit breaks", false, 880, 1, 120 + 140 + 40, 2},
        {"ensure that fits keeps the position", true, 800, 80, 800, 1},
        {"ensure that does not fit breaks", true, 800, 81, 300, 2},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBericht report;
        report.SetMaxY(1000);
        report.SetPageCounter(1);
        report.SetCurrentPage(1);
        report.SetPositionY(c.startY);
        qvtest::RecordingReportDC dc;
        if (c.ensure)
            report.EnsureSpace(dc, c.height, nullptr);
        else
            report.Advance(dc, c.height, nullptr);
        EXPECT_EQ(report.GetPositionY(), c.expectedY);
        EXPECT_EQ(report.GetPageCounter(), c.expectedPages);
        EXPECT_EQ(report.GetBeyondCurrentPage(), c.expectedPages > 1 ? 1 : 0);
        if (c.expectedPages > 1)
        {
            EXPECT_EQ(report.GetMaxPage(), c.expectedPages);
        }
    }
}

// With MaxY not set, even an advance of 0 from 300 is past the limit and sets the beyond flag,
// while the page counter reads 1.
TEST(BerichtTest, DefaultPageSizeBreaksAtEveryAdvance)
{
    CBericht report;
    qvtest::RecordingReportDC dc;
    report.SetPositionY(300);
    report.Advance(dc, 0, nullptr);
    EXPECT_EQ(report.GetPageCounter(), 1);
    EXPECT_EQ(report.GetBeyondCurrentPage(), 1);
}

// A 25th text would start at 169 + 24 * 30 = 889 and, with its 10-unit line and 20 after it, reach
// 919, which is past 911.
TEST(BerichtTest, PrintPageDrawsOnlyTheCurrentPage)
{
    // Each text is one 10-unit line plus 20 after it; the first entry line is at 120 + 9 + 40 = 169 below the
    // 9-point header, and the bottom limit at 1000 - 40 - 9 - 40 = 911: 24 texts fit on a page.
    CBericht report;
    report.SetMaxX(1000);
    report.SetMaxY(1000);
    for (int i = 0; i < 60; ++i)
        report.AddText("Zeile" + std::to_string(i), 0, 5, 20);
    std::vector<std::vector<std::pair<CString, int>>> pages;
    for (int page = 1; page <= 3; ++page)
    {
        qvtest::RecordingReportDC dc;
        // The counters are reset before each pass, so layout starts from the first entry and only
        // the entries on the chosen page are drawn. Every pass counts 3 pages, and the beyond flag
        // is set on pages 1 and 2.
        report.SetCurrentPage(page);
        report.SetPageCounter(1);
        report.SetBeyondCurrentPage(0);
        report.PrintPage(dc);
        std::vector<std::pair<CString, int>> texts;
        for (const auto& call : dc.calls)
        {
            // Header and footer texts are skipped by keeping only texts that start with "Zeile".
            if (call.text.Left(5) == "Zeile")
                texts.emplace_back(call.text, call.y1);
        }
        pages.push_back(texts);
        EXPECT_EQ(report.GetPageCounter(), 3);
        EXPECT_EQ(report.GetBeyondCurrentPage(), page < 3 ? 1 : 0);
    }
    ASSERT_EQ(pages[0].size(), 24u);
    ASSERT_EQ(pages[1].size(), 24u);
    ASSERT_EQ(pages[2].size(), 12u);
    EXPECT_EQ(pages[0].front(), std::make_pair(CString("Zeile0"), 169));
    EXPECT_EQ(pages[0].back(), std::make_pair(CString("Zeile23"), 169 + 23 * 30));
    EXPECT_EQ(pages[1].front(), std::make_pair(CString("Zeile24"), 169));
    EXPECT_EQ(pages[2].back(), std::make_pair(CString("Zeile59"), 169 + 11 * 30));
}

TEST(BerichtTest, FailingEntryIsReportedAndTheOthersAreWritten)
{
    CScriptedUserInterface ui;
    // The scripted interface collects the errors, one from WriteRtf and one from AppendTextLines.
    // The previous interface is put back before the checks.
    IUserInterface* previous = SetUserInterface(&ui);
    CBericht report;
    report.AddText("vorher", 0, 5, 20);
    report.AddEntry(new FailingEntry);
    report.AddText("nachher", 0, 5, 20);
    CString rtf;
    report.WriteRtf(rtf);
    CStringArray lines;
    report.AppendTextLines(lines, 0);
    SetUserInterface(previous);

    EXPECT_NE(rtf.Find("vorher"), -1);
    EXPECT_NE(rtf.Find("nachher"), -1);
    // The failing entry adds no line, so only the two texts remain.
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[1], "nachher");
    ASSERT_EQ(ui.Requests().size(), 2u);
    EXPECT_EQ(ui.Requests()[0].kind, CScriptedUserInterface::RequestKind::reportError);
    EXPECT_NE(ui.Requests()[0].text.Find("kaputt"), -1);
}
