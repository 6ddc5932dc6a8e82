#pragma once
// The zip archive under CZip, CUnzip and the folder archive: create or read a standard zip file, add files from
// disk, list and extract entries. A password encrypts added files with AES-256. Extraction never writes outside
// the target folder: entry names that are absolute or climb with ".." are refused, and every file is written to
// a temporary file beside its target and renamed into place, so a failed entry leaves no half-written file.

#include <vector>

#include "platform/String.h"

struct zip;

// What the archive tells about one entry.
struct CZipFileHeader
{
    CString m_strFileName;         // the name as stored, with its folders
    ULONGLONG m_uUncomprSize = 0;  // size of the data once extracted
    CString GetFileName() const { return m_strFileName; }
    // TRUE when the name ends in a separator: the entry stands for a folder, whatever its size.
    BOOL IsDirectory() const;
};

class CZipArchive
{
public:
    enum OpenMode
    {
        zipCreate,        // a new archive; what lies at the path is replaced when the archive is closed
        zipOpenReadOnly,  // an existing archive, for listing and extraction
    };

    CZipArchive() = default;
    // Discards an archive that is still open: a new one is not written.
    ~CZipArchive();
    CZipArchive(const CZipArchive&) = delete;
    CZipArchive& operator=(const CZipArchive&) = delete;

    // FALSE when the archive cannot be opened, or when a folder lies at the path of a new archive.
    BOOL Open(const CString& path, OpenMode mode);
    BOOL IsOpen() const { return m_zip != nullptr; }
    BOOL IsReadOnly() const { return m_readOnly; }
    // Files added afterwards are encrypted with AES-256; encrypted entries are read with it. Empty: no password.
    // FALSE when this build of the zip library cannot encrypt.
    BOOL SetPassword(const CString& password);

    // Adds the file on disk under the given name; level -1 is the library's default, 0 stores, 1 to 9 deflate.
    // The file is read when the archive is closed. FALSE when it is not a readable file or the name is taken.
    BOOL AddNewFile(const CString& path, const CString& nameInZip, int level = -1);
    // Deletes the file on disk once the archive holding it has been written, and only then.
    void DeleteAfterClose(const CString& path);

    int GetCount() const;
    BOOL GetFileInfo(CZipFileHeader& header, int index) const;
    // Extracts the entry under the target folder with its stored folders, named newName (a relative path) when
    // that is not empty; a folder entry creates the folder. FALSE when the name would leave the folder, the
    // data cannot be read (a wrong password) or the file cannot be written.
    BOOL ExtractFile(int index, const CString& folder, const CString& newName = CString());

    // Writes a new archive (an archive without entries is written as an empty zip file) and then deletes the
    // files queued for deletion; FALSE, with nothing deleted, when writing failed.
    BOOL Close();
    // Closes without writing.
    void Discard();
    // The message of the last failure.
    CString GetLastError() const { return m_lastError; }

    // The relative path, with "/" separators, that an entry name stands for under the target folder; FALSE for a
    // name that is absolute, starts with a drive, or has a ".." component. "\" counts as a separator, as in
    // archives written on Windows.
    static BOOL SafeRelativePath(const CString& name, CString* relative);

private:
    BOOL Fail(const CString& message);

    zip* m_zip = nullptr;
    BOOL m_readOnly = FALSE;
    CString m_path;
    CString m_password;
    std::vector<CString> m_deleteAfterClose;
    CString m_lastError;
};
