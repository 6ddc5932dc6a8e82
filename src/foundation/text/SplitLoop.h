#pragma once
// The one loop that splits delimited text. Every reader of such text runs it: the field splitter (FieldSplitter.h)
// and through it every caller of SplitFields, the input table's file reader (tables/TableFileReader.cpp), the
// import's record splitter and its record reader (importexport/ImportColumns.cpp) and ReadCsvRecord
// (StringSearch.h). The loop decides what each byte does; the readers differ only in the rules they pick and in
// what they write, so a rule is mended here once for all of them.
//
// The rules every reader shares:
//  - outside quotes the separator ends a field;
//  - a double quote as the first character of a field opens a quoted part: every character up to the next double
//    quote belongs to the field, the separator included, both quotes are dropped and the field goes on after the
//    closing one; any other double quote is an ordinary character;
//  - once a field holds more than its limit of characters, a blank outside quotes ends it (the blank is dropped).
// The rules a reader picks (SplitRules):
//  - quotes: whether every quote opens or closes and stays in the text (ReadCsvRecord, which only needs to know
//    where a record ends) instead of the quoted part above;
//  - whether a quote opens only on a field without any byte (the import) rather than one without a character; a
//    byte that continues a UTF-8 sequence is no character;
//  - whether a doubled quote inside quotes stands for one quote (the import, as its export writes it, and the input
//    table, as spreadsheets and the conversion write it) rather than closing the quoted part;
//  - the line ends: none (a line feed is an ordinary character unless it is the separator), rows (a line feed
//    outside quotes ends a row, every carriage return is dropped, a line with nothing on it gives no row) or
//    records (a line feed outside quotes ends a record; an empty line is an empty record). For rows the loop also
//    reads a text whose lines end in carriage returns (LineEnds.h, ReadCarriageReturnLines): there a carriage
//    return, a CR LF and a line feed outside quotes each end a row, and inside quotes each is one line feed;
//  - whether the text splits into fields at all: ReadCsvRecord only finds where records end, so neither a
//    separator nor a blank ends anything there, while the import's record reader splits as its record splitter
//    does, so that only a field opened in quotes holds a record open;
//  - whether a quote still open at the end of the text refuses the last record (where its field ends is unknown)
//    rather than ending the field there;
//  - whether a quoted part that ran over a line feed must end its field: its closing quote followed by the
//    separator, a line end or the end of the text. A stray quote at the start of a field in a file that quotes
//    nothing opens a quoted part that swallows the lines after it up to some later quote, which in such a file
//    mostly stands inside a field; the text is then refused (Failed) rather than read into cells that hold whole
//    lines. Needs doubledQuoteIsQuote, since the byte after the closing quote decides.
//
// The target, the policy type, says which rules apply (a `static constexpr SplitRules kRules`) and writes and
// counts. It passes its write position `Out` by value through every call, so that the position stays in a
// register while the plain bytes are copied. Its members, each inlined into the loop:
//     Out Begin(std::string_view block);          before the bytes of a block
//     Out Resume();                               the write position after the last block, for the end
//     Out Keep(Out, const char* p);               the byte at p belongs to the field
//     Out Drop(Out, const char* p);               the byte at p belongs to no field (a quote, a carriage return)
//     Out EndField(Out, const char* p);           a separator, or a blank past the field's limit, at p
//     Out EndLine(Out, const char* p);            a line end at p (rows and records)
//     Out BreakLine(Out, const char* p);          a blank at p past the line's limit (rows only)
//     Out KeepLineFeed(Out);                      a line break inside quotes of a text of carriage returns (rows)
//     void EndBlock(Out);                         after the bytes of a block
//     void EndText(Out);                          the text ended and its last field, row or record is due
//     bool FieldIsEmpty(Out, const char* p);      no character (or, with quoteNeedsNoByte, no byte) in the field
//     SplitLimit PastLimit(Out, const char* p);   whether a blank at p ends the field or the line
// A target without a length limit, quotes or line ends leaves out the members its rules never reach.

#include <optional>
#include <string_view>

struct SplitRules
{
    enum class Quotes : unsigned char
    {
        QuotedParts,  // a quote at the start of a field opens a quoted part; the quotes are dropped
        Toggle,       // every quote opens or closes quotes and stays in the text
    };
    enum class Lines : unsigned char
    {
        None,     // a line feed is an ordinary character
        Rows,     // a line feed ends a row, carriage returns are dropped, an empty line gives no row
        Records,  // a line feed ends a record, an empty line too
    };
    Quotes quotes = Quotes::QuotedParts;
    bool quoteNeedsNoByte = false;
    bool doubledQuoteIsQuote = false;
    Lines lines = Lines::None;
    bool fields = true;
    bool refuseOpenQuoteAtEnd = false;
    bool multilineQuoteEndsField = false;
};

