/*
 * Writes a small-font text entry to HTML, RTF and LaTeX, and takes its font size from the report's
 * small size.
 */
#include "report/Bericht_Kleiner_Text.h"

#include "foundation/markup/Escape.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"

void CBericht_Kleiner_Text::WriteHtml(CHTML_Seite& page)
{
    // Without a styled div the text is set at font size -2 and followed by two line breaks.
    if (!WriteStyledDiv(page))
        page.WriteText("<font size=-2>" + GetHtmlText() + "</font><BR><BR>");
}

void CBericht_Kleiner_Text::WriteHtmlCell(CHTML_Seite& page)
{
    page.WriteText("<font size=-2>" + GetHtmlText() + "</font>");
}

void CBericht_Kleiner_Text::AppendInlineHtml(CString& html)
{
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += "<font size=-2>" + text + "</font>";
}

void CBericht_Kleiner_Text::AppendRtf(CString& rtf)
{
    // The RTF paragraph uses 8-point text (\fs counts half points), then sets bold off and the
    // size back to 10 points.
    rtf += RtfParagraphStart("\\f0\\fs16 ") + GetRtfText() + "\\b0\\fs20\\par ";
}

void CBericht_Kleiner_Text::AppendLatex(CString& latex)
{
    CString text = GetLatexData();
    EscapeLatex(text);
    latex += "{\\small{}" + text + "}\\par\n ";
}

int CBericht_Kleiner_Text::GetEntryFontSize() const
{
    // 0 when the entry has no report.
    return GetReport() ? static_cast<int>(GetReport()->GetFontSizeSmall()) : 0;
}
