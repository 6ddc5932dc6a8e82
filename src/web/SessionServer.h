#pragma once
// CSessionServer: the description of a web server in a project: its name, its folders of web users and its
// folders of web sessions. Nothing in the program serves pages or checks a login; the entries only hold the
// data. No command creates a server: it comes from the project file. Its clipboard form carries its name only,
// so a copy arrives without folders.

#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "web/WebEntry.h"

class CSessionServer : public CWebEntry
{
    DECLARE_SERIAL(CSessionServer)

public:
    static constexpr UINT kCmdCopy = 19141;
    static constexpr UINT kCmdNewWebUsers = 19144;
    static constexpr UINT kCmdNewWebSessions = 19145;

    CSessionServer() = default;
    ~CSessionServer() override;

    void Serialize(CArchive& ar) override { SerializeWebEntry(ar, m_nStoreVersion, FALSE); }
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    std::vector<NewChildCommand> GetNewChildCommands() const override;
    CString GetTreeLabel() const override;
    CString GetHelpPage() const override { return "FormCSessionServer.htm"; }
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    static CSessionServer* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual void DeleteAllWebUsers() { DeleteEntriesInOrder(&m_webUsers); }
    virtual BOOL HasWebUsers() const { return m_webUsers.GetSize() > 0; }
    virtual void DeleteAllWebSessions() { DeleteEntriesInOrder(&m_webSessions); }
    virtual BOOL HasWebSessions() const { return m_webSessions.GetSize() > 0; }

    CObArray* GetWebUsers() { return &m_webUsers; }
    CObArray* GetWebSessions() { return &m_webSessions; }

private:
    CObArray m_webUsers;
    CObArray m_webSessions;
    CString m_strName;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
