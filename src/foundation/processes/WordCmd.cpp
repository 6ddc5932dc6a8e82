/*
 * Word operations turned into PowerShell lines that are never sent. SendWordLine passes each line
 * to RefuseLine, which records it, makes the Word resource text the error text, and returns FALSE.
 * m_bWordStarted and m_bDocumentOpen are set only when a line succeeds. QuitWord uses them to
 * close the document first and then quit Word.
 */
#include "foundation/processes/WordCmd.h"

#include "foundation/processes/PowershellQuote.h"
#include "foundation/text/ResourceText.h"

IMPLEMENT_DYNAMIC(CWordCmd, CPowershellCmd)

namespace
{
// Resource id of the error text given for every refused Word line.
constexpr UINT kWordMissingText = 31540;
}  // namespace

CWordCmd::~CWordCmd()
{
    // Only a started session sends the close and quit lines when it is destroyed.
    if (m_bWordStarted)
        QuitWord();
}

BOOL CWordCmd::SendWordLine(const CString& line)
{
    return RefuseLine(line, LoadStr(kWordMissingText));
}

BOOL CWordCmd::StartWord()
{
    if (m_bWordStarted)
        return TRUE;
    BOOL ok = SendWordLine("$Word = New-Object -ComObject Word.Application");
    if (ok)
        m_bWordStarted = TRUE;
    return ok;
}

BOOL CWordCmd::NewDocument()
{
    // StartWord's result is ignored; the document line is sent either way.
    StartWord();
    BOOL ok = SendWordLine("$Doc = $Word.Documents.Add('Normal')");
    if (ok)
        m_bDocumentOpen = TRUE;
    return ok;
}

BOOL CWordCmd::OpenDocument(const CString& path)
{
    BOOL ok = SendWordLine("$Doc = $Word.Documents.Open(" + PowershellQuote(path) + ")");
    if (ok)
        m_bDocumentOpen = TRUE;
    return ok;
}

BOOL CWordCmd::CloseDocument()
{
    BOOL ok = SendWordLine("$Doc.Close()");
    // The flag is cleared whether or not the close line succeeded.
    m_bDocumentOpen = FALSE;
    return ok;
}

BOOL CWordCmd::SaveAs(const CString& path)
{
    return SendWordLine("$Doc.SaveAs2(" + PowershellQuote(path) + ")");
}

BOOL CWordCmd::SaveAsPdf(const CString& path)
{
    return SendWordLine("$Doc.SaveAs2(" + PowershellQuote(path) + ", 17)");
}

BOOL CWordCmd::TypeText(const CString& text)
{
    return SendWordLine("$Word.Selection.TypeText(" + PowershellQuote(text) + ")");
}

BOOL CWordCmd::TypeParagraph(const CString& text, const CString& style)
{
    // All three lines are sent, but only the last one's result is returned.
    SendWordLine("$Word.Selection.Style = $Word.ActiveDocument.Styles(" + PowershellQuote(style) + ")");
    SendWordLine("$Word.Selection.TypeText(" + PowershellQuote(text) + ")");
    return SendWordLine("$Word.Selection.TypeParagraph()");
}

BOOL CWordCmd::InsertPicture(const CString& path)
{
    return SendWordLine("$Picture=$Word.Selection.InlineShapes.AddPicture(" + PowershellQuote(path) + ")");
}

BOOL CWordCmd::FindText(const CString& text, BOOL move, BOOL backwards)
{
    SendWordLine("$Range = $Word.ActiveDocument.Content()");
    SendWordLine("$Range.Find.Execute(" + PowershellQuote(text) + ")");
    // Select and move are sent only when the Find line's output reads exactly "True".
    if (GetOutput(TRUE) == "True")
    {
        SendWordLine("$Range.Select()");
        if (move)
            SendWordLine(backwards ? "$Range.Move(1,-1)" : "$Range.Move(1,1)");
    }
    // The result comes from the error text the last sent line left.
    return !HasError();
}

BOOL CWordCmd::QuitWord()
{
    BOOL ok = TRUE;
    if (m_bDocumentOpen)
        ok = CloseDocument();
    if (m_bWordStarted)
        ok = SendWordLine("$Word.Application.Quit()");
    // Cleared regardless, so the destructor never quits twice.
    m_bWordStarted = FALSE;
    return ok;
}