// What a blank past the limit ends.
enum class SplitLimit : unsigned char
{
    Within,  // nothing: the blank belongs to the field
    Field,
    Line,
};

template <typename Target>
class CSplitLoop
{
public:
    static constexpr SplitRules kRules = Target::kRules;
    static_assert(!kRules.multilineQuoteEndsField ||
                      (kRules.doubledQuoteIsQuote && kRules.quotes == SplitRules::Quotes::QuotedParts),
                  "the byte after a closing quote is looked at only where a doubled quote stands for one");

    // Without a separator nothing but the line ends and the limit ends a field.
    CSplitLoop(Target& target, std::optional<char> separator) : m_target(target), m_separator(separator)
    {
        auto mark = [this](State state, char c) { m_special[state][static_cast<unsigned char>(c)] = true; };
        mark(Inside, '"');
        mark(Outside, '"');
        if (kRules.fields && separator)
            mark(Outside, *separator);
        if (kRules.fields)
            mark(Outside, ' ');
        if (kRules.lines != SplitRules::Lines::None)
            mark(Outside, '\n');
        if (kRules.lines == SplitRules::Lines::Rows)
        {
            mark(Inside, '\r');
            mark(Outside, '\r');
        }
        // Inside quotes a line feed is noted, so that the closing quote knows the part ran over a line.
        if (kRules.multilineQuoteEndsField)
            mark(Inside, '\n');
        // After a quote that may be the first of a doubled one, the next byte decides.
        for (bool& special : m_special[Closing])
            special = true;
    }

    // From now on a carriage return ends a row as a line feed does (rows only). Set before the first carriage return
    // or line feed is fed: the bytes before it read alike either way.
    void ReadCarriageReturnLines()
    {
        static_assert(kRules.lines == SplitRules::Lines::Rows, "only rows are read by carriage returns");
        m_carriageReturns = true;
        // A line feed inside quotes may belong to a CR LF.
        m_special[Inside][static_cast<unsigned char>('\n')] = true;
    }

    // Splits the next piece of the text; the state carries over to the next piece. Once the text has failed
    // (Failed) nothing more is split: the target's text ends with the quote that closed the part.
    void Feed(std::string_view text)
    {
        // A text of carriage returns is split by a loop of its own, so that other texts pay nothing for it.
        if constexpr (kRules.lines == SplitRules::Lines::Rows)
        {
            if (m_carriageReturns)
            {
                FeedBlock<true>(text);
                return;
            }
        }
        FeedBlock<false>(text);
    }

    // Ends the text. False when a quote is still open and the rules refuse such a last record, or when the text
    // has failed; otherwise the target has been given the end of its last field, row or record.
    bool Finish()
    {
        if (m_state == Stray)
            return false;
        if (m_state == Closing)
            m_state = Outside;
        if (kRules.refuseOpenQuoteAtEnd && m_state == Inside)
            return false;
        m_target.EndText(m_target.Resume());
        m_state = Outside;
        return true;
    }

    // Where the quotes stand after the text fed so far: inside a quoted part, or right after a quote inside one that a
    // second quote would double.
    bool InsideQuotes() const { return m_state == Inside; }
    bool AfterQuoteInside() const { return m_state == Closing; }

    // Whether a quoted part that ran over a line feed was closed by a quote that something other than the
    // separator or a line end follows (multilineQuoteEndsField). The text is then split no further.
    bool Failed() const { return m_state == Stray; }

private:
    enum State : unsigned char
    {
        Outside,
        Inside,
        Closing,  // a quote inside quotes was dropped; a second one right after it stands for a quote
        Stray,    // a quoted part over lines was closed by a quote that does not end its field: the text failed
        kStates,  // the number of states, for the table of special bytes
    };

    template <bool kCarriageReturns>
    void FeedBlock(std::string_view text)
    {
        if (m_state == Stray)
            return;
        // Through locals: what the target writes could alias any member, which would make the compiler load them
        // again for every byte.
        Target& target = m_target;
        auto out = target.Begin(text);
        const char* p = text.data();
        const char* const end = p + text.size();
        const bool* special = m_special[m_state];
        if constexpr (kCarriageReturns)
            m_blockStart = p;
        for (; p < end; ++p)
        {
            if (!special[static_cast<unsigned char>(*p)]) [[likely]]
            {
                out = target.Keep(out, p);
                continue;
            }
            out = Step<kCarriageReturns>(out, p);
            if constexpr (kRules.multilineQuoteEndsField)
            {
                if (m_state == Stray) [[unlikely]]
                    break;
            }
            special = m_special[m_state];
        }
        if constexpr (kCarriageReturns)
        {
            if (p != text.data())
                m_blockEndedInCarriageReturn = p[-1] == '\r';
        }
        target.EndBlock(out);
    }

