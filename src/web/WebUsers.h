#pragma once
// CWebUsers: a named folder of web users below a session server. Its clipboard form carries its name only, so
// a copy arrives without users; a move in the tree keeps them.

#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "web/WebEntry.h"

class CWebUsers : public CWebEntry
{
    DECLARE_SERIAL(CWebUsers)

public:
    static constexpr UINT kCmdCopy = 19116;
    static constexpr UINT kCmdNewWebUser = 19119;

    CWebUsers() = default;
    ~CWebUsers() override;

    void Serialize(CArchive& ar) override { SerializeWebEntry(ar, m_nStoreVersion, FALSE); }
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    std::vector<NewChildCommand> GetNewChildCommands() const override;
    // "Neuer Benutzer" appends the new user; the other commands are the shared ones.
    int OnContextCommand(UINT commandId) override;
    CString GetTreeLabel() const override;
    CString GetHelpPage() const override { return "FormCWebUsers.htm"; }
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    static CWebUsers* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual void DeleteAllWebUsers() { DeleteEntriesInOrder(&m_webUsers); }
    virtual BOOL HasWebUsers() const { return m_webUsers.GetSize() > 0; }

    CObArray* GetWebUsers() { return &m_webUsers; }

private:
    CObArray m_webUsers;
    CString m_strName;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
