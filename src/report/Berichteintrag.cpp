/*
 * Gives every report entry do-nothing output and layout methods, plus the LaTeX conversion the
 * text kinds share. ToLatex runs EscapeLatex and then MakeLatexList twice, first for "*" items and
 * then for "\#" items. EscapeLatex pairs quotation marks through ReplacePairs and rewrites
 * umlauts, special characters and inline markers. The numbered-list marker "\#" only exists once
 * EscapeLatex has escaped "#", so that order is needed.
 */
#include "report/Berichteintrag.h"

#include "report/ReportEscape.h"

IMPLEMENT_DYNAMIC(CBerichteintrag, CObject)

namespace
{
// The commands that quote a passage in the LaTeX form (csquotes).
const char* const doubleQuoteOpen = "\\enquote{";
const char* const singleQuoteOpen = "\\enquote*{";
}  // namespace

void CBerichteintrag::WriteHtml(CHTML_Seite&) {}
void CBerichteintrag::AppendPlainHtml(CString&) {}
void CBerichteintrag::WriteHtmlCell(CHTML_Seite&) {}
void CBerichteintrag::AppendRtf(CString&) {}
void CBerichteintrag::AppendLatex(CString&) {}
void CBerichteintrag::AppendTextLines(CStringArray&, int) {}
void CBerichteintrag::Measure(CDC&) {}
void CBerichteintrag::Draw(CDC&) {}
void CBerichteintrag::OnNewPage(CDC&) {}

void CBerichteintrag::ReplacePairs(CString& text, const CString& marker, const CString& open, const CString& close,
                                   const CString& lone)
{
    // Nothing to pair in an empty text; an empty marker is refused, since Find would match it
    // everywhere.
    if (text.IsEmpty() || marker.IsEmpty())
        return;
    int first = text.Find(marker);
    // With marker ", open \enquote{ and close }, the text say "hi" and "x becomes say \enquote{hi}
    // and "x. The search resumes at first, so a marker inside open would be found again; the round
    // limit ends the loop after 9999 pairs.
    for (int round = 0; first >= 0 && round < 9999; ++round)
    {
        const int second = text.Find(marker, first + marker.GetLength());
        // The marker at first has no partner and becomes lone.
        if (second < 0)
        {
            text.Replace(marker, lone);
            return;
        }
        // The second marker is replaced first, so the longer open text inserted before it cannot
        // shift its position.
        text.Delete(second, marker.GetLength());
        text.Insert(second, close);
        text.Delete(first, marker.GetLength());
        text.Insert(first, open);
        // first now holds open; the next marker is searched from there.
        first = text.Find(marker, first);
    }
}

void CBerichteintrag::EscapeLatex(CString& text)
{
    ReplacePairs(text, "\"", doubleQuoteOpen, "}", "\"");
    ReplacePairs(text, "'", singleQuoteOpen, "}", "\"");
    // German umlaut notation of babel; the quotes made here are not paired, since pairing has run.
    static const char* const umlauts[][2] = {{"ä", "\"a"}, {"Ä", "\"A"}, {"ü", "\"u"}, {"Ü", "\"U"},
                                             {"ö", "\"o"}, {"Ö", "\"O"}, {"ß", "\"s"}};
    for (const auto& umlaut : umlauts)
        text.Replace(umlaut[0], umlaut[1]);
    // "#" becomes "\#" here, which MakeLatexList later takes as the numbered-list marker.
    text.Replace("#", "\\#");
    // TeX reads "^^" as a character code notation; the blank breaks that up.
    text.Replace("^^", "^^ ");
    // The inline markers become groups closed by "}"; the "{}" keeps the command apart from the
    // letters that follow.
    text.Replace("<i>", "{\\it{}");
    text.Replace("</i>", "}");
    text.Replace("<b>", "{\\bfseries{}");
    text.Replace("</b>", "}");
    text.Replace("...", "\\ldots{}");
}

void CBerichteintrag::MakeLatexList(CString& text, const CString& marker, const CString& environment)
{
    // Most texts, table cells above all, are one line that is no list item: only a trailing CR goes.
    if (text.Find('\n') < 0 && !text.view().starts_with(marker.view()))
    {
        if (text.view().ends_with('\r'))
            text.Delete(text.GetLength() - 1);
        return;
    }
    CStringArray lines;
    SplitReportLines(text, lines);
    const CString begin = "\\begin{" + environment + "}";
    const CString end = "\\end{" + environment + "}";
    CStringArray out;
    bool inList = false;
    for (CString line : lines)
    {
        // The lines are joined with CR LF below; a line end read back must not gain a second CR.
        if (line.Right(1) == "\r")
            line.Delete(line.GetLength() - 1);
        // An item is a line beginning with the marker: "*Milk" becomes "  {\item Milk}".
        const bool item = line.Left(marker.GetLength()) == marker;
        // A line that is no item ends an open list, so separate runs of items become separate
        // environments.
        if (!item && inList)
        {
            out.Add(end);
            inList = false;
        }
        if (item)
        {
            if (!inList)
                out.Add(begin);
            inList = true;
            out.Add("  {\\item " + line.Mid(marker.GetLength()) + "}");
        }
        else
        {
            out.Add(line);
        }
    }
    // A list still open at the last line is closed.
    if (inList)
        out.Add(end);
    CString joined;
    // The lines are joined with CR LF, whatever they ended in before.
    for (int i = 0; i < out.GetSize(); ++i)
    {
        if (i > 0)
            joined += "\r\n";
        joined += out[i];
    }
    text = joined;
}

void CBerichteintrag::ToLatex(CString& text)
{
    EscapeLatex(text);
    MakeLatexList(text, "*", "itemize");
    MakeLatexList(text, "\\#", "enumerate");
}
