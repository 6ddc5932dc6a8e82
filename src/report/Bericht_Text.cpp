/*
 * Writes a plain text entry as HTML. Without a style class the text goes out as a text line
 * followed by an empty line. With a style class it goes out inside a division, and the entry's
 * opens and closes flags decide whether that division's tags are written.
 */
#include "report/Bericht_Text.h"

#include "foundation/markup/Escape.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"

void CBericht_Text::WriteHtml(CHTML_Seite& page)
{
    if (GetStyleClass().IsEmpty())
    {
        page.WriteText(GetHtmlText() + "<BR><BR>");
        return;
    }
    // When texts share a division, only the first opens it and only the last closes it; the <BR>
    // separates the texts inside it.
    if (GetOpensDiv())
        page.WriteRaw("<div class=\"" + HtmlDataStr(GetStyleClass()) + "\">");
    page.WriteRaw(GetHtmlText() + "<BR>");
    if (GetClosesDiv())
        page.WriteRaw("</div>");
}

void CBericht_Text::WriteHtmlCell(CHTML_Seite& page)
{
    page.WriteText(GetHtmlText());
}

void CBericht_Text::AppendInlineHtml(CString& html)
{
    const CString text = HtmlStr(GetHtmlText(), FALSE, TRUE);
    html += text;
}
