#include <gtest/gtest.h>

#include "foundation/markup/HtmlFragments.h"

namespace
{
TEST(HtmlFragmentsTest, GetHtmlBody)
{
    struct
    {
        const char* html;
        const char* expected;
    } cases[] = {
        {"<html><body class=\"x\">\r\n  Hallo  \r\n</body></html>", "Hallo"},
        {"<HTML><BODY>Groß</BODY></HTML>", "Groß"},
        // Without body tags the whole text is cleaned.
        {" <meta a></meta><p style=\"MARGIN-RIGHT: 0px\">x</p><P>&nbsp;</P>y ", "<p>x</p>\r\ny"},
        // A missing closing tag keeps the rest instead of losing it.
        {"<body>Text ohne Ende", "Text ohne Ende"},
        // An unclosed meta element stays rather than stalling the clean-up.
        {"<body><meta charset=utf-8>Inhalt</body>", "<meta charset=utf-8>Inhalt"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetHtmlBody(c.html), c.expected) << c.html;
}

TEST(HtmlFragmentsTest, RemoveHtmlElement)
{
    struct
    {
        const char* html;
        const char* tag;
        const char* expected;
    } cases[] = {
        {"<p>a</p>", "div", "<p>a</p>"},         {"a<i>1</i>b<i x>2</i>c", "i", "abc"}, {"<I>x</I>", "i", "<I>x</I>"},
        {"a<i>1</i>b<i>open", "i", "ab<i>open"}, {"</i>a<i>b", "i", "</i>a<i>b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoveHtmlElement(c.html, c.tag), c.expected) << c.html;
}
}  // namespace
