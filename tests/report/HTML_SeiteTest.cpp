// The HTML page writer of reports: its head and style sheet, its writes and the style rules.

#include <gtest/gtest.h>

#include "platform/File.h"
#include "report/B_Tabelle.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportTestPage.h"
#include "report/Style.h"
#include "support/TestSupport.h"

namespace
{
// The expected pages are built from these fixed pieces; pageEnd is what closes a page whose body
// got nothing, so a change to how a page is framed must be made here as well.
const char* const pageHeadStart = "<html>\r\n<head>\r\n";
const char* const pageMeta =
    "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">\r\n"
    "<meta name=\"GENERATOR\" content=\"KESTO\">\r\n<title>KESTO</title>\r\n";
const char* const pageEnd = "<body>\r\n</body><BR>\r\n</html><BR>\r\n";

// The page goes out of scope before the file is read back, so whatever its destruction writes is
// part of the result; the link defaults to empty.
std::string WrittenPage(const std::function<void(CHTML_Seite&)>& write, const CString& link = CString())
{
    return qvtest::WrittenReportPage(write, link);
}

// The size check keeps compare's start offset from going below zero when the text is shorter than
// the ending.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}
}  // namespace

TEST(HTML_SeiteTest, PageWithoutWritesIsComplete)
{
    const std::string page = WrittenPage([](CHTML_Seite&) {});
    // rfind from position 0 can only match at the very start, so this checks that the page begins
    // with the head, the meta lines and the opening of the built-in style block.
    EXPECT_EQ(page.rfind(std::string(pageHeadStart) + pageMeta + "<style type=\"text/css\">\nbody {", 0), 0u);
    EXPECT_NE(page.find("hr.iis { color: black }\n</style>\n</head>\r\n<body>\r\n"), std::string::npos);
    EXPECT_TRUE(EndsWith(page, pageEnd));
}

