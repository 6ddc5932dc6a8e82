#pragma once
// CHTML_Seite: one HTML page of a report. The first write puts the page head with its style sheet in front; the
// report and its entries write the body; closing the page writes "</body>" and "</html>" and replaces the file in
// one step, so a failed write never leaves half a page where a page stood. The page streams into a temporary file
// beside the target, so a page of any size needs little memory.
//
// The page is markup, and so is every text handed to WriteRaw and WriteText: the engine writes its own tags
// through them. Data (texts, cells, headings) must reach them escaped (report/ReportEscape.h); the operations that
// take element content (WriteHeading, WriteElement, WriteInlineElement, FormatElement, WriteCell) escape it
// themselves.

#include <string>
#include <vector>

#include "platform/FileReplacement.h"
#include "platform/String.h"

class CStyle;

class CHTML_Seite
{
public:
    // The page for the file. Throws CFileException when the file cannot be created.
    CHTML_Seite(const CString& fileName, const CString& styleSheetLink);
    // Closes the page when Close was not called; a failure is then lost, so callers that care call Close. A page
    // left by an exception is dropped, and the old file stays.
    virtual ~CHTML_Seite();
    CHTML_Seite(const CHTML_Seite&) = delete;
    CHTML_Seite& operator=(const CHTML_Seite&) = delete;

    // Writes "</body>" and "</html>" and replaces the file with the page. Throws CFileException when the file
    // cannot be written. Later calls do nothing. The writes throw CFileException too when the disk refuses them.
    void Close();

    virtual CString GetStyleSheetLink() const { return m_styleSheetLink; }
    virtual void SetStyleSheetLink(const CString& link) { m_styleSheetLink = link; }
    virtual CString GetFileName() const { return m_fileName; }
    virtual void SetFileName(const CString& name) { m_fileName = name; }
    virtual BOOL GetHeadWritten() const { return m_headWritten; }
    virtual void SetHeadWritten(BOOL written) { m_headWritten = written; }

    // The rule is written into the head when the page has a style sheet link; the caller keeps ownership.
    virtual void AddStyle(CStyle* style);
    // "<tag>" or "<tag attributes>"; the closing tag is kept for CloseTag.
    virtual void OpenTag(const CString& tag, const CString& attributes = CString());
    // Writes the closing tag of the innermost open element and a line end; nothing when none is open.
    virtual void CloseTag();
    virtual void WriteHeading(const CString& text, int level);
    virtual void WriteHorizontalRule();
    virtual void WriteHead();
    virtual void WriteElement(const CString& text, const CString& tag, const CString& attributes = CString());
    // As WriteElement, without a line end after the closing tag.
    virtual void WriteInlineElement(const CString& text, const CString& tag, const CString& attributes = CString());
    // The element WriteInlineElement would write, as a text; nothing is written.
    virtual CString FormatElement(const CString& text, const CString& tag, const CString& attributes = CString()) const;
    virtual void WriteRaw(const CString& text);
    virtual void WriteStyleSheet();
    // The markup with umlauts as entities and CR LF as "<BR>", then "<BR>" and a line end.
    virtual void WriteText(const CString& text);
    virtual void WriteCell(const CString& text, const CString& attributes = CString());

private:
    void EnsureHead();
    void Put(const CString& text);
    // Hands the buffered text to the temporary file.
    void Flush();

    FileReplacement m_file;
    std::string m_buffer;
    std::vector<CString> m_tagStack;
    std::vector<CStyle*> m_styles;
    CString m_styleSheetLink;
    CString m_fileName;
    BOOL m_headWritten = FALSE;
    bool m_closed = false;
    int m_unwindingAtStart = 0;
};
