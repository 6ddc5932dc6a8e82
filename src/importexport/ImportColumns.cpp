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

// Reads the start of the file as far as it takes to decide how its lines end, then goes back to the start. False,
// with errno set, when the file cannot be read.
bool DecideLineEnds(std::FILE* file, bool& carriageReturns)
{
    CLineEndDecider decider;
    char buffer[65536];
    while (!decider.Decided())
    {
        const std::size_t read = std::fread(buffer, 1, sizeof buffer, file);
        if (read == 0)
        {
            if (std::ferror(file))
                return false;
            decider.End();
            break;
        }
        decider.See(std::string_view(buffer, read));
    }
    carriageReturns = decider.CarriageReturns();
    std::clearerr(file);
    return std::fseek(file, 0, SEEK_SET) == 0;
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
    m_file = std::fopen(path.c_str(), "rb");
    if (!m_file)
        return FALSE;
    if (!DecideLineEnds(m_file, m_bCarriageReturns))
    {
        const int error = errno;
        Close();
        errno = error;
        return FALSE;
    }
    return TRUE;
}

void CImportRecordReader::Close()
{
    if (m_file)
        std::fclose(m_file);
    m_file = nullptr;
}

BOOL CImportRecordReader::ReadLine(std::string& line)
{
    line.clear();
    if (!m_file)
        return FALSE;
    const int lineEnd = m_bCarriageReturns ? '\r' : '\n';
    bool any = false;
    for (;;)
    {
        int c = std::getc(m_file);
        if (c == EOF)
        {
            if (std::ferror(m_file))
                CFileException::ThrowOsError(errno, m_strPath);
            break;
        }
        any = true;
        if (c == lineEnd)
        {
            // In a file of carriage returns a line feed right after one belongs to that line end.
            if (m_bCarriageReturns)
            {
                c = std::getc(m_file);
                if (c == EOF && std::ferror(m_file))
                    CFileException::ThrowOsError(errno, m_strPath);
                if (c != '\n' && c != EOF)
                    std::ungetc(c, m_file);
            }
            break;
        }
        // Elsewhere it is dropped, as the input table drops it: inside a line it ends nothing.
        if (m_bCarriageReturns && c == '\n')
            continue;
        line += static_cast<char>(c);
    }
    if (!m_bCarriageReturns && !line.empty() && line.back() == '\r')
        line.pop_back();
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

long long CImportRecordReader::CountLines(const CString& path)
{
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file)
        return -1;
    bool carriageReturns = false;
    if (!DecideLineEnds(file, carriageReturns))
    {
        std::fclose(file);
        return -1;
    }
    long long lines = 0;
    bool open = false;
    bool afterCarriageReturn = false;
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        for (std::size_t i = 0; i < read; ++i)
        {
            const char c = buffer[i];
            if (carriageReturns)
            {
                // A carriage return ends a line, and a line feed right after it belongs to that line end.
                if (c == '\r')
                {
                    ++lines;
                    open = false;
                }
                else if (c != '\n' || !afterCarriageReturn)
                    open = true;
                afterCarriageReturn = c == '\r';
            }
            else if (c == '\n')
            {
                ++lines;
                open = false;
            }
            else
                open = true;
        }
    }
    std::fclose(file);
    return lines + (open ? 1 : 0);
}
