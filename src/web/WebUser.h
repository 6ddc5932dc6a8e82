#pragma once
// CWebUser: a user of the web server: names, login name, password, administrator flag and the time after which
// the user is logged out automatically ("1:00" by default, hours and minutes). Sessions name their user by the
// login name, which is also the user's label in the tree; when it changes, every session of the project that
// named the old login name is told the new one.
//
// The password is stored in the project file, the clipboard form and the property "Passwort" as the user typed
// it, because stored projects rely on that. Nothing the program shows or records on its own (log lines, error
// messages, tooltips, standard error) ever holds it.

#include "model/EntryFields.h"
#include "web/WebEntry.h"

class CWebUser : public CWebEntry
{
    DECLARE_SERIAL(CWebUser)

public:
    static constexpr UINT kCmdCopy = 19109;

    CWebUser() = default;

    void Serialize(CArchive& ar) override { SerializeWebEntry(ar, m_nStoreVersion, FALSE); }
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    BOOL AcceptSpider(CSpider* visitor) override;
    void OnInserted() override;
    void OnChanged(CTreeEntry* before) override;
    BOOL DeleteFromTree() override;
    void ResetToDefaults() override { ResetLeafToDefaults(); }
    CString GetTreeLabel() const override { return m_strAnmeldename; }
    CString GetHelpPage() const override { return "FormCWebUser.htm"; }
    const EntryFieldList& GetFields() const override;
    BOOL ReadXml(tinyxml2::XMLElement* element) override { return ReadXmlEntry(element); }
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    static CWebUser* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetNachname() const { return m_strNachname; }
    virtual void SetNachname(const CString& value) { m_strNachname = value; }
    virtual CString GetVorname() const { return m_strVorname; }
    virtual void SetVorname(const CString& value) { m_strVorname = value; }
    virtual CString GetAnmeldename() const { return m_strAnmeldename; }
    virtual void SetAnmeldename(const CString& value) { m_strAnmeldename = value; }
    virtual CString GetPasswort() const { return m_strPasswort; }
    virtual void SetPasswort(const CString& value) { m_strPasswort = value; }
    virtual CString GetAutomatischAusloggen() const { return m_strAutomatischAusloggen; }
    virtual void SetAutomatischAusloggen(const CString& value) { m_strAutomatischAusloggen = value; }

    // Tells the sessions of the project a new login name: those that named the one announced last take the new
    // one. Nothing when the login name is the one announced last.
    void AnnounceDescriptionChange();
    // The login name last announced to the sessions.
    const CString& GetCurrentSelectStr() const { return m_strCurrentSelectStr; }

private:
    CString m_strNachname;
    CString m_strVorname;
    CString m_strAnmeldename;
    CString m_strPasswort;
    CString m_strAutomatischAusloggen = "1:00";
    CString m_strCurrentSelectStr;
    int m_bIstAdministrator = FALSE;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