    // A byte that leaves the plain copy: ends a field or a line, opens or closes quotes, or is kept after all.
    template <bool kCarriageReturns, typename Out>
    [[gnu::always_inline]] Out Step(Out out, const char* p)
    {
        Target& target = m_target;
        const char c = *p;
        if constexpr (kRules.lines == SplitRules::Lines::Rows)
        {
            // What a text of carriage returns does differently stays out of the way of the common bytes.
            if (c == '\r')
            {
                if constexpr (kCarriageReturns)
                    return CarriageReturn(out, p);
                else
                    return target.Drop(out, p);
            }
        }
        if (m_state == Closing)
        {
            m_state = Outside;
            if (c == '"')
            {
                m_state = Inside;
                return target.Keep(out, p);
            }
            if constexpr (kRules.multilineQuoteEndsField)
            {
                if (m_quoteOverLines && c != '\n' && !(kRules.fields && m_separator && c == *m_separator))
                {
                    m_state = Stray;
                    return out;
                }
            }
            if (!m_special[Outside][static_cast<unsigned char>(c)])
                return target.Keep(out, p);
        }
        else if (m_state == Inside)
        {
            if constexpr (kRules.multilineQuoteEndsField || kRules.lines == SplitRules::Lines::Rows)
            {
                if (c == '\n')
                {
                    if constexpr (kCarriageReturns)
                    {
                        if (AfterCarriageReturn(p))
                            return target.Drop(out, p);
                    }
                    m_quoteOverLines = true;
                    return target.Keep(out, p);
                }
            }
            // Inside quotes nothing but the quote (and the line ends, above) leaves the plain copy.
            if constexpr (kRules.quotes == SplitRules::Quotes::Toggle)
            {
                m_state = Outside;
                return target.Keep(out, p);
            }
            else
            {
                m_state = kRules.doubledQuoteIsQuote ? Closing : Outside;
                return target.Drop(out, p);
            }
        }
        if constexpr (kRules.lines != SplitRules::Lines::None)
        {
            if (c == '\n')
            {
                if constexpr (kCarriageReturns)
                {
                    if (AfterCarriageReturn(p))
                        return target.Drop(out, p);
                }
                return target.EndLine(out, p);
            }
        }
        if constexpr (kRules.fields)
        {
            if (m_separator && c == *m_separator)
                return target.EndField(out, p);
        }
        if (c == '"')
        {
            if constexpr (kRules.quotes == SplitRules::Quotes::Toggle)
            {
                m_state = Inside;
                return target.Keep(out, p);
            }
            else if (target.FieldIsEmpty(out, p))
            {
                m_state = Inside;
                m_quoteOverLines = false;
                return target.Drop(out, p);
            }
            return target.Keep(out, p);
        }
        if constexpr (kRules.fields)
        {
            if (c == ' ')
            {
                const SplitLimit limit = target.PastLimit(out, p);
                if (limit == SplitLimit::Field)
                    return target.EndField(out, p);
                if constexpr (kRules.lines == SplitRules::Lines::Rows)
                {
                    if (limit == SplitLimit::Line)
                        return target.BreakLine(out, p);
                }
            }
        }
        return target.Keep(out, p);
    }

    // A carriage return in a text of carriage returns: it ends the row, or inside quotes it is the value's line break.
    template <typename Out>
    [[gnu::noinline]] Out CarriageReturn(Out out, const char* p)
    {
        if (m_state == Closing)
            m_state = Outside;  // the quote closed the part, and the line end may follow it
        if (m_state == Inside)
        {
            m_quoteOverLines = true;
            return m_target.KeepLineFeed(out);
        }
        return m_target.EndLine(out, p);
    }
    // In a text of carriage returns, whether the line feed at p follows one, and so belongs to its line end.
    bool AfterCarriageReturn(const char* p) const
    {
        return p != m_blockStart ? p[-1] == '\r' : m_blockEndedInCarriageReturn;
    }

    Target& m_target;
    std::optional<char> m_separator;
    bool m_carriageReturns = false;             // rows end in carriage returns (ReadCarriageReturnLines)
    const char* m_blockStart = nullptr;         // the piece being split
    bool m_blockEndedInCarriageReturn = false;  // the last piece split ended in a carriage return
    State m_state = Outside;
    bool m_quoteOverLines = false;      // the quoted part open or just closed holds a line feed
    bool m_special[kStates][256] = {};  // the bytes that leave the plain copy, per state (none in Stray)
};
