/*
 * Runs shell commands one at a time through a single long-lived /bin/sh session. Execute resets
 * the partial text and passes the command and the marker printf commands to SendAndWait. Meanwhile
 * the reader thread calls AnalyseOutput, which gathers output into the partial text until the
 * current marker line arrives. It then publishes the text before that line as output and lines and
 * signals the waiting caller.
 */
#include "foundation/processes/DosCmd.h"

#include "foundation/system/SystemFolders.h"

IMPLEMENT_DYNAMIC(CDosCmd, CIOProcess)

namespace
{
// Run after each command: the end marker ("%1") on a line of its own on both pipes.
constexpr const char* kMarkerCommands = "printf '\\n%1\\n'; printf '\\n%1\\n' >&2\n";
}  // namespace

CDosCmd::CDosCmd()
{
    Launch();
}

CDosCmd::~CDosCmd()
{
    StopReader();
}

void CDosCmd::Launch()
{
    Start("/bin/sh", "-s", GetProgramFolder());
}

CString CDosCmd::GetPartial() const
{
    std::lock_guard lock(m_lock);
    return m_strPartial;
}

void CDosCmd::SetPartial(const CString& text)
{
    std::lock_guard lock(m_lock);
    m_strPartial = text;
}

void CDosCmd::AppendPartial(const CString& text)
{
    std::lock_guard lock(m_lock);
    SetPartial(text);
    SetLineOpen(TRUE);
}

void CDosCmd::AnalyseOutput()
{
    std::lock_guard lock(m_lock);
    if (m_dwBytesRead > 0)
    {
        m_strReceived += GetReadText();
        m_dwBytesRead = 0;
        m_bOutputSeen = TRUE;
    }
    CString text;
    // The line feed that printf writes before the marker puts it on a line of its own even after
    // output that lacks a final line feed: "abc" followed by "\n<marker>\n" yields the answer
    // "abc".
    BOOL complete = TakeMarkedText(m_strPartial, m_strReceived, text);
    m_strReceived.Empty();
    if (complete)
    {
        SetLines(text);
        AppendOutput(text);
        m_bEndSeen = TRUE;
        SignalCompletion();
    }
    else if (!IsChildRunning() && !m_strPartial.IsEmpty())
    {
        // The shell has ended: what it wrote last is the answer.
        SetLines(m_strPartial);
        AppendOutput(m_strPartial);
        m_strPartial.Empty();
    }
}

CString CDosCmd::Execute(const CString& commandLine)
{
    {
        std::lock_guard lock(m_lock);
        m_bOutputSeen = FALSE;
        // Cleared so that text left over from the previous command is not taken into this
        // command's answer.
        m_strPartial.Empty();
    }
    if (!SendAndWait(commandLine, kMarkerCommands))
    {
        std::lock_guard lock(m_lock);
        if (!m_strPartial.IsEmpty())
        {
            AppendOutput(m_strPartial);
            m_strPartial.Empty();
        }
    }
    TrimOutputLineFeeds();
    return GetOutput(FALSE);
}

void CDosCmd::ClearLines()
{
    RemoveLines();
}
