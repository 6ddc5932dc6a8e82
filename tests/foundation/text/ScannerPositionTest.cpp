/*
 * Checks that CScanner and CScriptscanner count positions, token starts and lengths in characters,
 * not bytes, so "ä" and "€" each take one step. Setting a position past the end puts the scanner
 * at the text's length, and going back before the start gives position 0.
 */
#include <gtest/gtest.h>

#include "foundation/text/Scanner.h"
#include "script/scanners/Scriptscanner.h"

TEST(ScannerPositionTest, PositionsCountCharacters)
{
    CScanner scanner("äx");
    scanner.SetPosition(1);
    EXPECT_EQ(scanner.NextToken(), "x");
    scanner.SetPosition(99);
    EXPECT_TRUE(scanner.IsAtEnd());
    EXPECT_EQ(scanner.GetPosition(), 2);
    scanner.Backtrack(-4);
    EXPECT_EQ(scanner.GetPosition(), 0);

    // Token starts and lengths, the rest's length and going back and forth all count characters.
    CScanner words("über € 5ß \"größer\"");
    CString token;
    EXPECT_EQ(words.ReadToken(token), 0);
    EXPECT_EQ(token, "über");
    EXPECT_EQ(words.GetPosition(), 4);
    EXPECT_EQ(words.ReadToken(token), 4);
    EXPECT_EQ(token, "€");
    EXPECT_EQ(words.GetPosition(), 6);
    CString rest;
    // GetRest returns the whole text's length, 18 characters, and not the length of the rest; the
    // rest itself starts after "€" at position 6.
    EXPECT_EQ(words.GetRest(rest), 18);
    EXPECT_EQ(rest, " 5ß \"größer\"");
    words.Backtrack(2);
    EXPECT_EQ(words.NextToken(), "er");
    words.SetPosition(11);
    // Position 11 is the "g" after the opening quote. ReadUntil returns that start, stops at the
    // quote at 17, and leaves the position after it at 18.
    EXPECT_EQ(words.ReadUntil(token, '"'), 11);
    EXPECT_EQ(token, "größer");
    EXPECT_EQ(words.GetPosition(), 18);

    CScriptscanner script("ä /* ö */ü");
    EXPECT_EQ(script.NextToken(), "ä");
    EXPECT_EQ(script.NextToken(), "ü");
    EXPECT_EQ(script.GetPosition(), 10);
}

TEST(ScannerPositionTest, GoingBackAndForthOverALongText)
{
    // Parsers go back to saved positions all the time; each return must land on the same character.
    CString text;
    for (int i = 0; i < 2000; ++i)
        text += "äb ";
    CScanner scanner(text);
    // Position 6000 is the end of the text, 2000 repeats of three characters.
    for (int position : {5999, 3, 4500, 0, 1234, 6000})
    {
        scanner.SetPosition(position);
        EXPECT_EQ(scanner.GetPosition(), position);
        CString rest;
        EXPECT_EQ(scanner.GetRest(rest), 6000);
        // GetRest reports the full length each time while the rest shrinks by the position, so
        // each jump lands on the same character.
        EXPECT_EQ(CharCount(rest), 6000 - position);
    }
}
