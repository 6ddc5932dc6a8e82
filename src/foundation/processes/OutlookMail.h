#pragma once
// One mail composed in an Outlook session: recipients, subject, body and attachments, sent as PowerShell
// lines through the session that created it.

#include "platform/String.h"

class COutlookCmd;

class COutlookMail
{
public:
    // The session is not owned and must outlive the mail.
    explicit COutlookMail(COutlookCmd* shell) : m_pShell(shell) {}
    COutlookMail(const COutlookMail&) = delete;
    COutlookMail& operator=(const COutlookMail&) = delete;
    virtual ~COutlookMail() = default;

    virtual CString GetCc() const { return m_strCc; }
    virtual void SetCc(const CString& cc) { m_strCc = cc; }
    virtual CString GetSubject() const { return m_strSubject; }
    virtual void SetSubject(const CString& subject) { m_strSubject = subject; }
    virtual CString GetTo() const { return m_strTo; }
    virtual void SetTo(const CString& to) { m_strTo = to; }

    void SetBody(const CString& body) { m_strBody = body; }
    // The body with every double quote replaced by a single quote.
    CString GetBodyQuoted() const;
    void AddAttachment(const CString& path) { m_attachments.Add(path); }
    // Sets subject, body, recipients and attachments of the session's mail and sends it.
    void Send();

private:
    CString m_strCc;
    CString m_strSubject;
    CString m_strTo;
    CStringArray m_attachments;
    CString m_strBody;
    COutlookCmd* m_pShell;
};
