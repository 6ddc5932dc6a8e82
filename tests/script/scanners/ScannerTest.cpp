/*
 * Exercises the base CScanner and the script scanners built on it. The cases cover how text splits
 * into tokens, keyword and text matching with and without case, and the read functions and the
 * positions they return. They also cover the error record, which keeps the furthest failure and
 * maps it to a line and column, and how copying and loading reset position, error, whitespace and
 * symbols. Free helpers for German case, the token after a keyword, wrapping and token comparison
 * are checked at the end. The Tokens helpers call NextToken until it yields an empty token, which
 * these tests take as the end of input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/text/GermanCase.h"
#include "foundation/text/Scanner.h"
#include "platform/File.h"
#include "script/scanners/BerichtScan.h"
#include "script/scanners/ScannerTokens.h"
#include "script/scanners/Scriptscanner.h"
#include "support/TestSupport.h"

namespace
{
// Drains the scanner: the empty token ends the loop, so a scanner that yields an empty token in
// mid-text would cut the list short.
std::vector<std::string> Tokens(CScanner& scanner)
{
    std::vector<std::string> tokens;
    for (CString token = scanner.NextToken(); !token.IsEmpty(); token = scanner.NextToken())
        tokens.push_back(token.str());
    return tokens;
}

std::vector<std::string> Tokens(const char* text)
{
    CScanner scanner(text);
    return Tokens(scanner);
}

// Same drain through CScriptscanner, which skips comments that the base scanner returns as tokens.
std::vector<std::string> ScriptTokens(const char* text)
{
    CScriptscanner scanner(text);
    return Tokens(scanner);
}
}  // namespace

// A run of letters, digits and "_" is a token. A character outside that set starts a token and
// keeps any word characters after it, as "(x", "+1", ":30" and ".50" show. Two such characters in
// a row, like ">=", give two tokens.
TEST(ScannerTest, TokenRule)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"", {}},
        {"Name_1", {"Name_1"}},
        {"(x+1)", {"(x", "+1", ")"}},
        {">=", {">", "="}},
        {"12.50", {"12", ".50"}},
        {"a, b", {"a", ",", "b"}},
        {"Größe:30", {"Größe", ":30"}},
        {"Müßig ÄÖÜ_x", {"Müßig", "ÄÖÜ_x"}},
        // A letter outside the German set starts a token of its own and is never cut in two.
        {"Café", {"Caf", "é"}},
        {"€5 x", {"€5", "x"}},
        {"a // b", {"a", "/", "/", "b"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(c.text), c.tokens) << c.text;
}

// ReadToken returns the position before the skipped whitespace, 0 here although "x" stands at 5.
// An empty scanner is at its end, reads an empty token at 0, matches no keyword and does not move.
TEST(ScannerTest, ReadTokenReturnsStartBeforeWhitespace)
{
    CScanner scanner(" \t\r\n x");
    CString token;
    EXPECT_EQ(scanner.ReadToken(token), 0);
    EXPECT_EQ(token, "x");
    EXPECT_TRUE(scanner.IsAtEnd());

    CScanner empty;
    EXPECT_TRUE(empty.IsAtEnd());
    EXPECT_EQ(empty.ReadToken(token), 0);
    EXPECT_EQ(token, "");
    EXPECT_FALSE(empty.MatchKeyword("x"));
    EXPECT_EQ(empty.GetPosition(), 0);
}

TEST(ScannerTest, CommentsOfTheScriptScanners)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"a // note\nb", {"a", "b"}}, {"a /* x*y/z */ b", {"a", "b"}},
        {"a //", {"a", "/", "/"}},    {"a /* open", {"a"}},
        {"a /*/ b", {"a"}},           {"a//x", {"a"}},
        {"/* ä */ö", {"ö"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScriptTokens(c.text), c.tokens) << c.text;

    CBerichtScan report("x /* c */ y // z");
    EXPECT_EQ(Tokens(report), (std::vector<std::string>{"x", "y"}));
    // The base scanner knows no comments.
    EXPECT_EQ(Tokens("a // b"), (std::vector<std::string>{"a", "/", "/", "b"}));
}

