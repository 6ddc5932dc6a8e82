#pragma once
// The import's view of one record of a text file: its fields, found by column number counted from 1, and the
// reading of records. A record is a line; while the number of double quotes read so far is odd the next line
// belongs to it, joined with a line feed. The import splits a record its own way: like the shared field
// splitter, but a doubled double quote inside quotes stands for one double quote, as the export writes it.

#include <cstdio>
#include <string>

#include "platform/String.h"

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

    // FALSE when the file cannot be opened; the reason is in errno.
    BOOL Open(const CString& path);
    // The next record without its line end; FALSE at the end of the file. Throws CFileException on a read error.
    BOOL ReadRecord(CString& record);
    void Close();
    // The lines of the file, counted without keeping them; -1 when the file cannot be read.
    static long long CountLines(const CString& path);

private:
    BOOL ReadLine(std::string& line);

    std::FILE* m_file = nullptr;
    CString m_strPath;
};
