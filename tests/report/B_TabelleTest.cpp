// Report tables: filling, cell markers, sorting, the device layout across pages and the output forms.

#include <gtest/gtest.h>

#include <utility>

#include "foundation/numbers/NumberFormat.h"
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
    // The report receives the table through AddEntry and the struct never deletes it, so the raw
    // pointer lives as long as the report.
    explicit TableInReport(int columns) : table(new CB_Tabelle(columns))
    {
        // The layout tests below compute their positions from this 600 by 1000 area; some of them
        // change it afterwards.
        report.SetMaxX(600);
        report.SetMaxY(1000);
        report.AddEntry(table);
    }
    void AddRow(std::initializer_list<const char*> cells)
    {
        // NewRow comes first because SetCell writes into the current row; columns beyond the given
        // cells stay empty.
        table->NewRow();
        int column = 0;
        for (const char* cell : cells)
            table->SetCell(column++, cell);
    }
    std::vector<CString> TextLines()
    {
        // A fresh array per call keeps lines of earlier calls out of the result.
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
    // Column 1 is listed as right-aligned, while column 2 is right-aligned only where its cells
    // are numbers, so its title stays left.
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
    // GetRowCount includes the title row, so once titles are set the marked title comes first.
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
    // Setting a title creates the title row, which counts as row 0 and stores the shown title
    // behind the bold marker.
    EXPECT_EQ(t.table->GetHasTitleRow(), 1);
    EXPECT_EQ(t.table->GetRowCount(), 1);
    EXPECT_EQ(t.table->GetCell(1, 0), "{\\b}B");
    t.AddRow({"1", "2"});
    EXPECT_EQ(t.table->GetRowCount(), 2);
    t.table->NewRow();
    // SetCellByTitle matches the first title argument, not the shown one, and ignores an unknown
    // title; SetCell ignores a column past the end.
    t.table->SetCellByTitle("a", "x");
    t.table->SetCellByTitle("fehlt", "y");
    t.table->SetCell(5, "ausserhalb");
    EXPECT_EQ(t.table->GetRowCount(), 3);
    EXPECT_EQ(t.table->FindColumn("b"), 1);
    EXPECT_EQ(t.table->FindColumn("B"), -1);
    EXPECT_EQ(t.table->GetCell(1, 2), "");
    // Reading outside the table returns an empty string instead of failing.
    EXPECT_EQ(t.table->GetCell(0, 9), "");

    t.table->AddTabRow("\"q\"\tzwei\tdrei");
    // AddTabRow splits at tabs into a new row and turns double quotes into single quotes.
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
    // Leading markers set bold (weight 900 in the parse), italic and size, and the defaults are
    // 400, 0 and 10; a brace group that is no marker stays text, and "{\b}" alone leaves an empty
    // text.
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
        // The outputs start at 0, so each case shows that the parser sets all three, defaults
        // included.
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
    // Widths count characters of the plain text: the bold marker is not counted, and each umlaut
    // counts once, not as its two bytes.
    EXPECT_EQ(t.table->GetColumnChars(0), 4);
    EXPECT_EQ(t.table->GetColumnChars(1), 3);
    EXPECT_EQ(t.table->GetAutoWidth(), 1);
    // Setting a width by hand turns the automatic width off.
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
    // Type 0 compares text, 1 numbers and 2 dates; an unreadable date leaves the order as it was,
    // an unknown type sorts nothing, and the title row stays first in each case.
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

    // Type 3 orders by the date and then by the time in the next column: the 2019 row comes first,
    // then 9:30 before 12:00, which text order would reverse.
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
    // The widths add up to 140 + 430 + 60 = 630, which is 110 over the 520 available, and only the
    // widest column gives it up: 430 - 110 = 320.
    EXPECT_EQ(t.table->GetColumnWidth(0), 140);
    EXPECT_EQ(t.table->GetColumnWidth(1), 430 - 110);  // 630 wide against 520 available
    EXPECT_EQ(t.table->GetColumnWidth(2), 60);
    // The 320 width less 40 of margins leaves 28 characters, so five of the eight four-letter
    // words fit on the first line and the row is 2 lines of 10 plus 20 of margin.
    EXPECT_EQ(t.table->GetRowHeight(0), 40);  // the narrowed column wraps into two lines

    t.report.SetMaxX(100);  // 20 available: the widest column cannot give all that is asked
    t.table->Measure(dc);
    // With 20 available the widest column would need a negative width, so it is held at 1, and the
    // row height need only not be negative.
    EXPECT_EQ(t.table->GetColumnWidth(1), 1);
    EXPECT_GE(t.table->GetRowHeight(0), 0);
}