// MatchKeyword skips whitespace, ignores case, umlauts included, and on success moves past the
// keyword without looking at what follows: "  anders" matches "AND" and ends at 2 + 3 = 5. On
// failure the position stays at 0.
TEST(ScannerTest, MatchKeyword)
{
    struct Case
    {
        const char* text;
        const char* keyword;
        bool match;
        int positionAfter;
    } cases[] = {
        {"  anders", "AND", true, 5},  // no test of what follows
        {"  anders", "OR", false, 0}, {"über", "ÜBER", true, 4}, {"  ÖL", "öl", true, 4},
        {"ab", "abc", false, 0},      {"+5", "+", true, 1},
    };
    for (const Case& c : cases)
    {
        CScanner scanner(c.text);
        EXPECT_EQ(scanner.MatchKeyword(c.keyword) != FALSE, c.match) << c.text << " / " << c.keyword;
        EXPECT_EQ(scanner.GetPosition(), c.positionAfter) << c.text << " / " << c.keyword;
    }
}

// MatchUpper does not skip whitespace and upper-cases only the text, so a keyword with lower-case
// letters never matches. After "BEGIN" the position is 2 + 5 = 7. PeekToken looks past whitespace
// without moving. A failed MatchText leaves the position alone and needs the whitespace skipped
// first.
TEST(ScannerTest, MatchUpperMatchTextAndPeek)
{
    CScanner scanner("  begin ende");
    EXPECT_FALSE(scanner.MatchUpper("BEGIN"));  // no skipping
    scanner.SkipWhitespace();
    EXPECT_FALSE(scanner.MatchUpper("Begin"));  // the keyword is compared exactly
    EXPECT_TRUE(scanner.MatchUpper("BEGIN"));
    EXPECT_TRUE(scanner.PeekToken("ENDE"));
    EXPECT_EQ(scanner.GetPosition(), 7);
    EXPECT_FALSE(scanner.MatchText("xnde"));
    EXPECT_EQ(scanner.GetPosition(), 7);
    scanner.SkipWhitespace();
    EXPECT_TRUE(scanner.MatchText("ENDE"));
    EXPECT_TRUE(scanner.IsAtEnd());

    CScanner umlaut("äb");
    EXPECT_TRUE(umlaut.MatchUpper("ÄB"));
}

// ReadUntil takes the delimiter off the input but not into the text, so the position is 9. GetRest
// copies the rest without moving, so the next ReadUntil still reads "c". At the end, ReadChar
// gives 0 and ReadUntil gives an empty text. ReadChars counts characters and stops short at the
// end. ReadWord leaves its output unchanged when nothing is left. ReadLines drops both CRLF and LF
// line ends. SkipRun returns how many characters it passed.
TEST(ScannerTest, ReadingFunctions)
{
    CScanner scanner("  42x ab\"c");
    CString text;
    EXPECT_EQ(scanner.ReadNumber(text), 0);
    EXPECT_EQ(text, "42");
    char32_t ch = 1;
    EXPECT_EQ(scanner.ReadChar(ch), 5);
    EXPECT_EQ(ch, U'x');
    EXPECT_EQ(scanner.ReadNumber(text), 5);
    EXPECT_EQ(text, "");
    EXPECT_EQ(scanner.ReadUntil(text, '"'), 6);
    EXPECT_EQ(text, "ab");
    EXPECT_EQ(scanner.GetPosition(), 9);  // after the quotation mark
    EXPECT_EQ(scanner.GetRest(text), 10);
    EXPECT_EQ(text, "c");
    EXPECT_EQ(scanner.ReadUntil(text, '"'), 9);
    EXPECT_EQ(text, "c");
    EXPECT_TRUE(scanner.IsAtEnd());
    EXPECT_EQ(scanner.ReadChar(ch), 10);
    EXPECT_EQ(ch, 0U);
    EXPECT_EQ(scanner.ReadUntil(text, '"'), 10);
    EXPECT_EQ(text, "");

    CScanner chars("äöü");
    EXPECT_EQ(chars.ReadChars(2, text), 0);
    EXPECT_EQ(text, "äö");
    EXPECT_EQ(chars.ReadChars(5, text), 2);
    EXPECT_EQ(text, "ü");
    EXPECT_EQ(chars.ReadChars(1, text), 3);
    EXPECT_EQ(text, "");
    chars.SetPosition(0);
    EXPECT_EQ(chars.ReadChars(0, text), 0);
    EXPECT_EQ(text, "");
    EXPECT_EQ(chars.ReadChar(ch), 1);
    EXPECT_EQ(ch, U'ä');

    CScanner words("  eins\tzwei");
    CString word = "alt";
    EXPECT_EQ(words.ReadWord(word), 0);
    EXPECT_EQ(word, "eins");
    EXPECT_EQ(words.ReadWord(word), 6);
    EXPECT_EQ(word, "zwei");
    EXPECT_EQ(words.ReadWord(word), 11);
    EXPECT_EQ(word, "zwei");  // left as it was at the end

    CScanner lines("a\r\nb\nc");
    EXPECT_EQ(lines.ReadLines(2), "ab");

    CScanner run("---x");
    EXPECT_EQ(run.SkipRun('-'), 3);
    EXPECT_EQ(run.SkipRun('-'), 0);
}

