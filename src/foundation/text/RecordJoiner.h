#pragma once
// Joins the lines of a delimited text file into records: a line whose quotes are not all closed goes on in the
// next line, joined with a line feed. Every double quote counts here, wherever it stands, since a record reader
// only needs to know where a record ends; the fields are split afterwards by the reader's own rules. Both record
// readers (ReadCsvRecord and the import's) run it, each reading the lines its own way.

#include <cstddef>
#include <string>
#include <string_view>

#include "foundation/text/SplitLoop.h"

class CRecordJoiner
{
public:
    CRecordJoiner() : m_loop(m_record, std::nullopt) {}
    CRecordJoiner(const CRecordJoiner&) = delete;
    CRecordJoiner& operator=(const CRecordJoiner&) = delete;

    // Adds the next line, without its line end; true when it completes a record, which TakeRecord then hands out.
    bool AddLine(std::string_view line);
    // The file has ended: false when a record is still waiting for its quote to close. Such a record is dropped,
    // since where its field ends is unknown.
    bool Finish();
    // The record completed, and the joiner empty for the next one.
    std::string TakeRecord();

private:
    // The splitting loop's target: the bytes of the record, its quotes kept.
    struct Record
    {
        static constexpr SplitRules kRules{.quotes = SplitRules::Quotes::Toggle,
                                           .lines = SplitRules::Lines::Records,
                                           .fields = false,
                                           .refuseOpenQuoteAtEnd = true};
        std::nullptr_t Begin(std::string_view) { return nullptr; }
        std::nullptr_t Resume() { return nullptr; }
        std::nullptr_t Keep(std::nullptr_t, const char* p)
        {
            text += *p;
            return nullptr;
        }
        std::nullptr_t EndLine(std::nullptr_t, const char*)
        {
            complete = true;
            return nullptr;
        }
        void EndBlock(std::nullptr_t) {}
        void EndText(std::nullptr_t) {}

        std::string text;
        bool complete = false;
    };

    Record m_record;
    CSplitLoop<Record> m_loop;
};
