/*
 * Fills a new zip archive from files on disk through the CZipArchive it holds. Create sets the
 * password and then opens the archive, AddFile and AddFolder add entries, and the archive is
 * written only when the caller closes it through GetArchive.
 */
#include "foundation/files/Zip.h"

#include <filesystem>

namespace fs = std::filesystem;

IMPLEMENT_DYNAMIC(CZip, CObject)

BOOL CZip::Create(const CString& zipPath, const CString& password)
{
    // The password is set first, so a library that cannot encrypt refuses before any archive is
    // opened.
    if (!m_archive.SetPassword(password))
        return FALSE;
    return m_archive.Open(zipPath, CZipArchive::zipCreate);
}

BOOL CZip::AddFile(const CString& path)
{
    // A name without leading separator or ".." parts, so that the archive extracts below any target folder.
    std::error_code ec;
    // The path is made absolute and normalized, so "../b.txt" run from /home/a is stored as
    // "home/b.txt".
    fs::path full = fs::absolute(fs::path(path.str()), ec).lexically_normal();
    if (ec)
        return FALSE;
    return m_archive.AddNewFile(path, CString(full.relative_path().generic_string()), -1);
}

BOOL CZip::AddFolder(const CString& folder, BOOL deleteAfterAdding)
{
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder.str()), ec);
    if (ec)
        return FALSE;
    BOOL ok = TRUE;
    for (const fs::directory_entry& entry : it)
    {
        std::error_code typeError;
        // A failed type check counts as a file, and AddFile then refuses it.
        if (entry.is_directory(typeError))
            continue;
        CString path(entry.path().string());
        if (!AddFile(path))
        {
            ok = FALSE;
            continue;
        }
        if (deleteAfterAdding)
            m_archive.DeleteAfterClose(path);
    }
    return ok;
}