// SkipPastToken ignores case. On success it stops just after the token ("end" covers 2 to 4, so
// 5). On failure it puts the position back where it was.
TEST(ScannerTest, SkipPastToken)
{
    CScanner none("a b c");
    none.SetPosition(1);
    EXPECT_FALSE(none.SkipPastToken("END"));
    EXPECT_EQ(none.GetPosition(), 1);

    CScanner found("a end b");
    EXPECT_TRUE(found.SkipPastToken("END"));
    EXPECT_EQ(found.GetPosition(), 5);
}

// An error counts only if it lies strictly beyond the recorded one: the error at 3 and the second
// one at 5 are both ignored, so code 15 stays. Rewind sets the error position to 0 and the code to
// 0. ClearError sets the position to -1, so an error at 0 counts again.
TEST(ScannerTest, ErrorRecordKeepsTheFurthestFailure)
{
    CScanner scanner("0123456789");
    scanner.SetPosition(5);
    scanner.SetError(1, 15);
    scanner.SetPosition(3);
    scanner.SetError(1, 40);
    scanner.SetPosition(5);
    scanner.SetError(1, 18);
    EXPECT_EQ(scanner.GetErrorPosition(), 5);
    EXPECT_EQ(scanner.GetErrorCode(), 15);
    EXPECT_EQ(scanner.GetErrorFlag(), 1);
    EXPECT_EQ(scanner.GetErrorMessage(), "Syntaxerror");

    scanner.Rewind();
    scanner.SetError(1, 19);
    EXPECT_EQ(scanner.GetErrorCode(), 0);  // 0 is not beyond the rewound error position 0
    scanner.ClearError();
    EXPECT_EQ(scanner.GetErrorPosition(), -1);
    scanner.SetError(1, 19);
    EXPECT_EQ(scanner.GetErrorPosition(), 0);
    EXPECT_EQ(scanner.GetErrorCode(), 19);
}

TEST(ScannerTest, ErrorLineAndColumn)
{
    struct Case
    {
        const char* text;
        int position;
        int line;
        int column;
    } cases[] = {
        {"ab\ncd", 4, 2, 2}, {"ab", 1, 1, 1},  {"ab", 0, 1, 0}, {"ab", -1, 1, 0}, {"ab", 2, 1, 2},  // at the end
        {"ab\ncd", 2, 2, 0},  // on the line feed itself
        {"äb\nüd", 4, 2, 2},  // positions and columns count characters, not bytes
        {"äöü", 2, 1, 2},    {"äöü", 3, 1, 3},
    };
    for (const Case& c : cases)
    {
        CScanner scanner(c.text);
        scanner.SetErrorPosition(c.position);
        EXPECT_EQ(scanner.GetErrorLine(), c.line) << c.text << " @" << c.position;
        EXPECT_EQ(scanner.GetErrorColumn(), c.column) << c.text << " @" << c.position;
    }
}

// A copy takes only the text. It starts at 0, has no error, has the default whitespace " \n\t\r"
// and no symbols. HasSymbolValue compares with case. LoadText appends, returns 1 and resets the
// same state. ResetAndAppend appends the other scanner's text and goes back to 0.
TEST(ScannerTest, CopiesAndLoadingResetTheState)
{
    CScanner scanner("a b");
    scanner.SetSymbol("k", "v");
    scanner.SetWhitespace(" ");
    scanner.SetPosition(2);
    scanner.SetError(1, 15);

    CScanner copy(scanner);
    EXPECT_EQ(copy, "a b");
    EXPECT_EQ(copy.GetPosition(), 0);
    EXPECT_EQ(copy.GetErrorPosition(), -1);
    EXPECT_EQ(copy.GetWhitespace(), " \n\t\r");
    EXPECT_EQ(copy.GetSymbol("k"), "");

    EXPECT_TRUE(scanner.HasSymbolValue("k", "v"));
    EXPECT_FALSE(scanner.HasSymbolValue("k", "V"));
    scanner.SetSymbol("k", "w");
    EXPECT_EQ(scanner.GetSymbol("k"), "w");

    EXPECT_EQ(scanner.LoadText(" c"), 1);
    EXPECT_EQ(scanner, "a b c");
    EXPECT_EQ(scanner.GetPosition(), 0);
    EXPECT_EQ(scanner.GetErrorPosition(), -1);
    EXPECT_EQ(scanner.GetWhitespace(), " \n\t\r");

    CScanner other("d");
    scanner.SetPosition(3);
    scanner.ResetAndAppend(other);
    EXPECT_EQ(scanner, "a b cd");
    EXPECT_EQ(scanner.GetPosition(), 0);
}

