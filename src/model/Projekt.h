#pragma once
// CProjekt: the root entry of every project. It holds the folders, the input tables and the export tables
// directly below the root, carries the project's name and starts the conversion of the whole project. Its
// archive form (clipboard, clones) carries the name alone.

#include "model/EntryFields.h"
#include "model/TreeEntry.h"
#include "model/XmlKeptElements.h"

class CProjekt : public CTreeEntry
{
    DECLARE_SERIAL(CProjekt)

public:
    // Context-menu commands.
    static constexpr UINT kCmdCopy = 10012;
    static constexpr UINT kCmdDelete = 10013;
    static constexpr UINT kCmdPaste = 10014;
    static constexpr UINT kCmdNewFolder = 10015;
    static constexpr UINT kCmdNewTable = 10016;
    static constexpr UINT kCmdNewExportTable = 10017;

    CProjekt();
    CProjekt(const CProjekt& other);
    CProjekt& operator=(const CProjekt& other);
    ~CProjekt() override;

    // The archive form carries the name alone, without the children.
    void Serialize(CArchive& ar) override;
    // The root is always filled and expanded; its folders and tables wait for their first expansion.
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;
    std::vector<NewChildCommand> GetNewChildCommands() const override;
    void OnAfterPasteSaved() override {}
    CString GetTreeLabel() const override { return m_strName; }
    CString GetHelpPage() const override { return "FormCProjekt.htm"; }
    int GetImageIndex() const override;
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element, &m_keptXml); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName, &m_keptXml);
    }
    // A CProjekt read from the data object's "Projekt" block; null without one or when the block cannot be read.
    static CProjekt* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual BOOL HasFolders() const { return m_folders.GetSize() > 0; }
    virtual BOOL HasInputTables() const { return m_inputTables.GetSize() > 0; }
    virtual BOOL HasExportTables() const { return m_exportTables.GetSize() > 0; }

    // Makes every export table of the project write its output file; the visitor's result.
    BOOL StartExport();

    CObArray* GetFolders() { return &m_folders; }
    CObArray* GetInputTables() { return &m_inputTables; }
    CObArray* GetExportTables() { return &m_exportTables; }
    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // The image index the shell gives the type when it fills the tree's image list.
    // TODO: nothing sets it, so the tree shows image 0 here instead of the registered image; dropping this
    // override (and the member) lets the registration's image show, a visible change to decide on.
    static int s_nImageIndex;

private:
    CObArray m_folders;
    CObArray m_inputTables;
    CObArray m_exportTables;
    CString m_strName;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
    CXmlKeptElements m_keptXml;
};

// Whether project data could be pasted onto target below parent; the clipboard test of the format "Projekt".
BOOL CanPasteProjectEntry(COleDataObject* dataObject, CDocument* document, UINT format, CTreeEntry* target,
                          CTreeEntry* parent, BOOL* result);
