/*
 * Writes a bold text entry to HTML pages, to inline and plain HTML strings, and to LaTeX.
 */
#include "report/Bericht_Fetttext.h"

#include "foundation/markup/Escape.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"

void CBericht_Fetttext::WriteHtml(CHTML_Seite& page)
{
    // A styled div, when WriteStyledDiv writes one, replaces the bold markup; otherwise two line
    // breaks follow the text.
    if (!WriteStyledDiv(page))
        page.WriteText("<B>" + GetHtmlText() + "</B><BR><BR>");
}

void CBericht_Fetttext::WriteHtmlCell(CHTML_Seite& page)
{
    page.WriteText("<B>" + GetHtmlText() + "</B>");
}

void CBericht_Fetttext::AppendInlineHtml(CString& html)
{
    // Passes the text through HtmlStr first, unlike WriteHtml and WriteHtmlCell, which insert
    // GetHtmlText directly.
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += "<b>" + text + "</b>";
}

void CBericht_Fetttext::AppendPlainHtml(CString& html)
{
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += "<p><font size=-2>" + text + "</font></p>\n";
}

void CBericht_Fetttext::AppendLatex(CString& latex)
{
    CString text = GetLatexData();
    EscapeLatex(text);
    latex += "{\\bfseries{}" + text + "}\\par\n ";
}
