#pragma once
// Joins the lines of a delimited text file into records: a line whose quotes are not all closed goes on in the
// next line, joined with a line feed. The reader picks which quotes hold a record open:
//  - kEveryQuoteRecords: every double quote opens or closes, wherever it stands, for a reader that only needs to
//    know where a record ends (ReadCsvRecord);
//  - RecordsSplitBy(field rules): only a field that the reader's own field splitting opens in quotes, with its
//    separator, so that a record ends exactly where the splitting of its fields afterwards finds no open quote (the
//    import). A quote in the middle of a field is then a character like any other there and here.
// The record keeps every byte of its lines, quotes included; its fields are split afterwards by the reader. Both
// record readers run the shared splitting loop (SplitLoop.h) through it, each reading the lines its own way.

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "foundation/text/SplitLoop.h"

// The record rules of a reader that counts every double quote.
inline constexpr SplitRules kEveryQuoteRecords{.quotes = SplitRules::Quotes::Toggle,
                                               .lines = SplitRules::Lines::Records,
                                               .fields = false,
                                               .refuseOpenQuoteAtEnd = true};

// The record rules of a reader whose fields are split with these rules.
constexpr SplitRules RecordsSplitBy(SplitRules fieldRules)
{
    fieldRules.lines = SplitRules::Lines::Records;
    fieldRules.refuseOpenQuoteAtEnd = true;
    return fieldRules;
}

template <SplitRules Rules>
class CRecordJoiner
{
    static_assert(Rules.lines == SplitRules::Lines::Records && Rules.refuseOpenQuoteAtEnd,
                  "a record joiner ends records at line feeds and refuses a record left open by the file's end");

public:
    // The separator and the length limit of a field are those the reader splits the record's fields with; rules
    // that do not split into fields need neither.
    explicit CRecordJoiner(std::optional<char> separator = std::nullopt, long long maximum = 0)
        : m_record(maximum), m_loop(m_record, separator)
    {
    }
    CRecordJoiner(const CRecordJoiner&) = delete;
    CRecordJoiner& operator=(const CRecordJoiner&) = delete;

    // Adds the next line, without its line end; true when it completes a record, which TakeRecord then hands out,
    // or when the record failed (Failed).
    bool AddLine(std::string_view line)
    {
        m_loop.Feed(line);
        m_loop.Feed("\n");
        if (m_loop.Failed())
            m_quoteLine = m_record.QuoteLine();
        return m_record.complete || m_loop.Failed();
    }
    // Whether the rules refused the record in the line added last: a quoted part that ran over lines was closed
    // there by a quote that does not end its field (multilineQuoteEndsField). Nothing more is joined.
    bool Failed() const { return m_loop.Failed(); }
    // The file has ended: false when a record is still waiting for its quote to close. Such a record is dropped,
    // since where its field ends is unknown.
    bool Finish()
    {
        const bool closed = m_loop.Finish();
        if (!closed)
        {
            m_quoteLine = m_record.QuoteLine();
            m_record.text.clear();
        }
        return closed;
    }
    // How many lines after the record's first the quoted part opened that failed the record, or that the file's end
    // left open.
    long long FailedQuoteLine() const { return m_quoteLine; }
    // The record completed, and the joiner empty for the next one.
    std::string TakeRecord()
    {
        m_record.complete = false;
        m_record.fieldStart = 0;
        m_record.characters = 0;
        m_record.quoteStart = 0;
        return std::exchange(m_record.text, std::string());
    }

private:
    // The splitting loop's target: every byte of the record, and of its current field as much as the loop asks
    // about (whether the field is still empty, whether it is past its limit) to tell where a quote opens.
    struct Record
    {
        static constexpr SplitRules kRules = Rules;

        explicit Record(long long maximum) : maximum(maximum) {}
        std::nullptr_t Begin(std::string_view) { return nullptr; }
        std::nullptr_t Resume() { return nullptr; }
        std::nullptr_t Keep(std::nullptr_t, const char* p)
        {
            text += *p;
            if constexpr (Rules.fields)
                characters += (static_cast<unsigned char>(*p) & 0xC0) != 0x80;
            return nullptr;
        }
        // A quote the fields will drop still belongs to the record, which is split again.
        std::nullptr_t Drop(std::nullptr_t, const char* p)
        {
            text += *p;
            return nullptr;
        }
        std::nullptr_t EndField(std::nullptr_t, const char* p)
        {
            text += *p;
            fieldStart = text.size();
            characters = 0;
            return nullptr;
        }
        std::nullptr_t EndLine(std::nullptr_t, const char*)
        {
            complete = true;
            return nullptr;
        }
        void EndBlock(std::nullptr_t) {}
        void EndText(std::nullptr_t) {}
        // Asked only about a quote, which opens a quoted part when the field is empty: its place is noted for the
        // line it stands on.
        bool FieldIsEmpty(std::nullptr_t, const char*)
        {
            bool empty = false;
            if constexpr (Rules.quoteNeedsNoByte)
                empty = text.size() == fieldStart;
            else
                empty = characters == 0;
            if (empty)
                quoteStart = text.size();
            return empty;
        }
        // The record's line feeds before the quote that opened the last quoted part: outside quotes a line feed
        // ends the record, so each of them joined two lines inside quotes.
        long long QuoteLine() const
        {
            return std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(quoteStart), '\n');
        }
        SplitLimit PastLimit(std::nullptr_t, const char*) const
        {
            return characters > maximum ? SplitLimit::Field : SplitLimit::Within;
        }

        const long long maximum;
        std::string text;
        std::size_t fieldStart = 0;  // where the current field begins in the text
        std::size_t quoteStart = 0;  // where the last quoted part opened in the text
        long long characters = 0;    // characters kept in the current field
        bool complete = false;
    };

    Record m_record;
    CSplitLoop<Record> m_loop;
    long long m_quoteLine = 0;
};
