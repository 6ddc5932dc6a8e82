/*
 * Outlook operations turned into PowerShell lines that are never sent. Every line goes through
 * SendOutlookLine, which hands it to RefuseLine. The line is recorded among the session's sent
 * lines, the loaded resource text becomes the error text, and the result is FALSE. Because of
 * that, m_bOutlookStarted can only become TRUE if StartOutlook's line succeeds. ShowInbox and
 * QuitOutlook both check that flag first.
 */
#include "foundation/processes/OutlookCmd.h"

#include "foundation/processes/OutlookMail.h"
#include "foundation/text/ResourceText.h"

IMPLEMENT_DYNAMIC(COutlookCmd, CPowershellCmd)

namespace
{
// Resource id of the error text given for every refused Outlook line.
constexpr UINT kOutlookMissingText = 31541;
}  // namespace

COutlookCmd::~COutlookCmd()
{
    // Only a started session records a quit line when it is destroyed.
    if (m_bOutlookStarted)
        QuitOutlook();
}

BOOL COutlookCmd::SendOutlookLine(const CString& line)
{
    return RefuseLine(line, LoadStr(kOutlookMissingText));
}

BOOL COutlookCmd::StartOutlook()
{
    if (m_bOutlookStarted)
        return TRUE;
    // The flag is set only on success, so a refused start leaves the session unstarted and a later
    // StartOutlook tries again.
    BOOL ok = SendOutlookLine("$Outlook = New-Object -ComObject Outlook.Application");
    if (ok)
        m_bOutlookStarted = TRUE;
    return ok;
}

std::unique_ptr<COutlookMail> COutlookCmd::NewMail()
{
    // The result of the creation line is not checked: the mail is returned either way, and its own
    // lines go through the same SendOutlookLine.
    SendOutlookLine("$mail = $Outlook.CreateItem(0)");
    return std::make_unique<COutlookMail>(this);
}

void COutlookCmd::ShowInbox()
{
    if (!m_bOutlookStarted)
        return;
    SendOutlookLine("$namespace = $Outlook.GetNamespace('MAPI')");
    SendOutlookLine("$folder = $namespace.GetDefaultFolder('olFolderInbox')");
    SendOutlookLine("$explorer = $folder.GetExplorer()");
    SendOutlookLine("$explorer.Display()");
}

BOOL COutlookCmd::QuitOutlook()
{
    BOOL ok = TRUE;
    if (m_bOutlookStarted)
        ok = SendOutlookLine("$Outlook.Application.Quit()");
    // Cleared even when the quit line fails, so the destructor never sends it a second time.
    m_bOutlookStarted = FALSE;
    return ok;
}
