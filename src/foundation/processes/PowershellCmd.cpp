/*
 * Runs pwsh with commands read from standard input and splits its output into one answer per line.
 * SendCommand records the line, clears the partial text and sends the line followed by
 * kMarkerCommands. AnalyseOutput gathers the bytes read under m_lock and lets TakeMarkedText look
 * for the marker. When the marker is found, prompts are stripped, the text becomes the output, and
 * the waiting SendCommand is signalled. If the child ends without a marker, the partial text is
 * flushed as the answer so it is not lost.
 */
#include "foundation/processes/PowershellCmd.h"

#include "foundation/processes/ChildProcess.h"
#include "foundation/system/SystemFolders.h"
#include "foundation/text/ResourceText.h"

IMPLEMENT_DYNAMIC(CPowershellCmd, CIOProcess)

namespace
{
// Resource id of the error text used when pwsh is not on PATH.
constexpr UINT kNoPowershellText = 31491;

// Run after each line: the end marker ("%1") on a line of its own on both pipes.
constexpr const char* kMarkerCommands =
    "[Console]::Out.WriteLine(); [Console]::Out.WriteLine('%1'); "
    "[Console]::Error.WriteLine(); [Console]::Error.WriteLine('%1')\n";

// Removes the prompts ("PS " up to the first ">" and one blank after it) that start a line.
CString WithoutPrompts(const CString& text)
{
    CString result;
    int start = 0;
    // The loop test uses <=, so an empty text still takes one pass. Lines keep their "\n"
    // separators. Example: "PS /home> Get-Date\nx" gives "Get-Date\nx".
    while (start <= text.GetLength())
    {
        int end = text.Find('\n', start);
        CString line = end < 0 ? text.Mid(start) : text.Mid(start, end - start);
        if (line.Left(3) == "PS ")
        {
            // A line that starts with "PS " but has no '>' after it is kept unchanged.
            int close = line.Find('>', 3);
            if (close >= 0)
                line = line.Mid(line.GetAt(close + 1) == ' ' ? close + 2 : close + 1);
        }
        result += line;
        if (end < 0)
            break;
        result += '\n';
        start = end + 1;
    }
    return result;
}
}  // namespace

CPowershellCmd::CPowershellCmd()
{
    Launch();
}

CPowershellCmd::~CPowershellCmd()
{
    StopReader();
}

void CPowershellCmd::Launch()
{
    // If no pwsh is found, no process starts; the error text is set here and kept in
    // m_strStartError.
    CString program = FindProgramInPath("pwsh");
    if (program.IsEmpty())
    {
        m_strStartError = LoadStr(kNoPowershellText);
        SetErrorText(m_strStartError);
        return;
    }
    // "-Command -" makes pwsh read its commands from standard input. The program's folder is the
    // work folder.
    Start(program, "-NoLogo -NoProfile -NonInteractive -Command -", GetProgramFolder());
}

CString CPowershellCmd::GetPartial() const
{
    std::lock_guard lock(m_lock);
    return m_strPartial;
}

void CPowershellCmd::SetPartial(const CString& text)
{
    std::lock_guard lock(m_lock);
    m_strPartial = text;
}

void CPowershellCmd::AppendPartial(const CString& text)
{
    std::lock_guard lock(m_lock);
    SetPartial(text);
    SetLineOpen(TRUE);
}

void CPowershellCmd::AnalyseOutput()
{
    std::lock_guard lock(m_lock);
    // The byte count is reset after the text is taken, so the same read is never appended twice.
    if (m_dwBytesRead > 0)
    {
        m_strReceived += GetReadText();
        m_dwBytesRead = 0;
    }
    CString text;
    BOOL complete = TakeMarkedText(m_strPartial, m_strReceived, text);
    // The received text is emptied whatever TakeMarkedText returned.
    m_strReceived.Empty();
    if (complete)
    {
        text = WithoutPrompts(text);
        SetLines(text);
        AppendOutput(text);
        // The end flag is set before signalling, so the waiting sender sees it as soon as it
        // wakes.
        m_bEndSeen = TRUE;
        SignalCompletion();
    }
    else if (!IsChildRunning() && !m_strPartial.IsEmpty())
    {
        // The child has ended without printing a marker, so what arrived so far is the last
        // answer.
        CString last = WithoutPrompts(m_strPartial);
        SetLines(last);
        AppendOutput(last);
        m_strPartial.Empty();
    }
}

CString CPowershellCmd::SendCommand(const CString& line)
{
    // The line is recorded before sending, so GetSentLines lists it even when sending fails.
    m_sentLines.Add(line);
    // Cleared so that output left over from an earlier line is not taken as this line's answer.
    SetPartial(CString());
    if (!SendAndWait(line, kMarkerCommands))
    {
        std::lock_guard lock(m_lock);
        if (!m_strPartial.IsEmpty())
        {
            AppendOutput(WithoutPrompts(m_strPartial));
            m_strPartial.Empty();
        }
    }
    // The marker commands write an empty line before the marker on each pipe.
    CutAtBlankLine();
    TrimOutputLineFeeds();
    return GetOutput(FALSE);
}

BOOL CPowershellCmd::HasError()
{
    return !GetErrorText(FALSE).IsEmpty();
}

BOOL CPowershellCmd::RefuseLine(const CString& line, const CString& reason)
{
    // The line is recorded exactly as a sent line would be, so GetSentLines shows refused and sent
    // lines alike.
    m_sentLines.Add(line);
    GetOutput(TRUE);
    SetErrorText(reason);
    return FALSE;
}
