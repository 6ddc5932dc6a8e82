#pragma once
// How the lines of a delimited text file end. Most files end them in a line feed, alone or after a carriage return;
// old Mac files (spreadsheets still offer "CSV (Macintosh)") end them in a carriage return alone, and write a line
// break inside a quoted value as a line feed. The readers of such files (the input table's reader, the import's record
// reader) decide once per file which of the two it is, here, and read the whole file by that decision:
//  - only line ends outside quoted values count: a double quote that opens a field (at the text's start, after a
//    separator or after a line end) opens a quoted value, a second one closes it unless a third follows right away
//    (a doubled quote inside the value). Inside a quoted value any line end is the value's own line break;
//  - a line end is a line feed, a carriage return followed by a line feed (one line end), or a carriage return
//    alone; a carriage return outside quotes ends the field for the quotes that follow, whatever the decision;
//  - the text ends its lines in carriage returns when more of its counted line ends are lone carriage returns than
//    line feeds and CR LF pairs together; a tie, and a text without line ends, keeps the line feeds;
//  - the count runs over a window of the text: from its first carriage return or line feed (inside quotes or not)
//    for kReach characters, and one character more where the window's last is a carriage return, since a line feed
//    right after it makes a CR LF; a text that ends earlier is counted whole. A window without a lone carriage
//    return keeps the line feeds whatever its quotes, so only a window with one is counted.
// The unit is the character of the text as the splitting loop reads it: a byte of a single-byte code page, a
// character of UTF-8 (the text of every other code page is decoded to UTF-8 before it is split). So a file and its
// text decoded whole decide alike, and the decision does not depend on how the text is cut into pieces.
//
// In a file of line feeds a line feed outside quotes ends a line and every carriage return is dropped, a stray one
// inside a line too. In a file of carriage returns a carriage return, a CR LF and a line feed outside quotes each end
// a line, and inside quotes each is the value's line break, a line feed.

#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

class CLineEndDecider
{
public:
    // How many characters from the text's first line end the decision counts.
    static constexpr std::size_t kReach = std::size_t{1} << 20;

    // What the text's bytes are: each one character (a single-byte code page), or UTF-8.
    enum class Unit : unsigned char
    {
        Byte,
        Utf8,
    };

    // The separator tells where fields start, and so which quotes open a quoted value; without one only line ends
    // start a field. Tests make the reach small.
    explicit CLineEndDecider(std::optional<char> separator, Unit unit = Unit::Utf8, std::size_t reach = kReach);

    // Looks at the next piece of the text. Returns how many of the piece's first bytes may be read before the
    // decision: those before the text's first carriage return or line feed, which read alike whatever is decided;
    // once decided, all of them. The bytes from the first line end on wait until Decided; the decider holds those of
    // the window (Window).
    std::size_t See(std::string_view piece);
    // The text has ended: it is decided by what it held.
    void End();
    bool Decided() const { return m_decided; }
    // Whether the lines end in carriage returns; false while undecided.
    bool CarriageReturns() const { return m_carriageReturns; }

    // For a reader that holds back nothing itself: the text from the first line end that the decider held, and how
    // many bytes at the end of the piece that decided it lie beyond them. Once decided the reader reads the window,
    // then those bytes.
    std::string_view Window() const { return m_window; }
    std::size_t BeyondWindow() const { return m_beyond; }
    // Frees the window once it has been read.
    void DropWindow() { m_window = std::string(); }

    // Where the text's first line end stands, or null when the piece holds none.
    static const char* FirstLineEnd(std::string_view piece)
    {
        const auto* lineFeed = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
        const std::size_t before = lineFeed ? static_cast<std::size_t>(lineFeed - piece.data()) : piece.size();
        const auto* carriageReturn = static_cast<const char*>(std::memchr(piece.data(), '\r', before));
        return carriageReturn ? carriageReturn : lineFeed;
    }
    // For a reader whose splitting loop has followed the quotes up to the text's first line end: where they stand
    // there, inside a quoted value, right after a quote inside one, or outside. See is then given the text from that
    // line end on, and need not follow the quotes through all the text before it.
    void StartAtFirstLineEnd(bool insideQuotes, bool afterQuoteInside);

private:
    enum class Quotes : unsigned char
    {
        FieldStart,  // outside quotes, nothing in the field yet
        Field,       // outside quotes, in a field that holds something
        Inside,      // inside a quoted value
        Closing,     // a quote inside the value: a second one right after it stands for a quote
    };

    void FollowQuotes(std::string_view text);
    // Takes the bytes of the piece that belong to the window into it; returns how many.
    std::size_t TakeIntoWindow(std::string_view piece);
    static bool HasLoneCarriageReturn(std::string_view bytes);
    void Decide();
    void Count();
    std::size_t Skip(std::string_view text, std::size_t i) const;
    void Step(char c);
    void Outside(char c);

    std::optional<char> m_separator;
    bool m_endsField[256] = {};  // the bytes that leave a field's plain characters: line ends, quote, separator
    Unit m_unit;
    std::size_t m_reach;
    bool m_decided = false;
    bool m_carriageReturns = false;
    bool m_inWindow = false;  // the text's first line end has come
    std::size_t m_windowChars = 0;
    std::string m_window;  // the window's text, from the first line end
    std::size_t m_beyond = 0;
    Quotes m_quotes = Quotes::FieldStart;  // where the quotes stand at the window's start, then while it is counted
    bool m_pendingCarriageReturn = false;
    long long m_loneCarriageReturns = 0;
    long long m_lineFeeds = 0;  // line feeds, alone or after a carriage return
};

// Whether a text held whole ends its lines in carriage returns.
inline bool EndsLinesInCarriageReturns(std::string_view text, std::optional<char> separator,
                                       CLineEndDecider::Unit unit = CLineEndDecider::Unit::Utf8,
                                       std::size_t reach = CLineEndDecider::kReach)
{
    CLineEndDecider decider(separator, unit, reach);
    decider.See(text);
    decider.End();
    return decider.CarriageReturns();
}
