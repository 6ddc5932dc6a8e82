/*
 * Keeps a read-only CZipArchive with its entry names and a target folder; Open fills both, and the
 * extract calls use whichever folder Open or SetFolder set last.
 */
#include "foundation/files/Unzip.h"

#include "foundation/files/WholeFileText.h"

IMPLEMENT_DYNAMIC(CUnzip, CObject)

CUnzip::~CUnzip()
{
    m_archive.Close();
}

int CUnzip::Open(const CString& zipPath, const CString& targetFolder)
{
    // A second Open starts over: the names always belong to the archive that is open.
    m_archive.Close();
    // Cleared first so a failed Open leaves no names; the folder is replaced only once the archive
    // opens.
    m_fileNames.RemoveAll();
    if (!FileExists(zipPath) || !m_archive.Open(zipPath, CZipArchive::zipOpenReadOnly))
        return 0;
    m_folder = targetFolder;
    int count = m_archive.GetCount();
    for (int i = 0; i < count; ++i)
    {
        CZipFileHeader header;
        m_archive.GetFileInfo(header, i);
        m_fileNames.Add(header.GetFileName());
    }
    return count;
}

BOOL CUnzip::ExtractAll()
{
    if (!m_archive.IsOpen())
        return FALSE;
    BOOL ok = TRUE;
    int count = m_archive.GetCount();
    for (int i = 0; i < count; ++i)
        if (!m_archive.ExtractFile(i, m_folder))
            ok = FALSE;
    return ok;
}

BOOL CUnzip::ExtractFile(const CString& name, const CString& newName)
{
    // Names were stored in index order, so position i names archive entry i.
    for (int i = 0; i < m_fileNames.GetSize(); ++i)
        if (m_fileNames[i].CompareNoCase(name) == 0)
            return m_archive.ExtractFile(i, m_folder, newName);
    return FALSE;
}
