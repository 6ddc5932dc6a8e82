// The text entries of a report: their output forms, the LaTeX conversion and the word-wrapping layout on a page.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "report/Bericht.h"
#include "report/Bericht_Fetttext.h"
#include "report/Bericht_Kleiner_Text.h"
#include "report/Bericht_Text.h"
#include "report/Bericht_Ueberschrift.h"
#include "report/Bericht_Ueberschrift2.h"
#include "report/HTML_Seite.h"
#include "report/ReportTestPage.h"
#include "support/RecordingReportDC.h"
#include "support/TestSupport.h"

namespace
{
using EntryFactory = std::function<CBericht_Textdef*()>;

// One row of expected output for each entry kind: the HTML page body, the plain HTML, the RTF and
// the LaTeX strings, and the plain-text lines that a report entry holding the single word "Wort"
// should produce.
struct KindForms
{
    const char* name;
    EntryFactory make;
    const char* html;
    const char* plainHtml;
    const char* rtf;
    const char* latex;
    std::vector<const char*> lines;
};

// The body of a page after the entry wrote itself, without the head and the closing lines.
CString EntryPageBody(CBerichteintrag& entry)
{
    // The lambda captures the entry by reference, which holds because ReportPageBody calls it
    // before this function returns.
    return qvtest::ReportPageBody([&entry](CHTML_Seite& page) { entry.WriteHtml(page); });
}

// Sets the report before the text and hands the raw pointer to a unique_ptr. Each caller declares
// the report before this result, so the entry, which points at the report, is destroyed first.
std::unique_ptr<CBericht_Textdef> AddTo(CBericht& report, CBericht_Textdef* entry, const CString& text)
{
    entry->SetReport(&report);
    entry->SetText(text);
    return std::unique_ptr<CBericht_Textdef>(entry);
}
}  // namespace

// Across the kinds, the plain text forms end in three <BR> tags and the headings in two. The
// heading kinds also add an underline line to their text lines, as long as the word: "====" for
// the first level and "----" for the second.
TEST(BerichtEintragTest, EveryKindWritesItsForms)
{
    const KindForms kinds[] = {
        {"Text",
         [] { return new CBericht_Text; },
         "Wort<BR><BR><BR>\r\n",
         "<p>Wort</p>\n",
         "\\pard\\li0 Wort\\par ",
         "Wort\\par\n ",
         {"Wort"}},
        {"Fetttext",
         [] { return new CBericht_Fetttext; },
         "<B>Wort</B><BR><BR><BR>\r\n",
         "<p><font size=-2>Wort</font></p>\n",
         "\\pard\\li0 Wort\\par ",
         "{\\bfseries{}Wort}\\par\n ",
         {"Wort"}},
        {"Kleiner_Text",
         [] { return new CBericht_Kleiner_Text; },
         "<font size=-2>Wort</font><BR><BR><BR>\r\n",
         "<p>Wort</p>\n",
         "\\pard\\f0\\fs16 \\li0 Wort\\b0\\fs20\\par ",
         "{\\small{}Wort}\\par\n ",
         {"Wort"}},
        {"Ueberschrift",
         [] { return new CBericht_Ueberschrift; },
         "<H1>Wort</H1><BR><BR>\r\n",
         "<p>Wort</p>\n",
         "\\pard\\b\\f0\\fs28 \\li0 Wort\\b0\\fs20\\par ",
         "\\section{Wort}\n\n ",
         {"Wort", "===="}},
        {"Ueberschrift2",
         [] { return new CBericht_Ueberschrift2; },
         "<H2>Wort</H2><BR><BR>\r\n",
         "<h2>Wort</h2>\n",
         "\\pard\\b\\f0\\fs26 \\li0 Wort\\b0\\fs20\\par ",
         "\\subsection{Wort}\n\n ",
         {"Wort", "----"}},
    };
    for (const KindForms& kind : kinds)
    {
        // Failures name the kind, so one loop can cover all five rows.
        SCOPED_TRACE(kind.name);
        CBericht report;
        auto entry = AddTo(report, kind.make(), "Wort");
        EXPECT_EQ(EntryPageBody(*entry), kind.html);
        CString plainHtml;
        entry->AppendPlainHtml(plainHtml);
        EXPECT_EQ(plainHtml, kind.plainHtml);
        CString rtf;
        entry->AppendRtf(rtf);
        EXPECT_EQ(rtf, kind.rtf);
        CString latex;
        entry->AppendLatex(latex);
        EXPECT_EQ(latex, kind.latex);
        CStringArray lines;
        entry->AppendTextLines(lines, 0);
        // Both sides are compared as vectors of CString so that a failure prints both lists in
        // full.
        EXPECT_EQ(std::vector<CString>(lines.begin(), lines.end()),
                  std::vector<CString>(kind.lines.begin(), kind.lines.end()));
    }
}

