#pragma once
// CXML_Seite: a plain XML writer for tree entries. It writes the declaration line, then one line per opening
// tag, value element and closing tag, each indented by one blank per open element and ended with CR LF. The
// caller opens and closes every element it needs; the writer writes no root element of its own. Element names
// are made valid XML names from any text, and values are stored in the project file's text form, with the few
// characters that form gives a named entity written as numeric references, so any XML parser reads the file.

#include "platform/Object.h"
#include "platform/String.h"

class CArchive;
class CFile;

class CXML_Seite : public CObject
{
public:
    // Opens nothing; the owner sets archive and file.
    CXML_Seite() = default;
    // Creates (or truncates) the file, opens a storing archive on it and writes the declaration line. Throws
    // CFileException when the file cannot be created.
    explicit CXML_Seite(const CString& fileName);
    // Deletes the archive (which writes what is still buffered) and then the file.
    ~CXML_Seite() override;
    CXML_Seite(const CXML_Seite&) = delete;
    CXML_Seite& operator=(const CXML_Seite&) = delete;

    virtual CArchive* GetArchive() const { return m_pArchive; }
    virtual void SetArchive(CArchive* archive) { m_pArchive = archive; }
    virtual CString GetFileName() const { return m_strFileName; }
    virtual void SetFileName(const CString& fileName) { m_strFileName = fileName; }
    virtual CFile* GetFile() const { return m_pFile; }
    virtual void SetFile(CFile* file) { m_pFile = file; }
    virtual int GetDepth() const { return m_nDepth; }
    virtual void SetDepth(int depth) { m_nDepth = depth; }

    // One element holding the value as text, on one line; the depth stays.
    virtual void WriteValue(const CString& name, const CString& value);
    // The opening tag; the elements after it are one level deeper.
    virtual void BeginElement(const CString& name);
    // One level up, then the closing tag.
    virtual void EndElement(const CString& name);
    // The text as an XML name: the identifier form of the text, every character that cannot stand in an XML name
    // replaced by "_", and "_" put before a first character that cannot begin one.
    virtual CString ElementName(const CString& text);

    // Writes what is buffered to the file and closes it; throws CFileException or CArchiveException when the
    // file could not be written completely. Deleting the writer afterwards closes nothing more.
    void Close();

    // The value in the stored text form as it may stand between two tags.
    static CString ValueText(const CString& value);

private:
    void WriteLine(const CString& line);

    CArchive* m_pArchive = nullptr;
    CString m_strFileName;
    CFile* m_pFile = nullptr;
    int m_nDepth = 0;
};
