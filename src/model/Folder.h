#pragma once
// CFolder: a named group of input tables and export tables inside a project. Folders hang only in the
// project's folder list and hold no folders themselves.

#include "model/EntryFields.h"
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

    void Serialize(CArchive& ar) override { SerializeEntry(ar, m_nStoreVersion); }
    // Children wait for the first expansion unless withChildren is set.
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    std::vector<NewChildCommand> GetNewChildCommands() const override;
    void OnAfterPasteSaved() override {}
    CString GetTreeLabel() const override { return m_strName; }
    CString GetHelpPage() const override { return "FormCFolder.htm"; }
    int GetImageIndex() const override;
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element, &m_keptXml); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName, &m_keptXml);
    }
    // A CFolder read from the data object's "Folder" block; null without one or when the block cannot be read.
    static CFolder* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual BOOL HasInputTables() const { return m_inputTables.GetSize() > 0; }
    virtual BOOL HasExportTables() const { return m_exportTables.GetSize() > 0; }

    CObArray* GetInputTables() { return &m_inputTables; }
    CObArray* GetExportTables() { return &m_exportTables; }
    int GetCurrentVersion() const { return m_nCurrentVersion; }
    int GetStoreVersion() const { return m_nStoreVersion; }

    // The image index the shell gives the type when it fills the tree's image list.
    // TODO: nothing sets it, so the tree shows image 0 here instead of the registered image; dropping this
    // override (and the member) lets the registration's image show, a visible change to decide on.
    static int s_nImageIndex;

private:
    void CopyFromSource(const CFolder& other);

    CObArray m_inputTables;
    CObArray m_exportTables;
    CString m_strName;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
    CXmlKeptElements m_keptXml;
};
