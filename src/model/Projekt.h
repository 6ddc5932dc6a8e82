#pragma once
// CProjekt: the root entry of every project. It holds the folders, the input tables and the export tables
// directly below the root, carries the project's name and starts the conversion of the whole project. Its
// archive form (clipboard, clones) carries the name alone.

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

    void Serialize(CArchive& ar) override;
    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL SpiderChildren(CSpider* visitor) override;
    void InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren) override;
    // The root is always filled and expanded; its folders and tables wait for their first expansion.
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override;
    CTreeEntry* AdoptChild(CObject* object) override;
    CTreeEntry* GetPreviousShownChild(CTreeEntry* child) override;
    CObArray* GetChildList(const CString& listName) override;
    CString GetChildListName(CObArray* list) override;
    CMenu* LoadContextMenu() override;
    void AttachToDocument(CDocument* document) override;
    int OnContextCommand(UINT commandId) override;
    void OnAfterPasteSaved() override {}
    BOOL OnUpdateContextCommand(UINT commandId, CCmdUI* commandUi) override;
    BOOL CanAdopt(CObject* object) override;
    CString GetTreeLabel() const override { return m_strName; }
    CString GetHelpPage() const override { return "FormCProjekt.htm"; }
    int GetImageIndex() const override;
    // Deletes all children and the data note; the name and the versions stay.
    void ResetToDefaults() override;
    const EntryFieldList& GetFields() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override;
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override;
    // A CProjekt read from the data object's "Projekt" block; null without one or when the block cannot be read.
    static CProjekt* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual void DeleteAllFolders();
    virtual BOOL HasFolders() const { return m_pFolders->GetSize() > 0; }
    virtual void DeleteAllInputTables();
    virtual BOOL HasInputTables() const { return m_pInputTables->GetSize() > 0; }
    virtual void DeleteAllExportTables();
    virtual BOOL HasExportTables() const { return m_pExportTables->GetSize() > 0; }

    // Makes every export table of the project write its output file; the visitor's result.
    BOOL StartExport();

    CObArray* GetFolders() const { return m_pFolders; }
    CObArray* GetInputTables() const { return m_pInputTables; }
    CObArray* GetExportTables() const { return m_pExportTables; }
    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // The image index the shell gives the type when it fills the tree's image list.
    // TODO: nothing sets it, so the tree shows image 0 here instead of the registered image; dropping this
    // override (and the member) lets the registration's image show, a visible change to decide on.
    static int s_nImageIndex;

private:
    CObArray* m_pFolders;
    CObArray* m_pInputTables;
    CObArray* m_pExportTables;
    CString m_strName;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
    CXmlKeptElements m_keptXml;
};

// Whether project data could be pasted onto target below parent; the clipboard test of the format "Projekt".
BOOL CanPasteProjectEntry(COleDataObject* dataObject, CDocument* document, UINT format, CTreeEntry* target,
                          CTreeEntry* parent, BOOL* result);