// The expected heights are the negative point sizes from the table. Two prefixes in a row give 9,
// not the base 10, so a following prefix does not undo an earlier one.
TEST(BerichtEintragTest, SizePrefixScalesTheFontAndIsNotPrinted)
{
    struct Case
    {
        const char* text;
        int points;  // the base size is 10
        const char* drawn;
    };
    const Case cases[] = {{"(Size+2)Wort", 14, "Wort"},
                          {"(Size-3)Wort", 7, "Wort"},
                          {"(Size+1)(Size-1)Wort", 9, "Wort"},
                          {"Wort", 10, "Wort"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CBericht report;
        // A page with room far below position 300 (the bottom limit for MaxY 1000 is 880), so the
        // text is drawn on the current page.
        report.SetMaxY(1000);
        report.SetCurrentPage(1);
        report.SetPageCounter(1);
        report.SetPositionY(300);
        auto entry = AddTo(report, new CBericht_Text, c.text);
        qvtest::RecordingReportDC dc;
        entry->Draw(dc);
        // ASSERT rather than EXPECT, so that calls[0] is not read when the text count is wrong.
        ASSERT_EQ(dc.Texts().size(), 1u);
        EXPECT_EQ(dc.calls[0].text, c.drawn);
        EXPECT_EQ(dc.calls[0].font.height, -c.points);
        EXPECT_EQ(dc.calls[0].font.face, "Helvetica");
    }
    // Outside drawing, the prefix behaves differently: RTF drops it, while LaTeX keeps it as plain
    // text.
    CBericht report;
    auto entry = AddTo(report, new CBericht_Text, "(Size+2)Wort");
    CString rtf;
    CString latex;
    entry->AppendRtf(rtf);
    entry->AppendLatex(latex);
    EXPECT_EQ(rtf, "\\pard\\li0 Wort\\par ");
    EXPECT_EQ(latex, "(Size+2)Wort\\par\n ");
}

// HTML escapes the script tags and the ampersand but lets <b> through. LaTeX escapes the
// backslash, braces, & and $ and turns <b> into \bfseries. RTF doubles the backslash and escapes
// the braces.
TEST(BerichtEintragTest, DataNeverBecomesMarkup)
{
    CBericht report;
    auto entry = AddTo(report, new CBericht_Fetttext, "<script>alert(1)</script> \\input{x} & $5 <b>fett</b>");
    const CString html = EntryPageBody(*entry);
    EXPECT_EQ(html.Find("<script>"), -1);
    EXPECT_NE(html.Find("&lt;script&gt;alert(1)&lt;/script&gt;"), -1);
    EXPECT_NE(html.Find("&amp; $5 <b>fett</b>"), -1);

    CString latex;
    entry->AppendLatex(latex);
    EXPECT_EQ(latex.Find("\\input{x}"), -1);
    EXPECT_NE(latex.Find("\\textbackslash{}input\\{x\\} \\& \\$5 {\\bfseries{}fett}"), -1);

    CString rtf;
    entry->AppendRtf(rtf);
    EXPECT_NE(rtf.Find("\\\\input\\{x\\}"), -1);

    // A heading with a style class is written as a div, not as an H1. Quotes and angle brackets
    // are escaped both in the class attribute and in the text.
    auto styled = AddTo(report, new CBericht_Ueberschrift, "a\"b");
    styled->SetStyleClass("x\"><script>");
    EXPECT_EQ(EntryPageBody(*styled), "<div class=\"x&quot;&gt;&lt;script&gt;\">a&quot;b</div>");

    auto umlaut = AddTo(report, new CBericht_Text, "Grüße €");
    CString umlautRtf;
    umlaut->AppendRtf(umlautRtf);
    EXPECT_EQ(umlautRtf, "\\pard\\li0 Gr\\u252?\\u223?e \\u8364?\\par ");
}

// With a style class, a plain text ends in a single <BR>. The open flag puts the div start before
// it and the close flag puts </div> after it, so consecutive entries can share one division.
TEST(BerichtEintragTest, TextsOfOneClassShareADivision)
{
    struct Case
    {
        int opens;
        int closes;
        const char* body;
    };
    const Case cases[] = {{1, 1, "<div class=\"k\">a<BR></div>"},
                          {0, 1, "a<BR></div>"},
                          {1, 0, "<div class=\"k\">a<BR>"},
                          {0, 0, "a<BR>"}};
    for (const Case& c : cases)
    {
        CBericht report;
        auto entry = AddTo(report, new CBericht_Text, "a");
        entry->SetStyleClass("k");
        entry->SetOpensDiv(c.opens);
        entry->SetClosesDiv(c.closes);
        EXPECT_EQ(EntryPageBody(*entry), c.body);
    }
}

// ReplacePairs replaces occurrences alternately with the opening and closing string. A last
// occurrence without a partner gets the fourth string: in "a\"b\"c\"d" the third quote becomes
// "!".
TEST(BerichtEintragTest, LatexConversion)
{
    CBerichteintrag entry;
    struct Pairs
    {
        const char* text;
        const char* expected;
    };
    const Pairs pairs[] = {{"a\"b\"c\"d", "a<b>c!d"}, {"\"\"", "<>"}, {"kein", "kein"}, {"", ""}};
    for (const Pairs& p : pairs)
    {
        CString text = p.text;
        entry.ReplacePairs(text, "\"", "<", ">", "!");
        EXPECT_EQ(text, p.expected);
    }

    // Umlauts become \"o, and ß becomes \"s. # is escaped, while ^^ is kept. <b> leaves two blanks
    // before the group where the source had one, and "..." becomes \ldots{}.
    const Pairs escapes[] = {
        {"Größe #1 ^^ <b>x</b> <i>y</i>...", "Gr\"o\"se \\#1 ^^  {\\bfseries{}x} {\\it{}y}\\ldots{}"},
        {"\"zitiert\" und 'einfach' und ' allein", "\\enquote{zitiert} und \\enquote*{einfach} und \" allein"},
    };
    for (const Pairs& p : escapes)
    {
        CString text = p.text;
        entry.EscapeLatex(text);
        EXPECT_EQ(text, p.expected);
    }

    // Lines that start with the marker lose it and become items of the named environment. The
    // output uses CRLF line ends, and a list at the very end closes without a trailing line break.
    const Pairs lists[] = {
        {"plain\n*eins\n*zwei\nende",
         "plain\r\n\\begin{itemize}\r\n  {\\item eins}\r\n  {\\item zwei}\r\n"
         "\\end{itemize}\r\nende"},
        {"a\n*b", "a\r\n\\begin{itemize}\r\n  {\\item b}\r\n\\end{itemize}"},
        // One line: an item is a list of its own; otherwise only a trailing CR goes.
        {"*b", "\\begin{itemize}\r\n  {\\item b}\r\n\\end{itemize}"},
        {"a*b\r", "a*b"},
        {"", ""},
    };
    for (const Pairs& p : lists)
    {
        CString text = p.text;
        entry.MakeLatexList(text, "*", "itemize");
        EXPECT_EQ(text, p.expected);
    }

    // ToLatex turns lines that start with "#" into an enumerate environment.
    CString numbered = "#eins\n#zwei";
    entry.ToLatex(numbered);
    EXPECT_EQ(numbered, "\\begin{enumerate}\r\n  {\\item eins}\r\n  {\\item zwei}\r\n\\end{enumerate}");
}

TEST(BerichtEintragTest, PlainTextLinesAreIndentedAndBroken)
{
    CBericht report;
    // The report indent of 2 and the entry's 2 computed below give four leading blanks on every
    // line.
    report.SetLeftIndent(2);
    // The 79-character word ends up alone on the first line and " y z" moves to the second. The
    // line break starts a third line, whose quotes stay unchanged in plain text.
    auto entry = AddTo(report, new CBericht_Text, CString('x', 79) + " y z\n\"zweite\"");
    entry->SetIndent(45);  // (45 - 20) / 20 + 1 = 2 more blanks
    CStringArray lines;
    entry->AppendTextLines(lines, 0);
    ASSERT_EQ(lines.GetSize(), 3);
    EXPECT_EQ(lines[0], "    " + CString('x', 79));
    EXPECT_EQ(lines[1], "    y z");
    EXPECT_EQ(lines[2], "    \"zweite\"");
}

TEST(BerichtEintragTest, WordsWrapWithinTheRightBorder)
{
    // Characters are 10 units wide and a 10-point line 10 units high; the words start at 40 + 5 and must end
    // by 200 - 40 = 160.
    struct Case
    {
        // Each expected position is the x1, y1 of one recorded text call, in drawing order.
        const char* text;
        std::vector<std::pair<int, int>> positions;
        int endY;
    };
    const Case cases[] = {
        {"aaaa bbbb cccc", {{45, 300}, {95, 300}, {45, 310}}, 340},
        {"aaaa  bbbb", {{45, 300}, {95, 300}}, 330},
        {" aaaa", {{55, 300}}, 330},
        {"xxxxxxxxxxxxxxxxxxxx", {{45, 310}}, 340},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        CBericht report;
        report.SetMaxX(200);
        report.SetMaxY(1000);
        report.SetCurrentPage(1);
        report.SetPageCounter(1);
        report.SetPositionX(40);
        report.SetPositionY(300);
        auto entry = AddTo(report, new CBericht_Text, c.text);
        qvtest::RecordingReportDC dc;
        entry->Draw(dc);
        std::vector<std::pair<int, int>> positions;
        for (const auto& call : dc.calls)
            positions.emplace_back(call.x1, call.y1);
        EXPECT_EQ(positions, c.positions);
        EXPECT_EQ(report.GetPositionY(), c.endY);
    }
}

TEST(BerichtEintragTest, HeadingMovesToTheNextPageWhenItsLinesDoNotFit)
{
    // A heading keeps space after (20) and three 13-unit lines together: 59 units below the position.
    for (int startY : {821, 822})
    {
        // With startY 821 the block ends at 821 + 59 = 880, exactly the limit, and is drawn. With
        // 822 it ends at 881, so the page counter moves to 2 and nothing is drawn on this page.
        CBericht report;
        report.SetMaxY(1000);  // bottom limit 880
        report.SetCurrentPage(1);
        report.SetPageCounter(1);
        report.SetPositionY(startY);
        auto entry = AddTo(report, new CBericht_Ueberschrift, "Titel");
        qvtest::RecordingReportDC dc;
        entry->Draw(dc);
        EXPECT_EQ(report.GetPageCounter(), startY == 821 ? 1 : 2);
        EXPECT_EQ(dc.Texts().size(), startY == 821 ? 1u : 0u);
    }
}

// The position is given as 2.54 and 1.27, which the expected output maps to 72 and 36 units: one
// inch and half an inch at 72 units per inch.
TEST(BerichtEintragTest, PositionedTextMovesTheReportPosition)
{
    CBericht report;
    report.SetMaxX(1000);
    report.SetMaxY(1000);
    report.AddTextAt("hier", 2.54, 1.27, 0, 0, 20);
    report.SetCurrentPage(1);
    report.SetPageCounter(1);
    qvtest::RecordingReportDC dc;
    report.GetEntry(0)->Draw(dc);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].x1, 72);
    EXPECT_EQ(dc.calls[0].y1, 36);
}

// Without an attribute context the font height rule yields 0 (see PointSizeRule). The expectations
// require that drawing neither selects a new font nor leaves a changed one behind.
TEST(BerichtEintragTest, NoAttributeContextLeavesTheFontAlone)
{
    CBericht report;
    report.SetMaxY(1000);
    report.SetPositionY(300);
    report.SetCurrentPage(1);
    report.SetPageCounter(1);
    auto entry = AddTo(report, new CBericht_Fetttext, "Wort");
    qvtest::RecordingReportDC dc;
    dc.attributeContext = false;
    const CFontSpec before = dc.GetCurrentFont();
    entry->Draw(dc);
    ASSERT_EQ(dc.calls.size(), 1u);
    EXPECT_EQ(dc.calls[0].font, before);
    EXPECT_EQ(dc.GetCurrentFont(), before);
}
