/*
 * Tests CHtmlArea and CHTMLString, which build HTML text by appending to a string. CHtmlArea
 * writes an opening tag into a target string given by pointer. CHTMLString appends tags,
 * definition-list entries and elements to itself, can build an element's text without appending
 * it, and writes itself into a template file in place of the #content# marker.
 */
#include <gtest/gtest.h>

#include "foundation/markup/HTMLString.h"
#include "foundation/markup/HtmlArea.h"
#include "support/TestSupport.h"

namespace
{
TEST(HTMLStringTest, HtmlAreaOpensTheElementOnly)
{
    CString target = "x";
    {
        // Constructing the area appends the opening tag at once, and leaving the block adds no
        // closing tag, as the final check shows.
        CHtmlArea area(&target, "div", "");
        EXPECT_EQ(target, "x<div>");
        CHtmlArea withAttributes(&target, "p", "class=\"a\"");
        EXPECT_EQ(withAttributes.GetTag(), "p");
        EXPECT_EQ(withAttributes.GetTarget(), &target);
    }
    EXPECT_EQ(target, "x<div><p class=\"a\">");
}

TEST(HTMLStringTest, BuildsElementsAndDefinitions)
{
    CHTMLString html;
    html.OpenTag("dl", "id=1");
    html.AddDefinition("Name", "Müller");
    html.AddDefinitionInt("Anzahl", -3);
    html.AddDefinitionFlag("Aktiv", TRUE, "nein", "ja");
    html.AddDefinitionFlag("Gesperrt", FALSE, "nein", "ja");
    // An invalid date is written as a placeholder of question marks rather than a formatted date.
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    html.AddDefinitionDate("Datum", invalid);
    html.CloseTag("dl");
    // AddElement passes its content through unescaped, unlike Element below, which turns line
    // breaks into <BR> and umlauts into entities but keeps quotes.
    html.AddElement("p", "<b>roh</b>");
    EXPECT_EQ(html,
              "<dl id=1><dt>Name</dt><dd>Müller</dd>\n"
              "<dt>Anzahl</dt><dd>-3</dd>\n"
              "<dt>Aktiv</dt><dd>ja</dd>\n"
              "<dt>Gesperrt</dt><dd>nein</dd>\n"
              "<dt>Datum</dt><dd>??.??.????"
              "</dd>\n"
              "</dl>\n"
              "<p><b>roh</b></p>\n");

    const CString before = html;
    EXPECT_EQ(html.Element("p", "a\r\nb"), "<p>a<BR>b</p>");
    EXPECT_EQ(html.Element("td", "Größe \"x\"", "a=1"), "<td a=1>Gr&ouml;&szlig;e \"x\"</td>");
    EXPECT_EQ(html, before) << "Element appends nothing";
}

TEST(HTMLStringTest, ApplyTemplate)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "t.html", "<html>\n#content#\n</html>\n");
    CHTMLString html;
    html.AddElement("p", "ä");
    ASSERT_TRUE(html.ApplyTemplate((dir / "t.html").string(), (dir / "out.html").string()));
    // The template's line feeds come back as CR LF, and the content's own trailing newline plus
    // the template's one give an empty line before </html>.
    EXPECT_EQ(qvtest::ReadFile(dir / "out.html"), "<html>\r\n<p>ä</p>\r\n\r\n</html>\r\n");

    // A missing template or an output path inside a missing directory both make ApplyTemplate
    // return false.
    EXPECT_FALSE(html.ApplyTemplate((dir / "missing.html").string(), (dir / "out2.html").string()));
    EXPECT_FALSE(html.ApplyTemplate((dir / "t.html").string(), (dir / "no" / "out.html").string()));
}
}  // namespace
