#include "importexport/ImportColumns.h"

#include <cerrno>

#include "platform/File.h"

const CString* ImportColumnText(const CStringArray& fields, int column)
{
    if (column <= 0 || column > fields.GetSize())
        return nullptr;
    return &fields[column - 1];
}

void SplitImportRecord(const CString& record, char separator, CStringArray& fields)
{
    fields.RemoveAll();
    constexpr long long kMaximum = 32000;
    const std::string_view text = record.view();
    std::string field;
    long long count = 0;
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (inQuotes)
        {
            if (c != '"')
            {
                field += c;
                count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
            }
            else if (i + 1 < text.size() && text[i + 1] == '"')
            {
                field += '"';
                ++count;
                ++i;
            }
            else
                inQuotes = false;
        }
        else if (separator != 0 && c == separator)
        {
            fields.Add(CString(field));
            field.clear();
            count = 0;
        }
        else if (c == '"' && count == 0 && field.empty())
            inQuotes = true;
        else if (c == ' ' && count > kMaximum)
        {
            fields.Add(CString(field));
            field.clear();
            count = 0;
        }
        else
        {
            field += c;
            count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }
    }
    fields.Add(CString(field));
}

CImportRecordReader::~CImportRecordReader()
{
    Close();
}

BOOL CImportRecordReader::Open(const CString& path)
{
    Close();
    m_strPath = path;
    m_nLinesRead = 0;
    m_nRecordLine = 0;
    m_bOpenQuoteAtEnd = false;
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
    std::string joined = line;
    std::size_t quotes = 0;
    for (char c : line)
        quotes += c == '"';
    while (quotes % 2 == 1)
    {
        if (!ReadLine(line))
        {
            m_bOpenQuoteAtEnd = true;
            return FALSE;
        }
        joined += '\n';
        joined += line;
        for (char c : line)
            quotes += c == '"';
    }
    record = CString(std::move(joined));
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
