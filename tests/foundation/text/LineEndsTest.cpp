#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/text/LineEnds.h"

namespace
{
// The decision on the text fed in pieces of the given size, the bytes readable before it checked on the way.
bool CarriageReturnsInPieces(std::string_view text, std::size_t piece)
{
    CLineEndDecider decider;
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
        // Undecided, only the bytes before the text's first carriage return may be read.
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
void ExpectDecisions(const Case (&cases)[N])
{
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(EndsLinesInCarriageReturns(c.text), c.carriageReturns);
        for (std::size_t piece = 1; piece <= c.text.size(); ++piece)
            EXPECT_EQ(CarriageReturnsInPieces(c.text, piece), c.carriageReturns) << "pieces of " << piece;
    }
}
}  // namespace

TEST(LineEnds, TheFirstLineEndDecidesUnlessALineFeedFollowsACarriageReturn)
{
    const Case cases[] = {
        {"", false},
        {"no line end at all", false},
        {"a\nb\rc\r", false},
        {"a\r\nb\r\n", false},
        {"a\rb\rc", true},
        {"a\rb\rc\r", true},
        {"1;\"a\rb\";\"5\"\" x\"\r2;c;d\r", true},
        // A lone carriage return inside a line of a file whose lines end in CR LF.
        {"1;a\rb;c\r\n2;d;e\r\n", false},
        {"a\r\rb\r\n", false},
        // A carriage return at the very end: nothing follows it.
        {"a\r", true},
        {"\r", true},
        {"\r\n", false},
        {"\n\r", false},
    };
    ExpectDecisions(cases);
}

// A line feed counts for 4 MiB after the first carriage return, wherever the pieces are cut.
TEST(LineEnds, ALineFeedDecidesWithinTheReachOfTheFirstCarriageReturn)
{
    const std::size_t reach = CLineEndDecider::kReach;
    std::string within = "head\r" + std::string(reach - 1, 'x') + "\n";  // the reach's last byte
    std::string beyond = "head\r" + std::string(reach, 'x') + "\n";
    std::string late = std::string(reach + 100, 'y') + "\r" + std::string(reach - 1, 'x') + "\nz";
    for (std::size_t piece : {reach, reach - 1, reach + 1, std::size_t{1} << 20, std::size_t{65536}, std::size_t{4097}})
    {
        SCOPED_TRACE(piece);
        EXPECT_FALSE(CarriageReturnsInPieces(within, piece));
        EXPECT_TRUE(CarriageReturnsInPieces(beyond, piece));
        EXPECT_FALSE(CarriageReturnsInPieces(late, piece));
    }
    EXPECT_FALSE(EndsLinesInCarriageReturns(within));
    EXPECT_TRUE(EndsLinesInCarriageReturns(beyond));
}

TEST(LineEnds, SwappingTradesCarriageReturnsAndLineFeeds)
{
    std::string text = "1;\"a\rb\"\r\n2\n\r";
    SwapLineEnds(text.data(), text.size());
    EXPECT_EQ(text, "1;\"a\nb\"\n\r2\r\n");
}
