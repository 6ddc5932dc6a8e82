#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text/LineEnds.h"

namespace
{
// The decision on the text fed in pieces of the given size, the bytes readable before it checked on the way.
bool CarriageReturnsInPieces(std::string_view text, std::size_t piece, std::size_t reach = CLineEndDecider::kReach,
                             CLineEndDecider::Unit unit = CLineEndDecider::Unit::Utf8)
{
    CLineEndDecider decider(';', unit, reach);
    const std::size_t firstEnd = text.find_first_of("\r\n");
    for (std::size_t at = 0; at < text.size(); at += piece)
    {
        const std::string_view part = text.substr(at, piece);
        const std::size_t ready = decider.See(part);
        if (decider.Decided())
        {
            EXPECT_EQ(ready, part.size());
            break;
        }
        // Undecided, only the bytes before the text's first line end may be read.
        const std::size_t expected = firstEnd == std::string_view::npos || firstEnd >= at + part.size() ? part.size()
                                     : firstEnd >= at                                                   ? firstEnd - at
                                                                                                        : 0;
        EXPECT_EQ(ready, expected) << "at " << at;
    }
    decider.End();
    EXPECT_TRUE(decider.Decided());
    return decider.CarriageReturns();
}

struct Case
{
    std::string text;
    bool carriageReturns;
};

// Whole and cut into pieces of every size, the text decides alike.
template <std::size_t N>
void ExpectDecisions(const Case (&cases)[N], std::size_t reach = CLineEndDecider::kReach)
{
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(EndsLinesInCarriageReturns(c.text, ';', CLineEndDecider::Unit::Utf8, reach), c.carriageReturns);
        for (std::size_t piece = 1; piece <= c.text.size(); ++piece)
            EXPECT_EQ(CarriageReturnsInPieces(c.text, piece, reach), c.carriageReturns) << "pieces of " << piece;
    }
}
}  // namespace

TEST(LineEnds, MostlyLoneCarriageReturnsOutsideQuotesMakeAFileOfCarriageReturns)
{
    const Case cases[] = {
        {"", false},
        {"no line end at all", false},
        {"a\r\nb\r\n", false},
        {"a\rb\rc", true},
        {"a\r", true},
        {"\r", true},
        {"\r\n", false},
        {"\n\r", false},  // a tie keeps the line feeds
        {"a\nb\rc\r", true},
        // A lone carriage return inside a line of a file whose lines end in CR LF.
        {"1;a\rb;c\r\n2;d;e\r\n", false},
        {"a\r\rb\r\n\r\nc", false},
        // A spreadsheet's "CSV (Macintosh)": rows end in CR, a line break inside a value is a LF, in quotes.
        {"Nr;Name\r1;\"M\xC3\xBCller\nund Sohn\";K\xC3\xB6ln\r2;Gro\xC3\x9Fmann\r", true},
        {"1;\"a\r\nb\r\nc\r\nd\";x\r2;y\r", true},
        // The last line in CR LF, or lines in LF appended to fewer lines in CR.
        {"1;Meier\r2;Schulz\r3;Kurz\r\n", true},
        {"1\r2\r3\r4\n5\n", true},
        {"1\r2\r3\n4\n5\n", false},
        // Quotes open only at a field's start, and a doubled quote keeps the value open.
        {"1;a\"b\rc\"\r2\n", true},
        {"1;\"a\"\"\rb\rc\r\";d\n2\n", false},
        {"\"a\rb\rc\rd\"\ne\n", false},
        // A line end outside quotes starts a field, so the quote after it opens a value.
        {"x\r\"a\nb\nc\"\r", true},
    };
    ExpectDecisions(cases);
}

// The window counts characters from the text's first line end; a carriage return as its last character waits for a
// line feed right after it.
TEST(LineEnds, TheWindowCountsCharactersFromTheFirstLineEnd)
{
    const Case cases[] = {
        // Reach 4: the window is "\r123", the line feeds after it count nothing.
        {"head\r123\n4\n5\n", true},
        {"head\r12\n\n4\n5\n", false},
        // Its last character a carriage return: a line feed right after it makes a CR LF.
        {"h\r\r\r\r\n", true},
        {"h\n\n\r\r\n\r\r\r", false},
        {"\xC3\xA4\r\xC3\xA4\xC3\xA4\xC3\xA4\n\n\n", true},
    };
    ExpectDecisions(cases, 4);
    // Two characters of UTF-8 are four bytes of a single-byte page: the first line feed falls into the window of
    // UTF-8 only.
    EXPECT_FALSE(CarriageReturnsInPieces("x\r\xC3\xA4\xC3\xA4\n\n", 1, 4, CLineEndDecider::Unit::Utf8));
    EXPECT_TRUE(CarriageReturnsInPieces("x\r\xC3\xA4\xC3\xA4\n\n", 1, 4, CLineEndDecider::Unit::Byte));
}

// The full window of 4 Mi characters, wherever the pieces are cut.
TEST(LineEnds, TheFullWindowDecidesWhereverThePiecesAreCut)
{
    const std::size_t reach = CLineEndDecider::kReach;
    const std::string within = "head\r" + std::string(reach - 3, 'x') + "\n\n";    // two line feeds in the window
    const std::string beyond = "head\r" + std::string(reach - 1, 'x') + "\n\n\n";  // none
    for (std::size_t piece : {reach, reach - 1, reach + 1, std::size_t{1} << 20, std::size_t{65536}, std::size_t{4097}})
    {
        SCOPED_TRACE(piece);
        EXPECT_FALSE(CarriageReturnsInPieces(within, piece));
        EXPECT_TRUE(CarriageReturnsInPieces(beyond, piece));
    }
}
