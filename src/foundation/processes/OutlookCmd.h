#pragma once
// Outlook driven through its automation object, one PowerShell line at a time, to compose and send mail and
// to show the inbox. Outlook does not exist on this platform: every line is built (values quoted, see
// PowershellQuote) and recorded in the session's sent lines without being sent, and the operation fails with
// an error text that says Outlook is not available.

#include <memory>

#include "foundation/processes/PowershellCmd.h"

class COutlookMail;

class COutlookCmd : public CPowershellCmd
{
    DECLARE_DYNAMIC(COutlookCmd)

public:
    COutlookCmd() = default;
    // Quits Outlook when it was started.
    ~COutlookCmd() override;

    // TRUE when the line left no error text.
    BOOL StartOutlook();
    // A new mail bound to this session.
    std::unique_ptr<COutlookMail> NewMail();
    // Sends nothing unless Outlook was started.
    void ShowInbox();
    // TRUE when there was nothing to quit or the line left no error text.
    BOOL QuitOutlook();

    BOOL IsOutlookStarted() const { return m_bOutlookStarted; }

    // One line of the session's mail; TRUE when it left no error text.
    BOOL SendOutlookLine(const CString& line);

private:
    BOOL m_bOutlookStarted = FALSE;
};
