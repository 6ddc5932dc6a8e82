#pragma once
// How the lines of a delimited text file end. Most files end them in a line feed, alone or after a carriage return;
// old Mac files (spreadsheets still offer "CSV (Macintosh)") end them in a carriage return alone. The readers of such
// files (the input table's reader, the import's record reader) split at line feeds and drop carriage returns, so
// that a file with CR ends would be one line to them. They decide the file's line ends once, from its start:
//  - the file's first line end decides: a line feed, or a carriage return followed by a line feed, makes a file of
//    line feeds;
//  - a carriage return followed by anything else makes a file of carriage returns, unless a line feed comes within
//    the next 4 MiB: a lone carriage return early in a file whose lines end in CR LF (a stray one inside a line)
//    must not turn the whole file into lines at every carriage return;
//  - a carriage return at the very end of the file, with no line feed after it, makes a file of carriage returns.
// The decision depends only on the text, however it is cut into pieces. In a file of carriage returns every
// carriage return is a line end, as the line feed is in other files, and a line feed is what a carriage return is
// in other files. So a reader swaps the two in such a text (SwapLineEnds) and then reads it by its rules for line
// feeds: a CR LF becomes a line end and a dropped carriage return, and a line end inside quotes a line feed.

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string_view>

class CLineEndDecider
{
public:
    // How far after the first carriage return a line feed still makes a file of line feeds.
    static constexpr std::size_t kReach = std::size_t{4} << 20;

    // Looks at the next piece of the text. Returns how many of the piece's first bytes may be read before the
    // decision: those before the text's first carriage return, which read alike whatever comes; once decided, all
    // of them. The bytes from the first carriage return on wait until Decided.
    std::size_t See(std::string_view piece)
    {
        if (m_decided)
            return piece.size();
        std::size_t from = 0;
        std::size_t ready = 0;
        if (!m_sawCarriageReturn)
        {
            // Two searches for one byte each run far faster than one for either byte.
            const auto* lineFeed = static_cast<const char*>(std::memchr(piece.data(), '\n', piece.size()));
            const std::size_t before = lineFeed ? static_cast<std::size_t>(lineFeed - piece.data()) : piece.size();
            const auto* carriageReturn = static_cast<const char*>(std::memchr(piece.data(), '\r', before));
            if (carriageReturn == nullptr)
                return lineFeed ? Decide(false, piece) : piece.size();
            m_sawCarriageReturn = true;
            ready = static_cast<std::size_t>(carriageReturn - piece.data());
            from = ready + 1;
        }
        const std::size_t look = std::min(piece.size() - from, kReach - m_looked);
        if (look > 0 && std::memchr(piece.data() + from, '\n', look) != nullptr)
            return Decide(false, piece);
        m_looked += look;
        if (m_looked == kReach)
            return Decide(true, piece);
        return ready;
    }
    // The text has ended: a carriage return with no line feed after it makes a file of carriage returns.
    void End()
    {
        if (!m_decided)
            Decide(m_sawCarriageReturn, {});
    }
    bool Decided() const { return m_decided; }
    // Whether the lines end in a carriage return alone; false while undecided.
    bool CarriageReturns() const { return m_carriageReturns; }

private:
    std::size_t Decide(bool carriageReturns, std::string_view piece)
    {
        m_decided = true;
        m_carriageReturns = carriageReturns;
        return piece.size();
    }

    bool m_decided = false;
    bool m_carriageReturns = false;
    bool m_sawCarriageReturn = false;
    std::size_t m_looked = 0;  // bytes looked at after the first carriage return
};

// Whether a text held whole ends its lines in a carriage return alone.
inline bool EndsLinesInCarriageReturns(std::string_view text)
{
    CLineEndDecider decider;
    decider.See(text);
    decider.End();
    return decider.CarriageReturns();
}

// Turns every carriage return into a line feed and every line feed into a carriage return, so that a text whose
// lines end in carriage returns reads by the rules for line feeds.
inline void SwapLineEnds(char* text, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
    {
        const char c = text[i];
        text[i] = c == '\r' ? '\n' : c == '\n' ? '\r' : c;
    }
}
