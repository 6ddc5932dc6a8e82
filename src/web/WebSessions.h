/*
 * Declares the session folder entry. It owns one CObArray of sessions, writes that list after its
 * fields in the archive form, and hands the list out by pointer so others can fill or walk it.
 */
#pragma once
// CWebSessions: a named folder of web sessions below a session server. Unlike a folder of users it carries its
// sessions in its clipboard form.

#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "web/WebEntry.h"

class CWebSessions : public CWebEntry
{
    DECLARE_SERIAL(CWebSessions)

public:
    static constexpr UINT kCmdCopy = 19125;
    static constexpr UINT kCmdNewWebSession = 19128;

    CWebSessions() = default;
    ~CWebSessions() override;

    // TRUE makes the child list follow the fields in the archive form, which is why a copy keeps
    // its sessions. The server and the user folder pass FALSE.
    void Serialize(CArchive& ar) override { SerializeWebEntry(ar, m_nStoreVersion, TRUE); }
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    std::vector<NewChildCommand> GetNewChildCommands() const override;
    CString GetTreeLabel() const override;
    CString GetHelpPage() const override { return "FormCWebSessions.htm"; }
    const EntryFieldList& GetFields() const override;
    const EntryChildLists& GetChildLists() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    static CWebSessions* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetName() const { return m_strName; }
    virtual void SetName(const CString& name) { m_strName = name; }
    virtual void DeleteAllWebSessions() { DeleteEntriesInOrder(&m_webSessions); }
    virtual BOOL HasWebSessions() const { return m_webSessions.GetSize() > 0; }

    // The folder keeps ownership of the array, and the pointer is valid only while the folder
    // lives.
    CObArray* GetWebSessions() { return &m_webSessions; }

private:
    CObArray m_webSessions;
    CString m_strName;
    int m_nCurrentVersion = 0;
    // Equals CWebEntry::kArchiveVersion, the only "StoreVersion_" value that SetProperty accepts.
    int m_nStoreVersion = 1;
};
