#pragma once
// CCsvFile: a whole delimited text file read once into lines, giving the fields of one line at a time. Lines
// end at line feeds outside quoted fields; fields are split with the program's field splitter (SplitFields),
// so a field that starts with a double quote runs to the next one and may hold separators and line breaks.

#include <functional>

#include "foundation/files/Filename.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

class CCsvFile : public CObject
{
public:
    // Reads the file in the default code page of files; a file that cannot be read gives no lines. Carriage
    // returns are dropped and line feeds at the end give no empty last lines.
    CCsvFile(const CFilename& file, char separator);

    virtual CFilename GetFilename() const { return m_file; }
    // Changes only the stored name; nothing is read again.
    virtual void SetFilename(const CFilename& file) { m_file = file; }

    // Makes the line the current one and splits it into its fields (none beyond the last line). A negative
    // index throws CInvalidArgException.
    void SelectLine(int index);
    // A field of the current line; "" beyond the last.
    CString GetField(int index) const;
    int GetFieldCount() const { return m_fields.GetSize(); }
    int GetLineCount() const { return m_lines.GetSize(); }
    // Selects the line and calls the callable with the index and text of every field, in order.
    void ForEachField(int line, const std::function<void(int, const CString&)>& callable);

private:
    CFilename m_file;
    CStringArray m_fields;
    int m_nCurrentLine = 0;
    CStringArray m_lines;
    char m_chSeparator;
};

class CTest_TestCSV : public CSelfTestBase
{
public:
    BOOL Test_TestCSV();
};
