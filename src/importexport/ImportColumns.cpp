#include "importexport/ImportColumns.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "foundation/text/FieldSplitter.h"
#include "foundation/text/LineEnds.h"
#include "foundation/text/Separators.h"
#include "platform/File.h"

namespace
{
// Without a separator the record is one field.
std::optional<char> ImportSeparator(char separator)
{
    return separator != kNoSeparator ? std::optional<char>(separator) : std::nullopt;
}

}  // namespace

const CString* ImportColumnText(const CStringArray& fields, int column)
{
    if (column <= 0 || column > fields.GetSize())
        return nullptr;
    return &fields[column - 1];
}

void SplitImportRecord(const CString& record, char separator, CStringArray& fields)
{
    fields.RemoveAll();
    SplitTextFields<kImportFieldRules>(record.view(), ImportSeparator(separator), kImportFieldLimit,
                                       [&fields](std::string_view field) { fields.Add(CString(field)); });
}

namespace
{
// Reads the start of the text as far as it takes to decide how its lines end, then goes back to the start. False,
// with errno set, when the file cannot be read.
bool DecideLineEnds(CImportText& text, char separator, bool& carriageReturns)
{
    CLineEndDecider decider(ImportSeparator(separator));
    while (!decider.Decided())
    {
        const std::string_view block = text.TakeBlock();
        if (block.empty())
        {
            if (text.Failed())
                return false;
            decider.End();
            break;
        }
        decider.See(block);
    }
    carriageReturns = decider.CarriageReturns();
    return text.Rewind();
}

// Reads the next line of the text without its line end into line (when given); false at the end of the text. In
// a file of line feeds a line ends at a line feed, and a carriage return right before it is dropped; in a file of
// carriage returns a carriage return, a CR LF and a line feed each end a line.
bool NextLine(CImportText& text, bool carriageReturns, std::string* line)
{
    if (line)
        line->clear();
    bool any = false;
    bool carriageReturnLast = false;
    for (;;)
    {
        const int c = text.Get();
        if (c == CImportText::kEnd)
            break;
        any = true;
        if (c == '\n')
            break;
        if (c == '\r' && carriageReturns)
        {
            if (text.Peek() == '\n')
                text.Get();
            break;
        }
        carriageReturnLast = c == '\r';
        if (line)
            *line += static_cast<char>(c);
    }
    if (line && carriageReturnLast && !carriageReturns)
        line->pop_back();
    return any;
}
}  // namespace

CImportRecordReader::~CImportRecordReader()
{
    Close();
}

BOOL CImportRecordReader::Open(const CString& path, char separator)
{
    Close();
    m_strPath = path;
    m_nLinesRead = 0;
    m_nRecordLine = 0;
    m_bOpenQuoteAtEnd = false;
    m_nStrayCloseLine = 0;
    m_nOpenQuoteLine = 0;
    m_bCarriageReturns = false;
    m_joiner.emplace(ImportSeparator(separator), kImportFieldLimit);
    if (!m_text.Open(path.c_str()))
        return FALSE;
    if (!DecideLineEnds(m_text, separator, m_bCarriageReturns))
        return m_text.CloseAfterFailure();
    return TRUE;
}

void CImportRecordReader::Close()
{
    m_text.Close();
}

BOOL CImportRecordReader::ReadLine(std::string& line)
{
    line.clear();
    if (!m_text.IsOpen())
        return FALSE;
    const bool any = NextLine(m_text, m_bCarriageReturns, &line);
    if (m_text.Failed())
        CFileException::ThrowOsError(errno, m_strPath);
    if (!any)
        return FALSE;
    ++m_nLinesRead;
    return TRUE;
}

BOOL CImportRecordReader::ReadRecord(CString& record)
{
    std::string line;
    record.Empty();
    // After a record that failed nothing is read: where the next record begins is unknown, and the failure's lines
    // stay for the message.
    if (m_bOpenQuoteAtEnd || m_nStrayCloseLine != 0)
        return FALSE;
    if (!ReadLine(line))
        return FALSE;
    m_nRecordLine = m_nLinesRead;
    while (!m_joiner->AddLine(line))
    {
        if (!ReadLine(line))
        {
            m_bOpenQuoteAtEnd = !m_joiner->Finish();
            if (m_bOpenQuoteAtEnd)
                m_nOpenQuoteLine = m_nRecordLine + m_joiner->FailedQuoteLine();
            return FALSE;
        }
    }
    // The quote that failed the record stands on the line added last.
    if (m_joiner->Failed())
    {
        m_nStrayCloseLine = m_nLinesRead;
        m_nOpenQuoteLine = m_nRecordLine + m_joiner->FailedQuoteLine();
        return FALSE;
    }
    record = CString(m_joiner->TakeRecord());
    return TRUE;
}

long long CImportRecordReader::CountLines(const CString& path, char separator)
{
    CImportText text;
    bool carriageReturns = false;
    if (!text.Open(path.c_str()) || !DecideLineEnds(text, separator, carriageReturns))
        return -1;
    long long lines = 0;
    while (NextLine(text, carriageReturns, nullptr))
        ++lines;
    return text.Failed() ? -1 : lines;
}
