#include "importexport/ImportColumns.h"

#include <cerrno>
#include <optional>
#include <string_view>

#include "foundation/text/FieldSplitter.h"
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
    m_joiner.emplace(ImportSeparator(separator), kImportFieldLimit);
    m_file = std::fopen(path.c_str(), "rb");
    return m_file ? TRUE : FALSE;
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
    bool any = false;
    for (;;)
    {
        const int c = std::getc(m_file);
        if (c == EOF)
        {
            if (std::ferror(m_file))
                CFileException::ThrowOsError(errno, m_strPath);
            break;
        }
        any = true;
        if (c == '\n')
            break;
        line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r')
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
    if (!ReadLine(line))
        return FALSE;
    m_nRecordLine = m_nLinesRead;
    while (!m_joiner->AddLine(line))
    {
        if (!ReadLine(line))
        {
            m_bOpenQuoteAtEnd = !m_joiner->Finish();
            return FALSE;
        }
    }
    // The quote that failed the record stands on the line added last.
    if (m_joiner->Failed())
    {
        m_nStrayCloseLine = m_nLinesRead;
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
    long long lines = 0;
    bool open = false;
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    {
        for (std::size_t i = 0; i < read; ++i)
        {
            if (buffer[i] == '\n')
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
