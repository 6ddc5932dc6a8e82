#pragma once
// COutputTextFile: an output file written in a code page, put in place only when it is complete. The lines go
// to a temporary file beside the target (FileReplacement); Commit renames it over the target, so a failure at
// any point leaves the previous output as it was; a target that is no regular file is refused. Text is
// collected in UTF-8 and converted in large blocks (always cut after a line feed), so writing costs no
// allocation per line.

#include <cstring>
#include <span>
#include <string>
#include <string_view>

#include "platform/FileReplacement.h"
#include "platform/String.h"

class COutputTextFile
{
public:
    // Creates the temporary file; throws CFileException (naming the target) when that fails or the target is
    // no regular file.
    COutputTextFile(const CString& target, int codePage);
    COutputTextFile(const COutputTextFile&) = delete;
    COutputTextFile& operator=(const COutputTextFile&) = delete;
    // Without Commit the temporary file is removed and the target stays untouched.
    ~COutputTextFile() = default;

    // Appends UTF-8 text; the caller adds the line feeds.
    void Write(std::string_view utf8)
    {
        m_pending.append(utf8);
        if (m_pending.size() >= kBlock)
            Flush(false);
    }
    // Appends one line: the fields with the separator between them and a line feed, in one step.
    void WriteLine(std::span<const std::string_view> fields, char separator)
    {
        std::size_t bytes = fields.empty() ? 1 : fields.size();
        for (const std::string_view field : fields)
            bytes += field.size();
        const std::size_t start = m_pending.size();
        m_pending.resize(start + bytes);
        char* out = m_pending.data() + start;
        for (std::size_t i = 0; i < fields.size(); ++i)
        {
            if (i > 0)
                *out++ = separator;
            if (!fields[i].empty())  // an empty field may have no data at all
                std::memcpy(out, fields[i].data(), fields[i].size());
            out += fields[i].size();
        }
        *out = '\n';
        if (m_pending.size() >= kBlock)
            Flush(false);
    }
    // Writes the rest, closes the file and renames it into place; throws CFileException on failure.
    void Commit();

private:
    static constexpr std::size_t kBlock = 1 << 20;
    void Flush(bool all);
    // Writes the bytes to the temporary file; on failure removes it and throws.
    void Put(std::string_view bytes);

    CString m_target;
    int m_nCodePage;
    FileReplacement m_file;
    std::string m_pending;
    bool m_bStarted = false;
};
