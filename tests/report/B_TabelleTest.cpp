// Report tables: filling, cell markers, sorting, the device layout across pages and the output forms.

#include <gtest/gtest.h>

#include "foundation/text/AsciiDrawing.h"
#include "report/B_Tabelle.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportTestPage.h"
#include "support/RecordingReportDC.h"
#include "support/TestSupport.h"

namespace
{
// A table owned by its report, as the report's AddTable leaves it.
struct TableInReport
{
    explicit TableInReport(int columns) : table(new CB_Tabelle(columns))
    {
        report.SetMaxX(600);
        report.SetMaxY(1000);
        report.AddEntry(table);
    }
    void AddRow(std::initializer_list<const char*> cells)
    {
        table->NewRow();
        int column = 0;
        for (const char* cell : cells)
            table->SetCell(column++, cell);
    }
    std::vector<CString> TextLines()
    {
        CStringArray lines;
        table->AppendTextLines(lines, 0);
        return {lines.begin(), lines.end()};
    }

    CBericht report;
    CB_Tabelle* table;
};

// Name, an amount listed as right-aligned and a count that is right-aligned only because it is a number.
void FillAmounts(TableInReport& t)
{
    t.table->SetColumnTitle(0, "Name", "Name");
    t.table->SetColumnTitle(1, "Betrag", "Betrag");
    t.table->SetColumnTitle(2, "Anzahl", "Anzahl");
    t.table->SetRightAligned("[1]");
    t.AddRow({"Anna", "12", "3"});
    t.AddRow({"Bernd", "7", "44"});
}

std::vector<CString> ColumnValues(const CB_Tabelle& table, int column)
{
    std::vector<CString> values;
    for (int row = 0; row < table.GetRowCount(); ++row)
        values.push_back(table.GetCell(column, row));
    return values;
}
}  // namespace

TEST(B_TabelleTest, RowCountAndTitleRow)
{
    TableInReport t(2);
    EXPECT_EQ(t.table->GetRowCount(), 0);
    t.table->SetColumnTitle(0, "a", "A");
    t.table->SetColumnTitle(1, "b", "B");
    EXPECT_EQ(t.table->GetHasTitleRow(), 1);
    EXPECT_EQ(t.table->GetRowCount(), 1);
    EXPECT_EQ(t.table->GetCell(1, 0), "{\\b}B");
    t.AddRow({"1", "2"});
    EXPECT_EQ(t.table->GetRowCount(), 2);
    t.table->NewRow();
    t.table->SetCellByTitle("a", "x");
    t.table->SetCellByTitle("fehlt", "y");
    t.table->SetCell(5, "ausserhalb");
    EXPECT_EQ(t.table->GetRowCount(), 3);
    EXPECT_EQ(t.table->FindColumn("b"), 1);
    EXPECT_EQ(t.table->FindColumn("B"), -1);
    EXPECT_EQ(t.table->GetCell(1, 2), "");
    EXPECT_EQ(t.table->GetCell(0, 9), "");

    t.table->AddTabRow("\"q\"\tzwei\tdrei");
    EXPECT_EQ(t.table->GetCell(0, 3), "'q'");
    EXPECT_EQ(t.table->GetCell(1, 3), "zwei");
}

TEST(B_TabelleTest, CellMarkers)
{
    struct Case
    {
        const char* cell;
        const char* text;
        int weight;
        int italic;
        int size;
        const char* plain;
    };
    const Case cases[] = {
        {"{\\b}{\\fs12}Wort", "Wort", 900, 0, 12, "Wort"},
        {"{\\b\\i}x y", "x y", 900, 1, 10, "x y"},
        {"{\\i}kursiv", "kursiv", 400, 1, 10, "kursiv"},
        {"{\\fs8}klein", "klein", 400, 0, 8, "klein"},
        {"abc", "abc", 400, 0, 10, "abc"},
        {"{x}", "{x}", 400, 0, 10, "{x}"},
        {"{\\b}", "", 900, 0, 10, ""},
    };
    TableInReport t(1);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.cell);
        t.table->SetCellAt(0, 0, c.cell);
        int weight = 0;
        int italic = 0;
        int size = 0;
        EXPECT_EQ(t.table->ParseCellFormat(c.cell, weight, italic, size), c.text);
        EXPECT_EQ(weight, c.weight);
        EXPECT_EQ(italic, c.italic);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(t.table->GetCellPlainText(0, 0), c.plain);
    }
}

TEST(B_TabelleTest, AutoWidthFollowsThePlainText)
{
    TableInReport t(2);
    t.AddRow({"{\\b}abcd", "äöü"});
    EXPECT_EQ(t.table->GetColumnChars(0), 4);
    EXPECT_EQ(t.table->GetColumnChars(1), 3);
    EXPECT_EQ(t.table->GetAutoWidth(), 1);
    t.table->SetColumnChars(0, 2);
    EXPECT_EQ(t.table->GetAutoWidth(), 0);
}

