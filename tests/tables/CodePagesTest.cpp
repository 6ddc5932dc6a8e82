/*
 * Checks the code page list: the shared list from GetCodePages starts with 1252 ("ANSI Latin 1"),
 * then UTF-8, then a divider, and its lookups fall back to 1252. A list given its own isKnown and
 * defaultCodePage drops pages it does not know.
 */
#include <gtest/gtest.h>

#include "tables/CodePages.h"

TEST(CodePagesTest, DefaultUtf8AndDividerComeFirst)
{
    const CCodePages& pages = GetCodePages();
    ASSERT_GE(pages.GetCount(), 4);
    EXPECT_EQ(pages.GetAt(0)->GetName(), "ANSI Latin 1");
    EXPECT_EQ(pages.GetAt(1)->GetNumber(), 65001);
    EXPECT_EQ(pages.GetAt(2)->GetName(), "---------");
    EXPECT_EQ(pages.GetAt(2)->GetNumber(), 1252);
    EXPECT_EQ(pages.IndexOf(1252), 0);
    EXPECT_EQ(pages.IndexOf(12345), -1);
    // An index below zero or at the count yields 1252, as does a name that differs only in letter
    // case.
    EXPECT_EQ(pages.CodePageAt(-1), 1252);
    EXPECT_EQ(pages.CodePageAt(pages.GetCount()), 1252);
    EXPECT_EQ(pages.CodePageByName("OEM Multilingual Latin 1"), 850);
    EXPECT_EQ(pages.CodePageByName("oem multilingual latin 1"), 1252);
}

TEST(CodePagesTest, UnknownPagesGetNoRowAndUnknownDefaultKeepsZero)
{
    CCodePages pages(nullptr);
    // 437 is rejected, so three pages remain; with a default of 0, the divider added with 0 comes
    // first.
    pages.isKnown = [](int number) { return number != 437; };
    pages.defaultCodePage = [] { return 0; };
    pages.AddCodePage("OEM United States", 437);
    pages.AddCodePage("IBM EBCDIC US-Canada", 37);
    pages.AddCodePage("Unicode (UTF-8)", 65001);
    pages.AddCodePage("---------", 0);
    ASSERT_EQ(pages.GetCount(), 3);
    EXPECT_EQ(pages.GetAt(0)->GetName(), "---------");
    EXPECT_EQ(pages.GetAt(0)->GetNumber(), 0);
    EXPECT_EQ(pages.GetAt(1)->GetNumber(), 37);
    EXPECT_EQ(pages.GetAt(2)->GetNumber(), 65001);
}
