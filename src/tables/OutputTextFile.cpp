#include "tables/OutputTextFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/CodePageConv.h"
#include "platform/File.h"

COutputTextFile::COutputTextFile(const CString& target, int codePage) : m_target(target), m_nCodePage(codePage)
{
    if (target.IsEmpty())
        CFileException::Throw(CFileException::badPath, ENOENT, target);
    const ReplaceStatus status = m_file.Begin(target.str());
    if (!status.Ok())
        status.Throw(target);
    m_pending.reserve(kBlock + 4096);
}

void COutputTextFile::Put(std::string_view bytes)
{
    if (const int error = m_file.Write(bytes))
    {
        m_file.Discard();
        CFileException::ThrowWriteError(error, m_target);
    }
}

namespace
{
// Writes the field between double quotes, each of its double quotes doubled; returns the end.
char* WriteQuoted(char* out, std::string_view field)
{
    *out++ = '"';
    for (std::size_t quote = field.find('"'); quote != std::string_view::npos; quote = field.find('"'))
    {
        std::memcpy(out, field.data(), quote + 1);
        out += quote + 1;
        *out++ = '"';
        field.remove_prefix(quote + 1);
    }
    if (!field.empty())
        std::memcpy(out, field.data(), field.size());
    out += field.size();
    *out++ = '"';
    return out;
}
}  // namespace

void COutputTextFile::WriteQuotedFrom(std::size_t start, std::size_t offset, std::span<const std::string_view> fields,
                                      char separator)
{
    // Room for the fields as if each were quoted and all of its bytes were double quotes; the line is cut to its
    // length at the end.
    std::size_t room = offset + fields.size();
    for (const std::string_view field : fields)
        room += 2 * field.size() + 2;
    m_pending.resize(start + room);
    char* const line = m_pending.data() + start;
    char* out = line + offset;
    const Block separatorBytes = Block{} + static_cast<unsigned char>(separator);
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            *out++ = separator;
        // Copied as it is unless it needs quotes; then the quoted form goes over the copy.
        if (i == 0 || CopyField(out, fields[i], separatorBytes))
            out = WriteQuoted(out, fields[i]);
        else
            out += fields[i].size();
    }
    *out = '\n';
    m_pending.resize(start + static_cast<std::size_t>(out + 1 - line));
}

void COutputTextFile::Flush(bool all)
{
    if (!m_bStarted)
    {
        m_bStarted = true;
        if (m_nCodePage == 65001)
            Put("\xEF\xBB\xBF");
    }
    std::size_t cut = m_pending.size();
    if (!all)
    {
        // Stateful code pages start each block afresh, so blocks end after a line feed.
        const auto feed = m_pending.rfind('\n');
        if (feed == std::string::npos)
            return;
        cut = feed + 1;
    }
    if (cut == 0)
        return;
    const std::string_view text(m_pending.data(), cut);
    if (m_nCodePage == 65001)
        Put(text);
    else
        Put(EncodeToCodePage(m_nCodePage, text));
    m_pending.erase(0, cut);
}

void COutputTextFile::Commit()
{
    Flush(true);
    const ReplaceStatus status = m_file.Commit();
    if (!status.Ok())
        status.Throw(m_target);
}
