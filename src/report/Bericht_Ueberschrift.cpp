/*
 * Outputs a heading in each form: an H1 unless a style class puts it in a division, a larger bold
 * font in table cells and RTF, a LaTeX section, and in plain text its lines underlined with "=".
 * Its size comes from the report's heading size, which PrepareFont then scales.
 */
#include "report/Bericht_Ueberschrift.h"

#include "foundation/markup/Escape.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"

void CBericht_Ueberschrift::WriteHtml(CHTML_Seite& page)
{
    if (!WriteStyledDiv(page))
        page.WriteText("<H1>" + GetHtmlText() + "</H1><BR>");
}

void CBericht_Ueberschrift::WriteHtmlCell(CHTML_Seite& page)
{
    page.WriteText("<font size=+2><B>" + GetHtmlText() + "</B></font>");
}

void CBericht_Ueberschrift::AppendInlineHtml(CString& html)
{
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += "<b>" + text + "</b>\n";
}

void CBericht_Ueberschrift::AppendRtf(CString& rtf)
{
    // RTF counts sizes in half-points: \fs28 is 14 points, and \b0\fs20 returns to plain 10 points
    // after the heading.
    rtf += RtfParagraphStart("\\b\\f0\\fs28 ") + GetRtfText() + "\\b0\\fs20\\par ";
}

void CBericht_Ueberschrift::AppendLatex(CString& latex)
{
    CString text = GetLatexData();
    // EscapeLatex only, not ToLatex, so a section title never gets list environments.
    EscapeLatex(text);
    latex += "\\section{" + text + "}\n\n ";
}

void CBericht_Ueberschrift::AppendTextLines(CStringArray& lines, int)
{
    AppendIndentedLines(lines);
    // One "=" per CharCount of the plain text, after the report's indent.
    lines.Add(GetReportIndent() + CString('=', CharCount(GetPlainText())));
}

int CBericht_Ueberschrift::GetEntryFontSize() const
{
    return GetReport() ? static_cast<int>(GetReport()->GetFontSizeHeader()) : 0;
}
