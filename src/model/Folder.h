#pragma once
// CFolder: a named group of input tables and export tables inside a project. Folders hang only in the
// project's folder list and hold no folders themselves.

#include "model/TreeEntry.h"
#include "model/XmlKeptElements.h"

class CFolder : public CTreeEntry
{
    DECLARE_SERIAL(CFolder)

public:
    // Context-menu commands.
    static constexpr UINT kCmdCopy = 11047;
    static constexpr UINT kCmdDelete = 11048;
    static constexpr UINT kCmdPaste = 11049;
    static constexpr UINT kCmdNewTable = 11050;
    static constexpr UINT kCmdNewExportTable = 11051;

    CFolder();
    CFolder(const CFolder& other);
    CFolder& operator=(const CFolder& other);
    ~CFolder() override;

    void Serialize(CArchive& ar) override;
    BOOL AcceptSpider(CSpider* visitor) override;
    BOOL SpiderChildren(CSpider* visitor) override;
    void InsertChildrenIntoTree(ITreeControl* control, HTREEITEM item, int withChildren) override;
    // Children wait for the first expansion unless withChildren is set.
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
    CString GetHelpPage() const override { return "FormCFolder.htm"; }
    int GetImageIndex() const override;
    // Deletes both child lists and the data note; the name and the versions stay.
    void ResetToDefaults() override;
    const EntryFieldList& GetFields() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override;
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override;
    // A CFolder read from the data object's "Folder" block; null without one or when the block cannot be read.
    static CFolder* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual void DeleteAllInputTables();
    virtual BOOL HasInputTables() const { return m_pInputTables->GetSize() > 0; }
    virtual void DeleteAllExportTables();
    virtual BOOL HasExportTables() const { return m_pExportTables->GetSize() > 0; }

    CObArray* GetInputTables() const { return m_pInputTables; }
    CObArray* GetExportTables() const { return m_pExportTables; }
    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // The image index the shell gives the type when it fills the tree's image list.
    // TODO: nothing sets it, so the tree shows image 0 here instead of the registered image; dropping this
    // override (and the member) lets the registration's image show, a visible change to decide on.
    static int s_nImageIndex;

private:
    void CopyFromSource(const CFolder& other);

    CObArray* m_pInputTables;
    CObArray* m_pExportTables;
    CString m_strName;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
    CXmlKeptElements m_keptXml;
};
