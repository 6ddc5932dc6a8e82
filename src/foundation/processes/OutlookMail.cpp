/*
 * Send turns the stored fields into assignments on the session's $mail variable, which NewMail's
 * creation line names. The order is subject, body, to, cc, one Attachments.Add line per
 * attachment, then $mail.Send(). Every value passes through PowershellQuote, so each assignment is
 * a single quoted literal on one input line.
 */
#include "foundation/processes/OutlookMail.h"

#include <chrono>
#include <thread>

#include "foundation/processes/OutlookCmd.h"
#include "foundation/processes/PowershellQuote.h"

CString COutlookMail::GetBodyQuoted() const
{
    CString body(m_strBody);
    // Example: He said "hi" becomes He said 'hi', which PowershellQuote then writes as 'He said
    // ''hi'''.
    body.Replace('"', '\'');
    return body;
}

void COutlookMail::Send()
{
    // A mail without a session sends nothing.
    if (!m_pShell)
        return;
    m_pShell->SendOutlookLine("$mail.subject = " + PowershellQuote(m_strSubject));
    m_pShell->SendOutlookLine("$mail.body = " + PowershellQuote(GetBodyQuoted()));
    m_pShell->SendOutlookLine("$mail.to = " + PowershellQuote(m_strTo));
    m_pShell->SendOutlookLine("$mail.cc = " + PowershellQuote(m_strCc));
    // Attachments go out in the order they were added.
    for (const CString& path : m_attachments)
        m_pShell->SendOutlookLine("$mail.Attachments.Add(" + PowershellQuote(path) + ")");
    // Outlook takes a moment to hand the mail over; nothing to wait for when it never got it.
    if (m_pShell->SendOutlookLine("$mail.Send()"))
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
}