// With a link the page refers to the style sheet and leaves out the built-in one; added rules then
// get a style block of their own, with \r\n line ends and font-size in pt. Without a link an added
// rule is not written at all.
TEST(HTML_SeiteTest, StyleSheetFollowsTheLink)
{
    CStyle rule;
    rule.className = "k";
    rule.color = "red";
    rule.fontSize = "12";
    struct Case
    {
        const char* name;
        const char* link;
        bool withRule;
        std::string head;  // what stands between the generator lines and "</head>"
    };
    const Case cases[] = {
        {"link and rule", "s.css", true,
         "<style type=\"text/css\">\r\n.k{\r\n  color:red;\r\n  font-size: 12pt;\r\n}\r\n</style>\r\n"},
        {"link without rule", "s.css", false, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string page = WrittenPage(
            [&](CHTML_Seite& p)
            {
                if (c.withRule)
                    p.AddStyle(&rule);
            },
            c.link);
        // The link line, led by a space, stands before the meta lines; pageEnd follows the head at
        // once, so the body stays empty.
        const std::string expected = std::string(pageHeadStart) +
                                     " <link rel=\"stylesheet\" type=\"text/css\" href=\"s.css\">\r\n" + pageMeta +
                                     c.head + "</head>\r\n" + pageEnd;
        EXPECT_EQ(page, expected);
    }
    const std::string builtIn = WrittenPage([&](CHTML_Seite& p) { p.AddStyle(&rule); });
    EXPECT_EQ(builtIn.find(".k{"), std::string::npos);
}

TEST(HTML_SeiteTest, WritesAndTheirEscaping)
{
    struct Case
    {
        const char* name;
        std::function<void(CHTML_Seite&)> write;
        const char* body;
    };
    // WriteText turns umlauts into entities and \r\n into <BR>, lets its markup through and ends
    // with <BR>\r\n; headings, elements and cells escape & < >, though the heading keeps its <i>
    // tags; a cell ends with a lone \n; CloseTag on an empty stack writes nothing.
    const Case cases[] = {
        {"text", [](CHTML_Seite& p) { p.WriteText("Grüße\r\n<B>x</B>"); }, "Gr&uuml;&szlig;e<BR><B>x</B><BR>\r\n"},
        {"raw", [](CHTML_Seite& p) { p.WriteRaw("<td>"); }, "<td>"},
        {"close on empty stack", [](CHTML_Seite& p) { p.CloseTag(); }, ""},
        {"open and close",
         [](CHTML_Seite& p)
         {
             // CloseTag closes the latest open tag, so p closes before div, and each closing tag
             // is followed by \r\n.
             p.OpenTag("div", "class=\"a\"");
             p.OpenTag("p");
             p.CloseTag();
             p.CloseTag();
         },
         "<div class=\"a\"><p></p>\r\n</div>\r\n"},
        {"heading", [](CHTML_Seite& p) { p.WriteHeading("<i>a</i> & <x>", 2); },
         "<H2><i>a</i> &amp; &lt;x&gt;</H2>\r\n"},
        {"element", [](CHTML_Seite& p) { p.WriteElement("ä<script>", "p", "class=\"c\""); },
         "<p class=\"c\">&auml;&lt;script&gt;</p>\r\n"},
        {"inline element", [](CHTML_Seite& p) { p.WriteInlineElement("a", "span"); }, "<span>a</span>"},
        {"cell", [](CHTML_Seite& p) { p.WriteCell("<x>", "align=right"); }, "<td align=right >&lt;x&gt;</td>\n"},
        {"rule", [](CHTML_Seite& p) { p.WriteHorizontalRule(); }, "<HR><BR>\r\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string page = WrittenPage(
            [&](CHTML_Seite& p)
            {
                p.WriteHead();
                c.write(p);
            });
        // 8 is the length of "<body>\r\n"; WriteHead was called first, so the writes follow it.
        const std::size_t start = page.find("<body>\r\n") + 8;
        const std::size_t end = page.rfind("</body>");
        EXPECT_EQ(page.substr(start, end - start), c.body);
    }
}

// WriteRule writes the block even with no property set, lists properties in its own order whatever
// order they were set in, gives bare numbers px, and writes ; } < > as CSS hex escapes with a
// trailing space, so a value cannot end the rule or the style element.
TEST(HTML_SeiteTest, StyleRules)
{
    struct Case
    {
        const char* name;
        std::function<void(CStyle&)> set;
        const char* rule;
    };
    const Case cases[] = {
        {"class and colour", [](CStyle& s) { s.color = "#FF0000"; }, ".k{\n  color:#FF0000;\n}\n"},
        {"empty", [](CStyle&) {}, ".k{\n}\n"},
        {"order and units",
         [](CStyle& s)
         {
             s.lineHeight = "3";
             s.borderTop = "1";
             s.margin = "2";
         },
         ".k{\n  margin:2px;\n  border-top:1px black;\n  line-height:3px;\n}\n"},
        {"value that would break out", [](CStyle& s) { s.color = "red;}</style><script>"; },
         ".k{\n  color:red\\3b \\7d \\3c /style\\3e \\3c script\\3e ;\n}\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CStyle style;
        style.className = "k";
        c.set(style);
        // Starting from alt and expecting exactly the rule shows that WriteRule replaces the
        // target's content rather than appending to it.
        CString rule = "alt";
        style.WriteRule(rule);
        EXPECT_EQ(rule, c.rule);
    }
}

TEST(HTML_SeiteTest, ReportCopiesItsRulesIntoThePage)
{
    CStyle rule;
    rule.className = "r";
    rule.fontWeight = "bold";
    CBericht report;
    report.AddStyle(&rule);
    report.AddText("x", 0, 5, 20);
    const std::string page = WrittenPage([&](CHTML_Seite& p) { report.WriteHtml(p); }, "s.css");
    EXPECT_NE(page.find(".r{\r\n  font-weight:bold;\r\n}\r\n"), std::string::npos);
    EXPECT_NE(page.find("x<BR><BR><BR>\r\n"), std::string::npos);
}

// Control bytes, an invalid byte and a cut-off sequence go in through a rule's class and colour,
// texts, a heading, a table cell, the link and the page's own writes; each result must be valid
// UTF-8 with no control byte but tab, CR and LF.
TEST(HTML_SeiteTest, DataReachesThePageWithoutControlCharactersOrInvalidBytes)
{
    // Controls of every kind, an invalid byte and a cut-off sequence, as a file read with the wrong code page gives.
    const CString data(
        "A\x01"
        "B\x1B\x7F\tC\r\nD\xFF"
        "E\xE2\x82"
        "F");
    CStyle rule;
    rule.className = data;
    rule.color = data;
    auto fillReport = [&](CBericht& report)
    {
        report.AddStyle(&rule);
        report.AddText(data, 0, 5, 20);
        report.AddStyledText(data, data);
        report.AddHeading(data);
        auto* table = new CB_Tabelle(1);
        report.AddEntry(table);
        table->NewRow();
        table->SetCell(0, data);
    };
    struct Case
    {
        const char* name;
        std::function<std::string()> write;
    };
    const Case cases[] = {
        {"report page",
         [&]
         {
             CBericht report;
             fillReport(report);
             return WrittenPage([&](CHTML_Seite& p) { report.WriteHtml(p); }, data);
         }},
        {"report as plain HTML",
         [&]
         {
             CBericht report;
             fillReport(report);
             CString html;
             report.AppendPlainHtml(html);
             return html.str();
         }},
        {"page writes",
         [&]
         {
             return WrittenPage(
                 [&](CHTML_Seite& p)
                 {
                     p.WriteHeading(data, 1);
                     p.WriteElement(data, "p");
                     p.WriteCell(data);
                 });
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string page = c.write();
        EXPECT_TRUE(IsValidUtf8(page)) << page;
        // The cast to unsigned char keeps bytes from 0x80 up, which are negative as char, from
        // counting as control characters.
        for (char byte : page)
            EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 && byte != '\t' && byte != '\r' && byte != '\n')
                << "control character " << static_cast<int>(byte) << " in " << page;
        // AB\x7F shows that 0x01 and ESC are dropped while DEL stays.
        EXPECT_NE(page.find("AB\x7F"), std::string::npos) << page;
        // The lone 0xFF gives one replacement character, and each byte of the cut-off sequence
        // gives one of its own.
        EXPECT_NE(page.find("D\uFFFD"
                            "E\uFFFD\uFFFD"
                            "F"),
                  std::string::npos)
            << page;
    }
}

// The constructor throws CFileException for a missing folder or a path that is a directory; an
// existing file keeps its content until Close puts the new page in its place.
TEST(HTML_SeiteTest, FileThatCannotBeCreatedThrows)
{
    qvtest::TempDir dir;
    EXPECT_THROW(CHTML_Seite(qvtest::PathString(dir / "fehlt" / "seite.html"), ""), CFileException);
    std::filesystem::create_directory(dir / "ordner.html");
    EXPECT_THROW(CHTML_Seite(qvtest::PathString(dir / "ordner.html"), ""), CFileException);

    // Until the page is closed the old file stays as it was.
    qvtest::WriteFile(dir / "alt.html", "alt");
    CHTML_Seite page(qvtest::PathString(dir / "alt.html"), "");
    page.WriteText("neu");
    EXPECT_EQ(qvtest::ReadFile(dir / "alt.html"), "alt");
    page.Close();
    EXPECT_NE(qvtest::ReadFile(dir / "alt.html").find("neu<BR>"), std::string::npos);
}
