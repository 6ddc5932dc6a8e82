#pragma once
// CWebSession: a session of the web server: its document, its session key, its user (by login name), the time
// of the last access and the name of its last temporary file. The session key is a secret like a password: it
// is stored as it stands, and nothing the program reports or records on its own shows it.

#include "model/EntryFields.h"
#include "platform/OleDateTime.h"
#include "web/WebEntry.h"

class CWebSession : public CWebEntry
{
    DECLARE_SERIAL(CWebSession)

public:
    static constexpr UINT kCmdCopy = 19133;

    CWebSession();

    void Serialize(CArchive& ar) override { SerializeWebEntry(ar, m_nStoreVersion, FALSE); }
    void InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren) override
    {
        InsertItemIntoTree(control, parent, withChildren);
    }
    // A changed login name of a user reaches the sessions that named the old one.
    BOOL AcceptSpider(CSpider* visitor) override;
    void ResetToDefaults() override { ResetLeafToDefaults(); }
    CString GetTreeLabel() const override { return m_strBenutzer + "-" + m_strDokument; }
    CString GetHelpPage() const override { return "FormCWebSession.htm"; }
    const EntryFieldList& GetFields() const override;
    // The last access is read in the stored German form, or else in the user's own form.
    BOOL ReadXml(tinyxml2::XMLElement* element) override;
    BOOL WriteXml(tinyxml2::XMLNode* parent, const CString& elementName) override
    {
        return WriteXmlEntry(parent, elementName);
    }
    static CWebSession* ReadFromClipboard(COleDataObject* dataObject);

    virtual CString GetDokument() const { return m_strDokument; }
    virtual void SetDokument(const CString& value) { m_strDokument = value; }
    virtual CString GetSessionkennung() const { return m_strSessionkennung; }
    virtual void SetSessionkennung(const CString& value) { m_strSessionkennung = value; }
    virtual CString GetBenutzer() const { return m_strBenutzer; }
    virtual void SetBenutzer(const CString& value) { m_strBenutzer = value; }
    virtual COleDateTime GetLetzterZugriff() const { return m_letzterZugriff; }
    virtual void SetLetzterZugriff(const COleDateTime& value) { m_letzterZugriff = value; }

private:
    CString m_strDokument;
    CString m_strSessionkennung;
    CString m_strBenutzer;
    COleDateTime m_letzterZugriff;
    CString m_strLastTempFilename;
    int m_nCurrentVersion = 0;
    int m_nStoreVersion = 1;
};
