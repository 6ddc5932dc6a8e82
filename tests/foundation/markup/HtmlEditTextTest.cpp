/*
 * Checks that TidyEditedHtml lowercases tags, maps STRONG and EM to b and i, turns umlauts into
 * entities, drops list attributes and the leading byte-order mark, and puts line breaks after list
 * items.
 */
#include <gtest/gtest.h>

#include "foundation/markup/HtmlEditText.h"

TEST(HtmlEditTextTest, TidiesTagsLettersAndSignature)
{
    EXPECT_EQ(TidyEditedHtml("\xEF\xBB\xBF<P><STRONG>Größe</STRONG></P>"), "<p><b>Gr&ouml;&szlig;e</b></p>");
    EXPECT_EQ(TidyEditedHtml("<UL dir=ltr><LI>Ä</LI></UL>"), "<ul><li>&Auml;</li>\n</ul>\n");
    EXPECT_EQ(TidyEditedHtml("<OL><LI><EM>ü</EM></LI></OL>"), "<ol><li><i>&uuml;</i></li>\n</ol>\n");
    EXPECT_EQ(TidyEditedHtml("<B>Ö Ü ä</B><I>x</i>"), "<b>&Ouml; &Uuml; &auml;</b><i>x</i>");
    EXPECT_EQ(TidyEditedHtml("abc<p>"), "<p>") << "three characters in front go whatever they are";
    EXPECT_EQ(TidyEditedHtml(""), "");
}
