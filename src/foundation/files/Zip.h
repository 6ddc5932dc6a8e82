#pragma once
// Packs files into a new zip archive. The archive is written only when the caller closes it through
// GetArchive(); destroying a CZip without that discards it.

#include "foundation/files/ZipArchive.h"
#include "platform/Object.h"

class CZip : public CObject
{
    DECLARE_DYNAMIC(CZip)

public:
    CZip() = default;

    virtual CZipArchive& GetArchive() { return m_archive; }

    // Starts a new archive at the path, replacing a file there once the archive is closed; a folder at the path
    // is never touched and gives FALSE. A non-empty password encrypts every file added afterwards (AES-256).
    BOOL Create(const CString& zipPath, const CString& password);
    // Adds the file under its full path without the leading separator, with the default compression.
    BOOL AddFile(const CString& path);
    // Adds the files directly in the folder, not those of its sub-folders. With deleteAfterAdding the files
    // are deleted once the archive has been closed successfully. FALSE when the folder cannot be read or a file
    // cannot be added.
    BOOL AddFolder(const CString& folder, BOOL deleteAfterAdding);

private:
    CZipArchive m_archive;
};