TEST(B_TabelleTest, PageBreakRepeatsTheHeaderRows)
{
    // Rows are 30 high; the first row starts at 169, below the page frame, and the bottom limit is
    // 359 - 40 - 9 - 40 = 270: three rows fit on a page.
    TableInReport t(1);
    // A page height of 359 puts the bottom limit at 270; rows starting at 169, 199 and 229 end by
    // 259, and the next would end at 289.
    t.report.SetMaxY(359);
    t.table->SetColumnTitle(0, "k", "Kopf");
    for (int i = 1; i <= 6; ++i)
        t.AddRow({("r" + std::to_string(i)).c_str()});
    std::vector<std::vector<std::pair<CString, int>>> pages;
    for (int page = 1; page <= 3; ++page)
    {
        // A fresh recording device per page keeps each page's calls apart.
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
    // Each page repeats the title at 179 (row top 169 plus the inner margin of 10), then two data
    // rows 30 apart, so the six rows fill three pages.
    EXPECT_EQ(pages[0], (std::vector<Row>{{"Kopf", 179}, {"r1", 209}, {"r2", 239}}));
    EXPECT_EQ(pages[1], (std::vector<Row>{{"Kopf", 179}, {"r3", 209}, {"r4", 239}}));
    EXPECT_EQ(pages[2], (std::vector<Row>{{"Kopf", 179}, {"r5", 209}, {"r6", 239}}));
}

TEST(B_TabelleTest, NumbersAreDrawnRightAlignedUnlessListedLeft)
{
    TableInReport t(2);
    // Listing column 0 as left-aligned overrides the number rule there, while column 1 draws the
    // same number right-aligned in the fixed-width face.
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
    // The left-aligned text starts after the 10 inner margin at 40 + 40 + 10 = 90.
    EXPECT_EQ(dc.calls[0].x1, 40 + 10 + 40);
    EXPECT_EQ(dc.calls[1].font.face, "Courier New");
    // Column 1 ends at 80 + 60 + 60 = 200, so the right-aligned "42", two ten-unit characters,
    // starts at 200 - 30 - 20 = 150.
    EXPECT_EQ(dc.calls[1].x1, 40 + 10 + 40 + 60 + 60 - 20 - 10 - 30);
}

TEST(B_TabelleTest, HtmlForms)
{
    TableInReport t(3);
    FillAmounts(t);
    // The page HTML puts the title row in the title class and right-aligns listed columns and
    // number cells, but not the title "Anzahl", which is no number.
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
    // In this form titles become th cells, and bold appears as b tags only in the listed
    // right-aligned column.
    t.table->AppendPlainHtml(html);
    EXPECT_EQ(html,
              "<table><tr><th>Name</th><th><div align=\"right\"><b>Betrag</b></div></th><th>Anzahl</th></tr>"
              "<tr><td>Anna</td><td><div align=\"right\">12</div></td><td><div align=\"right\">3</div></td></tr>"
              "<tr><td>Bernd</td><td><div align=\"right\">7</div></td><td><div align=\"right\">44</div></td>"
              "</tr></table>\n");

    TableInReport hostile(1);
    // Cell text is escaped, so markup in a cell arrives as visible text.
    hostile.AddRow({"<script>x</script>"});
    CString escaped;
    hostile.table->AppendPlainHtml(escaped);
    EXPECT_EQ(escaped, "<table><tr><td>&lt;script&gt;x&lt;/script&gt;</td></tr></table>\n");
}

TEST(B_TabelleTest, RtfAndLatexForms)
{
    TableInReport t(3);
    FillAmounts(t);
    // The caption's braces are escaped in the RTF, and its line end starts a new paragraph.
    t.table->SetRowCaptionAt(2, "Notiz {1}\nzwei");
    CString rtf;
    t.table->AppendRtf(rtf);
    // RTF separates cells with \tab and rows with \par, and an extra empty paragraph follows the
    // title row.
    EXPECT_EQ(rtf,
              "Name\\tab Betrag\\tab Anzahl\\tab \\par "
              "\\par Anna\\tab 12\\tab 3\\tab \\par "
              "Bernd\\tab 7\\tab 44\\tab \\par \\pard\\li0 Notiz \\{1\\}\\par \\pard\\li0 zwei\\par ");

    CString latex;
    t.table->AppendLatex(latex);
    // The column spec comes from the listed alignment only, lrl, so number cells do not
    // right-align a LaTeX column.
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
    // Backslash, braces, percent and hash are escaped, so the cell text reaches the document as
    // text and not as TeX commands.
    EXPECT_NE(escaped.Find("\\textbackslash{}input\\{x\\} 100\\% \\#1 \\\\"), -1);
}

TEST(B_TabelleTest, PlainTextForm)
{
    TableInReport t(3);
    FillAmounts(t);
    // Each column is as wide as its longest plain text (5, 6 and 6) with one space between, and
    // numbers are padded on the left, so "12" ends under "Betrag".
    EXPECT_EQ(t.TextLines(),
              (std::vector<CString>{"Name  Betrag Anzahl", "Anna      12      3", "Bernd      7     44"}));

    TableInReport markers(2);
    markers.AddRow({"{\\b}{\\i}fett", "a{\\i}b{\\fs12}c"});
    // The text form drops every marker wherever it stands in the cell.
    EXPECT_EQ(markers.TextLines(), (std::vector<CString>{"fett abc"}));

    TableInReport captions(1);
    captions.AddRow({"x"});
    captions.table->SetRowCaption("Zeile");
    // The row caption takes a line of its own before its row.
    EXPECT_EQ(captions.TextLines(), (std::vector<CString>{"Zeile", "x"}));
}

TEST(B_TabelleTest, PlainTextNarrowsTheWidestColumnAtOneHundred)
{
    TableInReport t(3);
    const CString wide(std::string(79, '1'));
    // The widths come out at 30, 80 and 2 with the separating space, 112 in all, and the widest
    // column gives up the 12 over 100.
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
    // The short cell "y y y" in the narrowed column still takes one line.
    EXPECT_EQ(t.table->MeasureCellText(1, 1).cy, 1);

    t.table->SetColumnChars(2, 5);
    t.table->SetCellAt(2, 1, "");
    // An empty cell measures zero lines high, even in a widened column.
    EXPECT_EQ(t.table->MeasureCellText(2, 1).cy, 0);
}

namespace
{
// Cell texts with every marker, alone and combined, at the start, in the middle and at the end, beside brace texts
// that are no markers, an empty cell, line ends and non-ASCII text.
const char* const kMarkerCells[] = {
    "",
    "{\\b}fett",
    "{\\i}kursiv",
    "{\\b\\i}beides",
    "{\\fs14}groß",
    "{\\fs40}riesig",
    "{\\fs012}null",
    "{\\b}{\\i}{\\fs12}alle",
    "{\\b\\fs9}eins",
    "{\\fs12}{\\b}Größe",
    "{\\b}{\\b}doppelt",
    "mit{\\b}te",
    "a{\\i}b{\\fs12}c",
    "Straße {\\b\\i}süß",
    "Ende{\\b}",
    "Ende{\\fs9}",
    "{\\b}12",
    "12{\\i}",
    "{x}",
    "{xy}z",
    "{\\u}Wort",
    "{\\fs}ohne",
    "Menge {1} & <2>",
    "{\\b}Zeile\nzwei",
    "{\\i}a\r\nb",
};

// Each marker cell in a column of its own alignment and in one listed as right-aligned.
void FillMarkerCells(TableInReport& t)
{
    // Column 1 is listed as right-aligned, and column 0 right-aligns only cells it reads as
    // numbers.
    t.table->SetRightAligned("[1]");
    for (const char* cell : kMarkerCells)
        t.AddRow({cell, cell});
}
}  // namespace

// Each form reads the markers its own way: the HTML forms drop only "{\b}" and keep the rest as text, RTF takes the
// plain text, LaTeX and the text form drop every marker, and a marker counts towards right alignment in HTML but not
// in the text form. These are the bytes each form writes today.
TEST(B_TabelleTest, MarkerCellsInEveryForm)
{
    TableInReport t(2);
    FillMarkerCells(t);
    // In the page HTML each "{\b}" is removed and puts the cell in the title class, other markers
    // stay as text, and "{\b}12" in column 0 is not right-aligned.
    EXPECT_EQ(qvtest::ReportPageBody([&t](CHTML_Seite& page) { t.table->WriteHtml(page); }),
              "<table border=1 cellspacing=0><BR>\r\n"
              "<tr>\r\n<td class= \"B_TabText\"></td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\"></div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">fett</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">fett</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\i}kursiv</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\i}kursiv</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\b\\i}beides</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\b\\i}beides</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\fs14}groß</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\fs14}groß</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\fs40}riesig</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\fs40}riesig</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\fs012}null</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\fs012}null</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">{\\i}{\\fs12}alle</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">{\\i}{\\fs12}alle</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\b\\fs9}eins</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\b\\fs9}eins</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">{\\fs12}Größe</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">{\\fs12}Größe</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">doppelt</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">doppelt</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">mitte</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">mitte</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">a{\\i}b{\\fs12}c</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">a{\\i}b{\\fs12}c</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">Straße {\\b\\i}süß</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">Straße {\\b\\i}süß</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">Ende</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">Ende</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">Ende{\\fs9}</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">Ende{\\fs9}</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">12</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">12</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">12{\\i}</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">12{\\i}</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{x}</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{x}</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{xy}z</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{xy}z</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\u}Wort</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\u}Wort</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\fs}ohne</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">{\\fs}ohne</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">Menge {1} &amp; &lt;2&gt;</td>\r\n"
              "<td class= \"B_TabText\"><div align=\"right\">Menge {1} &amp; &lt;2&gt;</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabTitel\">Zeile\nzwei</td>\r\n"
              "<td class= \"B_TabTitel\"><div align=\"right\">Zeile\nzwei</div></td>\r\n</tr>\r\n"
              "<tr>\r\n<td class= \"B_TabText\">{\\i}a\r\n"
              "b</td>\r\n<td class= \"B_TabText\"><div align=\"right\">{\\i}a\r\n"
              "b</div></td>\r\n"
              "</tr>\r\n"
              "</table>\r\n");

    CString plainHtml;
    // The plain HTML form removes "{\b}" the same way but shows bold as b tags only in column 1,
    // writes umlauts and ß as named entities, and turns \r\n into <BR> while a lone \n stays.
    t.table->AppendPlainHtml(plainHtml);
    EXPECT_EQ(
        plainHtml,
        "<table><tr><td></td><td><div align=\"right\"></div></td></tr>"
        "<tr><td>fett</td><td><div align=\"right\"><b>fett</b></div></td></tr>"
        "<tr><td>{\\i}kursiv</td><td><div align=\"right\">{\\i}kursiv</div></td></tr>"
        "<tr><td>{\\b\\i}beides</td><td><div align=\"right\">{\\b\\i}beides</div></td></tr>"
        "<tr><td>{\\fs14}gro&szlig;</td><td><div align=\"right\">{\\fs14}gro&szlig;</div></td></tr>"
        "<tr><td>{\\fs40}riesig</td><td><div align=\"right\">{\\fs40}riesig</div></td></tr>"
        "<tr><td>{\\fs012}null</td><td><div align=\"right\">{\\fs012}null</div></td></tr>"
        "<tr><td>{\\i}{\\fs12}alle</td><td><div align=\"right\"><b>{\\i}{\\fs12}alle</b></div></td></tr>"
        "<tr><td>{\\b\\fs9}eins</td><td><div align=\"right\">{\\b\\fs9}eins</div></td></tr>"
        "<tr><td>{\\fs12}Gr&ouml;&szlig;e</td><td><div align=\"right\"><b>{\\fs12}Gr&ouml;&szlig;e</b></div></td></tr>"
        "<tr><td>doppelt</td><td><div align=\"right\"><b>doppelt</b></div></td></tr>"
        "<tr><td>mitte</td><td><div align=\"right\"><b>mitte</b></div></td></tr>"
        "<tr><td>a{\\i}b{\\fs12}c</td><td><div align=\"right\">a{\\i}b{\\fs12}c</div></td></tr>"
        "<tr><td>Stra&szlig;e {\\b\\i}s&uuml;&szlig;</td><td><div align=\"right\">Stra&szlig;e "
        "{\\b\\i}s&uuml;&szlig;</div></td></tr>"
        "<tr><td>Ende</td><td><div align=\"right\"><b>Ende</b></div></td></tr>"
        "<tr><td>Ende{\\fs9}</td><td><div align=\"right\">Ende{\\fs9}</div></td></tr>"
        "<tr><td>12</td><td><div align=\"right\"><b>12</b></div></td></tr>"
        "<tr><td>12{\\i}</td><td><div align=\"right\">12{\\i}</div></td></tr>"
        "<tr><td>{x}</td><td><div align=\"right\">{x}</div></td></tr>"
        "<tr><td>{xy}z</td><td><div align=\"right\">{xy}z</div></td></tr>"
        "<tr><td>{\\u}Wort</td><td><div align=\"right\">{\\u}Wort</div></td></tr>"
        "<tr><td>{\\fs}ohne</td><td><div align=\"right\">{\\fs}ohne</div></td></tr>"
        "<tr><td>Menge {1} &amp; &lt;2&gt;</td><td><div align=\"right\">Menge {1} &amp; &lt;2&gt;</div></td></tr>"
        "<tr><td>Zeile\nzwei</td><td><div align=\"right\"><b>Zeile\nzwei</b></div></td></tr>"
        "<tr><td>{\\i}a<BR>b</td><td><div align=\"right\">{\\i}a<BR>b</div></td></tr>"
        "</table>\n");

    CString rtf;
    t.table->AppendRtf(rtf);
    EXPECT_EQ(rtf,
              "\\tab \\tab \\par "
              "fett\\tab fett\\tab \\par "
              "kursiv\\tab kursiv\\tab \\par "
              "beides\\tab beides\\tab \\par "
              "gro\\u223?\\tab gro\\u223?\\tab \\par "
              "\\{\\\\fs40\\}riesig\\tab \\{\\\\fs40\\}riesig\\tab \\par "
              "\\{\\\\fs012\\}null\\tab \\{\\\\fs012\\}null\\tab \\par "
              "\\{\\\\i\\}alle\\tab \\{\\\\i\\}alle\\tab \\par "
              "\\{\\\\b\\\\fs9\\}eins\\tab \\{\\\\b\\\\fs9\\}eins\\tab \\par "
              "Gr\\u246?\\u223?e\\tab Gr\\u246?\\u223?e\\tab \\par "
              "\\{\\\\b\\}doppelt\\tab \\{\\\\b\\}doppelt\\tab \\par "
              "mitte\\tab mitte\\tab \\par "
              "abc\\tab abc\\tab \\par "
              "Stra\\u223?e s\\u252?\\u223?\\tab Stra\\u223?e s\\u252?\\u223?\\tab \\par "
              "Ende\\tab Ende\\tab \\par "
              "Ende\\tab Ende\\tab \\par "
              "12\\tab 12\\tab \\par "
              "12\\tab 12\\tab \\par "
              "\\{x\\}\\tab \\{x\\}\\tab \\par "
              "\\{xy\\}z\\tab \\{xy\\}z\\tab \\par "
              "\\{\\\\u\\}Wort\\tab \\{\\\\u\\}Wort\\tab \\par "
              "\\{\\\\fs\\}ohne\\tab \\{\\\\fs\\}ohne\\tab \\par "
              "Menge \\{1\\} & <2>\\tab Menge \\{1\\} & <2>\\tab \\par "
              "Zeile\nzwei\\tab Zeile\nzwei\\tab \\par "
              "a\r\nb\\tab a\r\nb\\tab \\par ");

    CString latex;
    // LaTeX sets a cell that lost a "{\b}" in bold, writes umlauts and ß with a quote sign,
    // escapes & and braces, and turns \n into a space and \r\n into \r and a space.
    t.table->AppendLatex(latex);
    EXPECT_EQ(
        latex,
        "\\begin{tabular}{lr}\n"
        " &  \\\\\n"
        "{\\bfseries fett} & {\\bfseries fett} \\\\\n"
        "kursiv & kursiv \\\\\n"
        "beides & beides \\\\\n"
        "gro\"s & gro\"s \\\\\n"
        "riesig & riesig \\\\\n"
        "null & null \\\\\n"
        "{\\bfseries alle} & {\\bfseries alle} \\\\\n"
        "\\{\\textbackslash{}b\\textbackslash{}fs9\\}eins & \\{\\textbackslash{}b\\textbackslash{}fs9\\}eins \\\\\n"
        "{\\bfseries Gr\"o\"se} & {\\bfseries Gr\"o\"se} \\\\\n"
        "{\\bfseries doppelt} & {\\bfseries doppelt} \\\\\n"
        "{\\bfseries mitte} & {\\bfseries mitte} \\\\\n"
        "abc & abc \\\\\n"
        "Stra\"se s\"u\"s & Stra\"se s\"u\"s \\\\\n"
        "{\\bfseries Ende} & {\\bfseries Ende} \\\\\n"
        "Ende & Ende \\\\\n"
        "{\\bfseries 12} & {\\bfseries 12} \\\\\n"
        "12 & 12 \\\\\n"
        "\\{x\\} & \\{x\\} \\\\\n"
        "\\{xy\\}z & \\{xy\\}z \\\\\n"
        "\\{\\textbackslash{}u\\}Wort & \\{\\textbackslash{}u\\}Wort \\\\\n"
        "\\{\\textbackslash{}fs\\}ohne & \\{\\textbackslash{}fs\\}ohne \\\\\n"
        "Menge \\{1\\} \\& <2> & Menge \\{1\\} \\& <2> \\\\\n"
        "{\\bfseries Zeile zwei} & {\\bfseries Zeile zwei} \\\\\n"
        "a\r b & a\r b \\\\\n"
        "\\end{tabular}\n");

    CString text;
    for (const CString& line : t.TextLines())
        text += line + "\n";
    // Each column is padded to 15 characters, the length of "Menge {1} & <2>", and unlike in HTML
    // "{\b}12" counts as a number and is right-aligned in column 0.
    EXPECT_EQ(text,
              "                               \n"
              "fett                       fett\n"
              "kursiv                   kursiv\n"
              "beides                   beides\n"
              "groß                       groß\n"
              "riesig                   riesig\n"
              "null                       null\n"
              "alle                       alle\n"
              "eins                       eins\n"
              "Größe                     Größe\n"
              "doppelt                 doppelt\n"
              "mitte                     mitte\n"
              "abc                         abc\n"
              "Straße süß           Straße süß\n"
              "Ende                       Ende\n"
              "Ende                       Ende\n"
              "             12              12\n"
              "             12              12\n"
              "{x}                         {x}\n"
              "z                             z\n"
              "Wort                       Wort\n"
              "ohne                       ohne\n"
              "Menge {1} & <2> Menge {1} & <2>\n"
              "Zeile zwei           Zeile zwei\n"
              "a\r b                       a\r b\n");
}

// The page takes font and text from the leading markers only; markers further on are drawn as text.
TEST(B_TabelleTest, MarkerCellsDrawn)
{
    TableInReport t(2);
    FillMarkerCells(t);
    // A tall page keeps every row on page 1, so a single PrintPage draws all cells.
    t.report.SetMaxY(100000);
    // A 7-point frame lets the loop below tell the frame's text apart from the cells, which are 9
    // points or more.
    t.report.SetFontSizeHeaderFooter(7);
    t.report.SetCurrentPage(1);
    t.report.SetPageCounter(1);
    qvtest::RecordingReportDC dc;
    t.report.PrintPage(dc);
    // Each drawn cell as x, text, face, weight, italic and font height; the 7-point page frame is left out.
    CString drawn;
    for (const auto& call : dc.calls)
    {
        if (call.kind == qvtest::RecordingReportDC::Call::Text && call.font.height != -7)
            drawn += IntToStr(call.x1) + "|" + call.text + "|" + call.font.face + "|" + IntToStr(call.font.weight) +
                     "|" + IntToStr(call.font.italic ? 1 : 0) + "|" + IntToStr(call.font.height) + "\n";
    }
    // Bold is drawn at weight 700, only leading markers set the font ("{\fs012}" gives height
    // -12), and column 0's empty cell draws nothing; texts in column 1 end at 450, as "fett" at
    // 410 plus four ten-unit characters shows.
    EXPECT_EQ(drawn,
              "450||Helvetica|400|0|-10\n"
              "90|fett|Helvetica|700|0|-10\n"
              "410|fett|Helvetica|700|0|-10\n"
              "90|kursiv|Helvetica|400|1|-10\n"
              "390|kursiv|Helvetica|400|1|-10\n"
              "90|beides|Helvetica|700|1|-10\n"
              "390|beides|Helvetica|700|1|-10\n"
              "90|groß|Helvetica|400|0|-14\n"
              "410|groß|Helvetica|400|0|-14\n"
              "90|riesig|Helvetica|400|0|-40\n"
              "390|riesig|Helvetica|400|0|-40\n"
              "90|null|Helvetica|400|0|-12\n"
              "410|null|Helvetica|400|0|-12\n"
              "90|alle|Helvetica|700|1|-12\n"
              "410|alle|Helvetica|700|1|-12\n"
              "90|eins|Helvetica|700|0|-9\n"
              "410|eins|Helvetica|700|0|-9\n"
              "90|Größe|Helvetica|700|0|-12\n"
              "400|Größe|Helvetica|700|0|-12\n"
              "90|doppelt|Helvetica|700|0|-10\n"
              "380|doppelt|Helvetica|700|0|-10\n"
              "90|mit{\\b}te|Helvetica|400|0|-10\n"
              "360|mit{\\b}te|Helvetica|400|0|-10\n"
              "90|a{\\i}b{\\fs12}c|Helvetica|400|0|-10\n"
              "310|a{\\i}b{\\fs12}c|Helvetica|400|0|-10\n"
              "90|Straße {\\b\\i}süß|Helvetica|400|0|-10\n"
              "290|Straße {\\b\\i}süß|Helvetica|400|0|-10\n"
              "90|Ende{\\b}|Helvetica|400|0|-10\n"
              "370|Ende{\\b}|Helvetica|400|0|-10\n"
              "90|Ende{\\fs9}|Helvetica|400|0|-10\n"
              "350|Ende{\\fs9}|Helvetica|400|0|-10\n"
              "230|12|Courier New|700|0|-10\n"
              "430|12|Courier New|700|0|-10\n"
              "90|12{\\i}|Helvetica|400|0|-10\n"
              "390|12{\\i}|Helvetica|400|0|-10\n"
              "90|{x}|Helvetica|400|0|-10\n"
              "420|{x}|Helvetica|400|0|-10\n"
              "90|z|Helvetica|400|0|-10\n"
              "440|z|Helvetica|400|0|-10\n"
              "90|Wort|Helvetica|400|0|-10\n"
              "410|Wort|Helvetica|400|0|-10\n"
              "90|ohne|Helvetica|400|0|-10\n"
              "410|ohne|Helvetica|400|0|-10\n"
              "90|Menge {1} & <2>|Helvetica|400|0|-10\n"
              "300|Menge {1} & <2>|Helvetica|400|0|-10\n"
              "90|Zeile zwei|Helvetica|700|0|-10\n"
              "350|Zeile zwei|Helvetica|700|0|-10\n"
              "90|a\r b|Helvetica|400|1|-10\n"
              "410|a\r b|Helvetica|400|1|-10\n");
}

// The plain text reads the markers once, left to right, as the other forms do: taking one out leaves what stood
// around it, even where that now reads like a marker.
TEST(B_TabelleTest, PlainTextReadsTheMarkersOnce)
{
    // Markers are taken out in one pass, so the text left behind is not read again:
    // "{\fs{\fs9}12}" loses "{\fs9}" and keeps "{\fs12}".
    const std::pair<const char*, const char*> cases[] = {
        {"{{\\b}\\i}x", "{\\i}x"},
        {"{\\b}{\\fs{\\fs9}12}x", "{\\fs12}x"},
    };
    TableInReport t(1);
    for (const auto& [cell, plain] : cases)
    {
        SCOPED_TRACE(cell);
        t.table->SetCellAt(0, 0, cell);
        EXPECT_EQ(t.table->GetCellPlainText(0, 0), plain);
    }
}
