#pragma once
// Lists the entries of a zip archive and extracts them below a target folder. No entry is ever written outside
// that folder: names that are absolute or climb with ".." are refused.

#include "foundation/files/ZipArchive.h"
#include "platform/Object.h"

class CUnzip : public CObject
{
    DECLARE_DYNAMIC(CUnzip)

public:
    CUnzip() = default;
    ~CUnzip() override;

    virtual CZipArchive& GetArchive() { return m_archive; }
    // The entry names in archive order, as Open read them.
    virtual CStringArray& GetFileNames() { return m_fileNames; }
    virtual CString GetFolder() const { return m_folder; }
    virtual void SetFolder(const CString& folder) { m_folder = folder; }

    // Opens the archive for reading and remembers the target folder; the number of entries, 0 when no file
    // lies at the path or it cannot be read as an archive.
    int Open(const CString& zipPath, const CString& targetFolder);
    // Extracts every entry with its stored folders; folder entries (names ending in a separator) become folders,
    // empty files are written as empty files. Goes on past a failing entry; FALSE when any entry failed.
    BOOL ExtractAll();
    // Extracts the first entry whose name equals the name ignoring case, under newName when that is not empty.
    BOOL ExtractFile(const CString& name, const CString& newName);

private:
    CZipArchive m_archive;
    CStringArray m_fileNames;
    CString m_folder;
};