TEST(B_TabelleTest, Sort)
{
    struct Case
    {
        const char* name;
        std::vector<const char*> cells;
        int type;
        BOOL ascending;
        std::vector<const char*> sorted;
    };
    const Case cases[] = {
        {"text", {"b", "a", "c"}, 0, TRUE, {"a", "b", "c"}},
        {"text descending", {"b", "a", "c"}, 0, FALSE, {"c", "b", "a"}},
        {"number", {"10", "9", "100"}, 1, TRUE, {"9", "10", "100"}},
        {"date", {"2020-01-03", "2020-01-01", "2020-01-02"}, 2, TRUE, {"2020-01-01", "2020-01-02", "2020-01-03"}},
        {"unreadable dates stay", {"2020-01-03", "xx", "2020-01-01"}, 2, TRUE, {"2020-01-03", "xx", "2020-01-01"}},
        {"other type", {"b", "a"}, 7, TRUE, {"b", "a"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        TableInReport t(1);
        t.table->SetColumnTitle(0, "t", "Titel");
        for (const char* cell : c.cells)
            t.AddRow({cell});
        t.table->Sort(0, c.type, c.ascending);
        std::vector<CString> expected{"{\\b}Titel"};
        expected.insert(expected.end(), c.sorted.begin(), c.sorted.end());
        EXPECT_EQ(ColumnValues(*t.table, 0), expected);
    }

    TableInReport timed(2);
    timed.AddRow({"2020-01-01", "12:00"});
    timed.AddRow({"2020-01-01", "9:30"});
    timed.AddRow({"2019-12-31", ""});
    timed.table->Sort(0, 3, TRUE);
    EXPECT_EQ(ColumnValues(*timed.table, 1), (std::vector<CString>{"", "9:30", "12:00"}));
}

TEST(B_TabelleTest, MeasureNarrowsOnlyTheWidestColumn)
{
    // Ten-unit characters, ten-unit lines, inner margins 10 and 30 across, 10 and 10 down.
    TableInReport t(3);
    t.AddRow({"aaaaaaaaaa", "bbbb bbbb bbbb bbbb bbbb bbbb bbbb bbbb", "cc"});
    qvtest::RecordingReportDC dc;
    t.table->Measure(dc);
    EXPECT_EQ(t.table->GetColumnWidth(0), 140);
    EXPECT_EQ(t.table->GetColumnWidth(1), 430 - 110);  // 630 wide against 520 available
    EXPECT_EQ(t.table->GetColumnWidth(2), 60);
    EXPECT_EQ(t.table->GetRowHeight(0), 40);  // the narrowed column wraps into two lines

    t.report.SetMaxX(100);  // 20 available: the widest column cannot give all that is asked
    t.table->Measure(dc);
    EXPECT_EQ(t.table->GetColumnWidth(1), 1);
    EXPECT_GE(t.table->GetRowHeight(0), 0);
}

TEST(B_TabelleTest, PageBreakRepeatsTheHeaderRows)
{
    // Rows are 30 high; the first row starts at 169, below the page frame, and the bottom limit is
    // 359 - 40 - 9 - 40 = 270: three rows fit on a page.
    TableInReport t(1);
    t.report.SetMaxY(359);
    t.table->SetColumnTitle(0, "k", "Kopf");
    for (int i = 1; i <= 6; ++i)
        t.AddRow({("r" + std::to_string(i)).c_str()});
    std::vector<std::vector<std::pair<CString, int>>> pages;
    for (int page = 1; page <= 3; ++page)
    {
        qvtest::RecordingReportDC dc;
        t.report.SetCurrentPage(page);
        t.report.SetPageCounter(1);
        t.report.SetBeyondCurrentPage(0);
        t.report.PrintPage(dc);
        std::vector<std::pair<CString, int>> texts;
        for (const auto& call : dc.calls)
        {
            if (call.font.height == -10)  // the cells, not the 9-point page frame
                texts.emplace_back(call.text, call.y1);
        }
        pages.push_back(texts);
    }
    using Row = std::pair<CString, int>;
    EXPECT_EQ(pages[0], (std::vector<Row>{{"Kopf", 179}, {"r1", 209}, {"r2", 239}}));
    EXPECT_EQ(pages[1], (std::vector<Row>{{"Kopf", 179}, {"r3", 209}, {"r4", 239}}));
    EXPECT_EQ(pages[2], (std::vector<Row>{{"Kopf", 179}, {"r5", 209}, {"r6", 239}}));
}

TEST(B_TabelleTest, NumbersAreDrawnRightAlignedUnlessListedLeft)
{
    TableInReport t(2);
    t.table->SetLeftAligned("[0]");
    t.AddRow({"42", "42"});
    t.report.SetCurrentPage(1);
    t.report.SetPageCounter(1);
    qvtest::RecordingReportDC dc;
    t.report.PrintPage(dc);
    std::erase_if(dc.calls, [](const auto& call) { return call.font.height != -10; });
    ASSERT_EQ(dc.calls.size(), 2u);
    // Both columns are 10 + 20 + 30 = 60 wide and start at 40 + 40 (position and left offset).
    EXPECT_EQ(dc.calls[0].font.face, "Helvetica");
    EXPECT_EQ(dc.calls[0].x1, 40 + 10 + 40);
    EXPECT_EQ(dc.calls[1].font.face, "Courier New");
    EXPECT_EQ(dc.calls[1].x1, 40 + 10 + 40 + 60 + 60 - 20 - 10 - 30);
}

TEST(B_TabelleTest, HtmlForms)
{
    TableInReport t(3);
    FillAmounts(t);
    EXPECT_EQ(qvtest::ReportPageBody([&t](CHTML_Seite& page) { t.table->WriteHtml(page); }),
              "<table border=1 cellspacing=0><BR>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">Name</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">Betrag</div></td>\r\n"
              "<td class= \"B_TabTitel\">Anzahl</td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">Anna</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">12</div></td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">3</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">Bernd</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">7</div></td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">44</div></td>\r\n</tr>\r\n"
              "</table>\r\n");

    CString html;
    t.table->AppendPlainHtml(html);
    EXPECT_EQ(html,
              "<table><tr><th>Name</th><th><div align=\"right\"><b>Betrag</b></div></th><th>Anzahl</th></tr>"
              "<tr><td>Anna</td><td><div align=\"right\">12</div></td><td><div align=\"right\">3</div></td></tr>"
              "<tr><td>Bernd</td><td><div align=\"right\">7</div></td><td><div align=\"right\">44</div></td>"
              "</tr></table>\n");

    TableInReport hostile(1);
    hostile.AddRow({"<script>x</script>"});
    CString escaped;
    hostile.table->AppendPlainHtml(escaped);
    EXPECT_EQ(escaped, "<table><tr><td>&lt;script&gt;x&lt;/script&gt;</td></tr></table>\n");
}

TEST(B_TabelleTest, RtfAndLatexForms)
{
    TableInReport t(3);
    FillAmounts(t);
    t.table->SetRowCaptionAt(2, "Notiz {1}\nzwei");
    CString rtf;
    t.table->AppendRtf(rtf);
    EXPECT_EQ(rtf,
              "Name\\tab Betrag\\tab Anzahl\\tab \\par "
              "\\par Anna\\tab 12\\tab 3\\tab \\par "
              "Bernd\\tab 7\\tab 44\\tab \\par \\pard\\li0 Notiz \\{1\\}\\par \\pard\\li0 zwei\\par ");

    CString latex;
    t.table->AppendLatex(latex);
    EXPECT_EQ(latex,
              "\\begin{tabular}{lrl}\n"
              "{\\bfseries Name} & {\\bfseries Betrag} & {\\bfseries Anzahl} \\\\\n"
              "Anna & 12 & 3 \\\\\n"
              "Bernd & 7 & 44 \\\\\n"
              "\\end{tabular}\n");

    TableInReport hostile(1);
    hostile.AddRow({"\\input{x} 100% #1"});
    CString escaped;
    hostile.table->AppendLatex(escaped);
    EXPECT_NE(escaped.Find("\\textbackslash{}input\\{x\\} 100\\% \\#1 \\\\"), -1);
}

TEST(B_TabelleTest, PlainTextForm)
{
    TableInReport t(3);
    FillAmounts(t);
    EXPECT_EQ(t.TextLines(),
              (std::vector<CString>{"Name  Betrag Anzahl", "Anna      12      3", "Bernd      7     44"}));

    TableInReport markers(2);
    markers.AddRow({"{\\b}{\\i}fett", "a{\\i}b{\\fs12}c"});
    EXPECT_EQ(markers.TextLines(), (std::vector<CString>{"fett abc"}));

    TableInReport captions(1);
    captions.AddRow({"x"});
    captions.table->SetRowCaption("Zeile");
    EXPECT_EQ(captions.TextLines(), (std::vector<CString>{"Zeile", "x"}));
}

TEST(B_TabelleTest, PlainTextNarrowsTheWidestColumnAtOneHundred)
{
    TableInReport t(3);
    const CString wide(std::string(79, '1'));
    t.AddRow({std::string(29, 'a').c_str(), wide.c_str(), "c"});
    t.AddRow({"x", "y y y", "z"});
    const std::vector<CString> lines = t.TextLines();
    EXPECT_EQ(t.table->GetColumnChars(0), 30);
    EXPECT_EQ(t.table->GetColumnChars(1), 80 - 12);
    EXPECT_EQ(t.table->GetColumnChars(2), 2);
    ASSERT_GE(lines.size(), 2u);
    // The number is longer than its narrowed column: it starts at the column's edge, never left of the canvas
    // or inside the column before; the next column writes over its end.
    EXPECT_EQ(lines[0].Mid(0, 30), CString(std::string(29, 'a')) + " ");
    EXPECT_EQ(lines[0].Mid(30, 68), wide.Left(68));
    EXPECT_EQ(t.table->MeasureCellText(1, 1).cy, 1);

    t.table->SetColumnChars(2, 5);
    t.table->SetCellAt(2, 1, "");
    EXPECT_EQ(t.table->MeasureCellText(2, 1).cy, 0);
}
