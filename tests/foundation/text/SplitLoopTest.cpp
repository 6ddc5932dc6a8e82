#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/text/SplitLoop.h"

namespace
{
// A target that writes the fields as [field] and each line end as "/", copying every byte it keeps, so that it
// works however the text is cut into pieces.
template <SplitRules Rules>
struct CollectingTarget
{
    static constexpr SplitRules kRules = Rules;

    std::nullptr_t Begin(std::string_view) { return nullptr; }
    std::nullptr_t Resume() { return nullptr; }
    std::nullptr_t Keep(std::nullptr_t, const char* p)
    {
        field += *p;
        count += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
        return nullptr;
    }
    std::nullptr_t Drop(std::nullptr_t, const char*) { return nullptr; }
    std::nullptr_t EndField(std::nullptr_t, const char*)
    {
        out += "[" + field + "]";
        field.clear();
        count = 0;
        return nullptr;
    }
    std::nullptr_t EndLine(std::nullptr_t, const char* p)
    {
        EndField(nullptr, p);
        out += "/";
        return nullptr;
    }
    std::nullptr_t BreakLine(std::nullptr_t, const char* p) { return EndLine(nullptr, p); }
    std::nullptr_t KeepLineFeed(std::nullptr_t)
    {
        field += '\n';
        ++count;
        return nullptr;
    }
    void EndBlock(std::nullptr_t) {}
    void EndText(std::nullptr_t) { EndField(nullptr, nullptr); }
    bool FieldIsEmpty(std::nullptr_t, const char*) const { return Rules.quoteNeedsNoByte ? field.empty() : count == 0; }
    SplitLimit PastLimit(std::nullptr_t, const char*) const
    {
        return count > 3 ? SplitLimit::Field : SplitLimit::Within;
    }

    std::string out;
    std::string field;
    long long count = 0;
};

// The text fed whole and fed in two pieces cut at every position; the state of the loop carries over.
template <SplitRules Rules>
void ExpectSameInPieces(const std::string& text, const char* expected, bool carriageReturns = false)
{
    for (std::size_t cut = 0; cut <= text.size(); ++cut)
    {
        CollectingTarget<Rules> target;
        CSplitLoop loop(target, std::optional<char>(';'));
        if constexpr (Rules.lines == SplitRules::Lines::Rows)
        {
            if (carriageReturns)
                loop.ReadCarriageReturnLines();
        }
        loop.Feed(std::string_view(text).substr(0, cut));
        loop.Feed(std::string_view(text).substr(cut));
        const bool finished = loop.Finish();
        EXPECT_EQ(finished ? target.out : target.out + " offen", expected) << "text: " << text << ", cut at " << cut;
    }
}

TEST(SplitLoopTest, StateCarriesOverFromOnePieceToTheNext)
{
    constexpr SplitRules kPlain{};
    ExpectSameInPieces<kPlain>("a;\"b;c\"d;e", "[a][b;cd][e]");
    ExpectSameInPieces<kPlain>("\"a\"\"b\";c", "[a\"b\"][c]");
    ExpectSameInPieces<kPlain>("abcde fg", "[abcde][fg]");

    constexpr SplitRules kDoubledQuote{.quoteNeedsNoByte = true, .doubledQuoteIsQuote = true};
    ExpectSameInPieces<kDoubledQuote>("\"a\"\"b\";c", "[a\"b][c]");
    ExpectSameInPieces<kDoubledQuote>("\"a\"\"\"\"\";\"\"", "[a\"\"][]");
    ExpectSameInPieces<kDoubledQuote>("\"a\"", "[a]");

    constexpr SplitRules kRows{.lines = SplitRules::Lines::Rows};
    ExpectSameInPieces<kRows>("a;\"b\r\nc\"\r\nd\r", "[a][b\nc]/[d]");
    // Rows that end in carriage returns: a CR, a CR LF and a LF each end a row, and inside quotes each is one line
    // feed, also where a quote closes right before it.
    ExpectSameInPieces<kRows>("a;\"b\r\nc\rd\ne\"\r\nf\rg\nh\"\"\r", "[a][b\nc\nd\ne]/[f]/[g]/[h\"\"]/[]", true);
    constexpr SplitRules kStrictRows{.doubledQuoteIsQuote = true,
                                     .lines = SplitRules::Lines::Rows,
                                     .refuseOpenQuoteAtEnd = true,
                                     .multilineQuoteEndsField = true};
    ExpectSameInPieces<kStrictRows>("\"a\rb\"\r\"c\r\nd\";e\r", "[a\nb]/[c\nd][e]/[]", true);
    ExpectSameInPieces<kStrictRows>("\"a\rb\"x\r", " offen", true);

    // A quote that closes with the last byte of the text is no open quote, a doubled one at the end is.
    constexpr SplitRules kRefusing{
        .doubledQuoteIsQuote = true, .lines = SplitRules::Lines::Records, .refuseOpenQuoteAtEnd = true};
    ExpectSameInPieces<kRefusing>("a\n\"b\nc", "[a]/ offen");
    ExpectSameInPieces<kRefusing>("a\n\"b\"", "[a]/[b]");
    ExpectSameInPieces<kRefusing>("a\n\"b\"\"", "[a]/ offen");
}
}  // namespace
