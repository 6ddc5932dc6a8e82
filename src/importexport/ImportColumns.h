#pragma once
// The import's view of one record of a text file: its fields, found by column number counted from 1, and the
// reading of records. The import splits a record with the shared splitting loop and two rules of its own: a doubled
// double quote inside quotes stands for one double quote, as the export writes it, and a quote opens a quoted part
// only on a field that holds no byte yet. A record is a line; while a field that these rules opened in quotes is
// still open the next line belongs to it, joined with a line feed (foundation/text/RecordJoiner.h), and such a field
// must end where its quotes close. Reading and
// splitting thus agree on every quote: one in the middle of a field (an inch mark) neither joins the next line to
// the record nor keeps a later line from ending it. A file whose lines end in a carriage return alone
// (foundation/text/LineEnds.h) is read by its carriage returns, and one that starts with a byte order mark in the
// encoding the mark names (ImportText.h).

#include <cstdio>
#include <optional>
#include <string>

#include "foundation/text/RecordJoiner.h"
#include "foundation/text/SplitLoop.h"
#include "importexport/ImportText.h"
#include "platform/String.h"

// How the import splits a record into fields, and the longest field before a blank ends it.
inline constexpr SplitRules kImportFieldRules{.quoteNeedsNoByte = true, .doubledQuoteIsQuote = true};
inline constexpr long long kImportFieldLimit = 32000;
// How it joins lines into records: as the fields are split, and a field whose quotes ran over a line feed must end
// with its closing quote, or the quote that opened it was a stray one that swallowed the lines after it.
inline constexpr SplitRules kImportRecordRules = []
{
    SplitRules rules = RecordsSplitBy(kImportFieldRules);
    rules.multilineQuoteEndsField = true;
    return rules;
}();

// The field of the column (counted from 1); null for a column of 0 or less and for one beyond the fields, which
// count as no column.
const CString* ImportColumnText(const CStringArray& fields, int column);

// Splits the record at the separator (0: the record is one field) into the array, which is emptied first.
void SplitImportRecord(const CString& record, char separator, CStringArray& fields);

// Reads a file record by record without holding more than one record in memory.
class CImportRecordReader
{
public:
    CImportRecordReader() = default;
    ~CImportRecordReader();
    CImportRecordReader(const CImportRecordReader&) = delete;
    CImportRecordReader& operator=(const CImportRecordReader&) = delete;

    // FALSE when the file cannot be opened, or its start cannot be read; the reason is in errno. The separator is
    // the one the records are split at (0: none), since only a field opened in quotes holds a record open. The
    // file's start decides how its lines end.
    BOOL Open(const CString& path, char separator);
    // The next record without its line end; FALSE at the end of the file, and also when the file ends while a
    // field of the record is still open in quotes, or when a field quoted over lines is closed by a quote that
    // does not end it: such a record is not given, since where its field ends is unknown (EndedInOpenQuote and
    // StrayCloseLine tell these apart from the end), and nothing after it is read. Throws CFileException on a read
    // error.
    BOOL ReadRecord(CString& record);
    // Whether ReadRecord stopped at a record whose quote the file never closed.
    bool EndedInOpenQuote() const { return m_bOpenQuoteAtEnd; }
    // The line (from 1) of the quote that closed a field quoted over lines without ending it; 0 when none did.
    long long StrayCloseLine() const { return m_nStrayCloseLine; }
    // The line (from 1) where the quoted field opened that the file never closed or that a stray quote closed; 0
    // when none did.
    long long OpenQuoteLine() const { return m_nOpenQuoteLine; }
    // The line, counted from 1, on which the last record read (or refused) began.
    long long RecordLine() const { return m_nRecordLine; }
    void Close();
    // The lines of the file as the reader ends them, counted without keeping them; -1 when the file cannot be read.
    // The separator is the one Open is given, since the lines end where the file's line ends are decided.
    static long long CountLines(const CString& path, char separator);

private:
    BOOL ReadLine(std::string& line);

    CImportText m_text;
    CString m_strPath;
    bool m_bCarriageReturns = false;  // the file's lines end in a carriage return alone
    long long m_nLinesRead = 0;
    long long m_nRecordLine = 0;
    bool m_bOpenQuoteAtEnd = false;
    long long m_nStrayCloseLine = 0;
    long long m_nOpenQuoteLine = 0;
    std::optional<CRecordJoiner<kImportRecordRules>> m_joiner;  // made anew for every file opened
};
