#pragma once
// CXML_Quorvel_Dokument: the document of one open project. It owns the project root and reads and writes the
// project file: XML with the declaration, the document element "Root" and in it the element "Projekt".
//
// Saving never puts the project at risk: the new file is written beside the project under a temporary name
// and read back; only then does the old file become the ".xbak" backup and the new one take its place. A
// failure at any step leaves the old project file where it was and makes the save return FALSE. After a save
// the file is held open with an advisory lock until the next save or the end of the document.

#include "model/TreeDocument.h"

class CProjekt;

class CXML_Quorvel_Dokument : public CTreeDocument
{
    DECLARE_SERIAL(CXML_Quorvel_Dokument)

public:
    CXML_Quorvel_Dokument();
    CXML_Quorvel_Dokument(const CXML_Quorvel_Dokument&) = delete;
    CXML_Quorvel_Dokument& operator=(const CXML_Quorvel_Dokument&) = delete;
    ~CXML_Quorvel_Dokument() override;

    CObject* QueryInterface(int id) override;
    CObject* QueryInterfaceHook(int id) override;
    void SendToRoot(CSpider* visitor) override;
    void SendToRootPath(const CString& path, CSpider* visitor) override;
    CTreeEntry* GetRootEntry() override;
    // The object becomes the root when it is a project (else the document has none); the old root is deleted.
    void SetRootEntry(CObject* root) override;
    // As SetRootEntry, telling the views first so that the tree shows the new root.
    void ReplaceRootEntry(CObject* root) override;
    void FillTree(ITreeControl* control) override;
    void Serialize(CArchive& ar) override;
    void DeleteContents() override;
    BOOL OnNewDocument() override;
    // Reads the project file; FALSE when it cannot be read, is no XML or holds no project (the file is left
    // untouched, GetOpenFailure says why).
    BOOL OnOpenDocument(LPCTSTR path) override;
    // Writes the project file with its backup; FALSE, with the old file kept, when any step fails.
    BOOL OnSaveDocument(LPCTSTR path) override;

    virtual BOOL IsSaving() const { return m_nSaving; }
    virtual void SetSaving(int saving) { m_nSaving = saving; }

    CProjekt* GetProjekt() const { return m_pRoot; }
    // TRUE while the project file is held open after a save.
    BOOL IsHoldingFile() const { return m_nHeldFile >= 0; }
    // The project file's text as it is saved: declaration, "Root" and "Projekt".
    CString BuildProjectXml();

    // "demo.quorv" -> "demo.xbak" in the same folder.
    static CString BackupPathOf(const CString& path);

private:
    void ReleaseHeldFile();
    void HoldFile(const CString& path);
    // Writes the text to the path with the backup rotation; empty on success, else what went wrong, as the sentence
    // (full stop included) that follows "Projekt X konnte nicht gespeichert werden: ".
    CString WriteProjectFile(const CString& path, const CString& text);

    int m_nSaving = 0;
    int m_nHeldFile = -1;
    CProjekt* m_pRoot;
};
