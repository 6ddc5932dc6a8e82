#pragma once
// Word driven through its automation object, one PowerShell line at a time. Word does not exist on this
// platform: every operation builds the line it stands for (values quoted, see PowershellQuote), records it
// in the session's sent lines without sending it, and fails with an error text that says Word is not
// available.

#include "foundation/processes/PowershellCmd.h"

class CWordCmd : public CPowershellCmd
{
    DECLARE_DYNAMIC(CWordCmd)

public:
    CWordCmd() = default;
    // Quits Word when it was started.
    ~CWordCmd() override;

    // Each operation gives TRUE when its last line left no error text.
    BOOL StartWord();
    BOOL NewDocument();
    BOOL OpenDocument(const CString& path);
    BOOL CloseDocument();
    BOOL SaveAs(const CString& path);
    BOOL SaveAsPdf(const CString& path);
    BOOL TypeText(const CString& text);
    // Sets the style, types the text and ends the paragraph.
    BOOL TypeParagraph(const CString& text, const CString& style);
    BOOL InsertPicture(const CString& path);
    // Selects the first occurrence of the text; with move the selection then moves one character on, or
    // back with backwards.
    BOOL FindText(const CString& text, BOOL move, BOOL backwards);
    // Closes an open document and quits a started Word; TRUE when there was nothing to do.
    BOOL QuitWord();

    BOOL IsDocumentOpen() const { return m_bDocumentOpen; }
    BOOL IsWordStarted() const { return m_bWordStarted; }

private:
    BOOL SendWordLine(const CString& line);

    BOOL m_bDocumentOpen = FALSE;
    BOOL m_bWordStarted = FALSE;
};
