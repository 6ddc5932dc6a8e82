#pragma once
// CBerichteintrag: base of every entry of a report (texts, headings, tables). The report measures and draws its
// entries page by page and asks each for its HTML, RTF, LaTeX and plain-text forms; every operation does nothing
// in the base. The LaTeX conversion of report texts lives here, so every entry shares it.

#include "platform/Object.h"
#include "platform/String.h"

class CBericht;
class CDC;
class CHTML_Seite;

class CBerichteintrag : public CObject
{
    DECLARE_DYNAMIC(CBerichteintrag)

public:
    CBerichteintrag() = default;
    ~CBerichteintrag() override = default;

    virtual void WriteHtml(CHTML_Seite& page);
    virtual void AppendPlainHtml(CString& html);
    // The entry as the content of a table cell; the report writes the cell's tags around all entries.
    virtual void WriteHtmlCell(CHTML_Seite& page);
    virtual void AppendRtf(CString& rtf);
    virtual void AppendLatex(CString& latex);
    // Plain text lines of at most about 80 characters; the int is not read.
    virtual void AppendTextLines(CStringArray& lines, int unused);
    virtual CBericht* GetReport() const { return m_report; }
    virtual void SetReport(CBericht* report) { m_report = report; }
    virtual void Measure(CDC& dc);
    // Notifications when printing begins (A) and ends (C); B is never sent.
    virtual void OnReportEventA() {}
    virtual void OnReportEventB() {}
    virtual void OnReportEventC() {}
    // Turns the runs of lines that begin with the marker into a LaTeX list environment (see the source).
    virtual void MakeLatexList(CString& text, const CString& marker, const CString& environment);
    // Lays the entry out from the report's position, advancing it; paints only on the page being output.
    virtual void Draw(CDC& dc);
    // The report started a new page on behalf of this entry.
    virtual void OnNewPage(CDC& dc);
    // EscapeLatex, then the "*" lines as an itemize and the "#" lines as an enumerate list.
    virtual void ToLatex(CString& text);
    // The report's own LaTeX conversion of a text: quoted passages, umlauts, "#", "^^", the inline markers and
    // "..." (see the source). The text must already be escaped as data.
    virtual void EscapeLatex(CString& text);
    // Turns each pair of markers into open ... close and a marker without a partner into lone.
    virtual void ReplacePairs(CString& text, const CString& marker, const CString& open, const CString& close,
                              const CString& lone);

private:
    CBericht* m_report = nullptr;
};
