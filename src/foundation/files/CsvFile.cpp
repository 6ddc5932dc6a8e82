/*
 * The constructor reads the whole file at once and cuts it into lines with a quote-aware scan.
 * SelectLine then splits one stored line into fields. GetField and GetFieldCount read the fields
 * of the line last selected, so SelectLine, or ForEachField, which calls it, must come first. A
 * self-test writes a two-line temporary file, reads it, deletes it and checks the counts, the
 * fields and the joined fields.
 */
#include "foundation/files/CsvFile.h"

#include "foundation/containers/InvalidArgException.h"
#include "foundation/text/FieldSplitter.h"

REGISTER_SELFTEST(CTest_TestCSV, Test_TestCSV)

namespace
{
// Passed to SplitFields as the field length for every line that is selected.
constexpr int kMaxFieldLength = 32000;

// Splits the text into lines at line feeds, except inside a quoted field, which the field splitter will read
// as one field: a double quote at the start of a field opens it, the next one closes it. The quotes stay in the
// line. Lines are never cut for their length.
void SplitLines(const CString& text, char separator, CStringArray& lines)
{
    const std::string_view bytes = text.view();
    std::size_t lineStart = 0;
    bool fieldStart = true;
    bool inQuotes = false;
    for (std::size_t i = 0; i < bytes.size(); ++i)
    {
        const char c = bytes[i];
        if (inQuotes)
        {
            // Inside quotes only a double quote matters: it ends the quoted part, and any line
            // feed before it stays within the line.
            inQuotes = c != '"';
            continue;
        }
        if (c == '\n')
        {
            lines.Add(CString(bytes.substr(lineStart, i - lineStart)));
            lineStart = i + 1;
            fieldStart = true;
            continue;
        }
        // A quote opens a field only at the start of a line or right after a separator. With ';',
        // the text a;"x\ny";b\nc gives the lines a;"x\ny";b and c. In x"y the quote is plain text.
        inQuotes = fieldStart && c == '"';
        fieldStart = c == separator;
    }
    // Whatever follows the last line feed is always added, so an empty text gives one empty line.
    lines.Add(CString(bytes.substr(lineStart)));
}
}  // namespace

CCsvFile::CCsvFile(const CFilename& file, char separator) : m_file(file), m_chSeparator(separator)
{
    CString text;
    if (!m_file.ReadText(text, 0))
        return;
    // Carriage returns are removed before splitting, so CRLF and LF files give the same lines.
    // Trimming the final line feeds keeps the unconditional last Add in SplitLines from producing
    // empty trailing lines.
    text.Remove('\r');
    text.TrimRight('\n');
    SplitLines(text, m_chSeparator, m_lines);
}

void CCsvFile::SelectLine(int index)
{
    if (index < 0)
        ThrowInvalidArgException();
    m_nCurrentLine = index;
    m_fields.RemoveAll();
    // A line past the end still becomes the current line, but its field list stays empty.
    if (index < m_lines.GetSize())
        SplitFields(m_lines[index], &m_fields, m_chSeparator, kMaxFieldLength);
}

CString CCsvFile::GetField(int index) const
{
    return index >= 0 && index < m_fields.GetSize() ? m_fields[index] : CString();
}

void CCsvFile::ForEachField(int line, const std::function<void(int, const CString&)>& callable)
{
    SelectLine(line);
    for (int i = 0; i < m_fields.GetSize(); ++i)
        callable(i, m_fields[i]);
}

BOOL CTest_TestCSV::Test_TestCSV()
{
    CFilename file;
    file.MakeTempName("csv");
    if (file.IsEmpty() || !file.WriteText("1;2;3\nA;B;C"))
    {
        SetErrorText("CCsvFile: die Testdatei konnte nicht geschrieben werden");
        return FALSE;
    }
    CCsvFile csv(file, ';');
    // Deleting the file at once is harmless, because the constructor has already read all of it.
    file.Remove(0);

    if (csv.GetLineCount() != 2)
    {
        SetErrorText("CCsvFile: falsche Zeilenzahl");
        return FALSE;
    }
    const char* const expected[2][3] = {{"1", "2", "3"}, {"A", "B", "C"}};
    const char* const joinedExpected[2] = {"123", "ABC"};
    for (int line = 0; line < 2; ++line)
    {
        csv.SelectLine(line);
        if (csv.GetFieldCount() != 3)
        {
            SetErrorText("CCsvFile: falsche Feldzahl");
            return FALSE;
        }
        for (int field = 0; field < 3; ++field)
        {
            if (csv.GetField(field) != expected[line][field])
            {
                SetErrorText("CCsvFile: falsches Feld " + csv.GetField(field));
                return FALSE;
            }
        }
        CString joined;
        csv.ForEachField(line, [&joined](int, const CString& value) { joined += value; });
        if (joined != joinedExpected[line])
        {
            SetErrorText("CCsvFile: ForEachField ergab " + joined);
            return FALSE;
        }
    }
    return TRUE;
}
