/*
 * Outputs a second-level heading in each form: an H2 unless a style class puts it in a division,
 * bold inline HTML, an h2 paragraph, bold 13-point RTF, a LaTeX subsection, and in plain text the
 * text underlined with "-". Its size comes from the report's second heading size.
 */
#include "report/Bericht_Ueberschrift2.h"

#include "foundation/markup/Escape.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"

void CBericht_Ueberschrift2::WriteHtml(CHTML_Seite& page)
{
    if (!WriteStyledDiv(page))
        page.WriteText("<H2>" + GetHtmlText() + "</H2><BR>");
}

void CBericht_Ueberschrift2::AppendInlineHtml(CString& html)
{
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += "<b>" + text + "</b>";
}

void CBericht_Ueberschrift2::AppendPlainHtml(CString& html)
{
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += "<h2>" + text + "</h2>\n";
}

void CBericht_Ueberschrift2::AppendRtf(CString& rtf)
{
    // \fs26 is 13 points in RTF half-points; \b0\fs20 returns to plain 10 points.
    rtf += RtfParagraphStart("\\b\\f0\\fs26 ") + GetRtfText() + "\\b0\\fs20\\par ";
}

void CBericht_Ueberschrift2::AppendLatex(CString& latex)
{
    CString text = GetLatexData();
    EscapeLatex(text);
    // Only EscapeLatex, so a subsection title gets no list environments.
    latex += "\\subsection{" + text + "}\n\n ";
}

void CBericht_Ueberschrift2::AppendTextLines(CStringArray& lines, int)
{
    // The text goes out as one unbroken line without indent, while the underline below it starts
    // after the report's indent.
    lines.Add(GetPlainText());
    lines.Add(GetReportIndent() + CString('-', CharCount(GetPlainText())));
}

int CBericht_Ueberschrift2::GetEntryFontSize() const
{
    return GetReport() ? static_cast<int>(GetReport()->GetFontSizeHeader2()) : 0;
}
