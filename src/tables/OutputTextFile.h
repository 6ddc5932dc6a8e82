#pragma once
// COutputTextFile: an output file written in a code page, put in place only when it is complete. The lines go
// to a temporary file beside the target; Commit renames it over the target, so a failure at any point leaves
// the previous output as it was. Text is collected in UTF-8 and converted in large blocks (always cut after a
// line feed), so writing costs no allocation per line.

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/String.h"

class COutputTextFile
{
public:
    // Creates the temporary file; throws CFileException (naming the target) when that fails.
    COutputTextFile(const CString& target, int codePage);
    COutputTextFile(const COutputTextFile&) = delete;
    COutputTextFile& operator=(const COutputTextFile&) = delete;
    // Without Commit the temporary file is removed and the target stays untouched.
    ~COutputTextFile();

    // Appends UTF-8 text; the caller adds the line feeds.
    void Write(std::string_view utf8)
    {
        m_pending.append(utf8);
        if (m_pending.size() >= kBlock)
            Flush(false);
    }
    // Writes the rest, closes the file and renames it into place; throws CFileException on failure.
    void Commit();

private:
    static constexpr std::size_t kBlock = 1 << 20;
    void Flush(bool all);
    [[noreturn]] void Fail(int osError);

    CString m_target;
    std::string m_tempPath;
    int m_nCodePage;
    std::FILE* m_file = nullptr;
    std::string m_pending;
    bool m_bStarted = false;
};