// LoadFile turns every line end into CRLF and ends non-empty text with one. An empty file stays
// empty, and bytes in the default file code page read as the same text. A missing file throws
// CFileException and keeps the position.
TEST(ScannerTest, LoadFile)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "script.txt", "eins\r\nzwei\nGrüße");
    CScanner scanner;
    EXPECT_EQ(scanner.LoadFile((dir / "script.txt").c_str()), 1);
    EXPECT_EQ(scanner, "eins\r\nzwei\r\nGrüße\r\n");

    // A file in the default code page of files reads as the same text.
    qvtest::WriteFile(dir / "legacy.txt",
                      "Gr\xFC\xDF"
                      "e\n");
    qvtest::WriteFile(dir / "empty.txt", "");
    CScanner legacy;
    legacy.LoadFile((dir / "legacy.txt").c_str());
    EXPECT_EQ(legacy, "Grüße\r\n");
    CScanner empty;
    empty.LoadFile((dir / "empty.txt").c_str());
    EXPECT_EQ(empty, "");

    CScanner missing("x");
    missing.SetPosition(1);
    EXPECT_THROW(missing.LoadFile((dir / "none.txt").c_str()), CFileException);
    EXPECT_EQ(missing.GetPosition(), 1);
}

// "ß" is left as it is in both directions, while the umlauts change case.
TEST(ScannerTest, GermanCase)
{
    EXPECT_EQ(MakeUpperGerman("Größe über äöü"), "GRÖßE ÜBER ÄÖÜ");
    EXPECT_EQ(MakeLowerGerman("ÄÖÜ Straße"), "äöü straße");
}

// TokenAfter gives the token after the keyword, or an empty text if the keyword is missing or
// last, and IntAfterToken gives 0 then. WrapText puts the separator before a word that would pass
// the width. A word longer than the width gets a line of its own, even at the start. The text is
// rebuilt from tokens joined by spaces, so "a, b" becomes "a , b". CompareScannerTokens compares
// tokens, so spacing does not matter, and it leaves the scanners' positions unchanged.
TEST(ScannerTest, TokenFunctions)
{
    EXPECT_EQ(TokenAfter("SIZE 12", "SIZE"), "12");
    EXPECT_EQ(IntAfterToken("SIZE 12", "SIZE"), 12);
    EXPECT_EQ(TokenAfter("SIZE", "SIZE"), "");
    EXPECT_EQ(TokenAfter("a b", "size"), "");
    EXPECT_EQ(IntAfterToken("", "SIZE"), 0);

    struct WrapCase
    {
        const char* text;
        int width;
        const char* expected;
    } wraps[] = {
        {"aa bb cc", 5, "aa bb|cc"},
        {"abcdefg x", 3, "|abcdefg|x"},
        {"ää öö üü", 5, "ää öö|üü"},  // widths count characters
        {"", 5, ""},
        {"a, b", 10, "a , b"},
    };
    for (const WrapCase& w : wraps)
        EXPECT_EQ(WrapText(w.text, w.width, "|"), w.expected) << w.text;

    CScanner a("Wert = 1");
    CScanner b("WERT  =\t1");
    a.SetPosition(5);
    EXPECT_FALSE(CompareScannerTokens(a, b, FALSE));
    EXPECT_TRUE(CompareScannerTokens(a, b, TRUE));
    EXPECT_EQ(a.GetPosition(), 5);
    EXPECT_TRUE(CompareScannerTokens(CScanner("über"), CScanner("ÜBER"), TRUE));
    EXPECT_FALSE(CompareScannerTokens(CScanner("a b"), CScanner("a"), FALSE));
}
