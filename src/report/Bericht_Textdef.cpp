/*
 * Lays out, draws and exports a report text entry. PrepareFont strips the size prefixes and scales
 * the size from GetEntryFontSize, which each kind overrides. Measure and Draw both call it on a
 * copy of the text, so the stored text keeps its prefix. Draw moves the report's position as it
 * breaks the text at blanks. The HTML, RTF and plain-text forms build on GetPlainText, so the
 * prefix does not reach them.
 */
#include "report/Bericht_Textdef.h"

#include "foundation/markup/Escape.h"
#include "foundation/numbers/NumberFormat.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"
#include "report/ReportEscape.h"
#include "report/ReportFont.h"

namespace
{
// A prefix of eight characters and the factor it applies to the entry's font size.
struct SizePrefix
{
    const char* text;
    double factor;
};

// Tested in this order, each on the text the tests before it left.
const SizePrefix sizePrefixes[] = {{"(Size+1)", 1.2}, {"(Size+2)", 1.4}, {"(Size+3)", 1.8},
                                   {"(Size-1)", 0.9}, {"(Size-2)", 0.8}, {"(Size-3)", 0.7}};
}  // namespace

void CBericht_Textdef::GetMeasuredSize(int& width, int& height) const
{
    width = m_measuredWidth;
    height = m_measuredHeight;
}

void CBericht_Textdef::SetMeasuredSize(int width, int height)
{
    m_measuredWidth = width;
    m_measuredHeight = height;
}

int CBericht_Textdef::GetEntryFontSize() const
{
    return GetReport() ? static_cast<int>(GetReport()->GetFontSize()) : 0;
}

CString CBericht_Textdef::GetPlainText() const
{
    // Any text starting with "(Size" loses its first eight characters, the length of each prefix:
    // "(Size+2)Total" gives "Total".
    return m_text.Left(5) == "(Size" ? m_text.Mid(8) : m_text;
}

CFontSpec CBericht_Textdef::PrepareFont(const CDC& dc, CString& text) const
{
    double factor = 1.0;
    // Prefixes stacked in table order, such as "(Size+1)(Size-2)", are both removed and the last
    // factor wins (0.8); in another order the later prefix stays in the text.
    for (const SizePrefix& prefix : sizePrefixes)
    {
        if (text.Left(8) == prefix.text)
        {
            factor = prefix.factor;
            text.Delete(0, 8);
        }
    }
    // The product is cut to whole points: 10 points with (Size+1) gives 12, with (Size-2) 8;
    // without a report the size is 0.
    const int points = static_cast<int>(GetEntryFontSize() * factor);
    return MakeReportFont(dc, "Helvetica", points, IsBold() ? 700 : 400);
}

void CBericht_Textdef::Measure(CDC& dc)
{
    // A copy, so the stored text keeps its prefix for later calls.
    CString text = m_text;
    CScopedReportFont font(dc, PrepareFont(dc, text));
    // The whole text on one line, without wrapping; only Draw breaks lines.
    const CSize size = dc.GetTextExtent(text);
    SetMeasuredSize(size.cx, size.cy);
}

void CBericht_Textdef::Draw(CDC& dc)
{
    CBericht* report = GetReport();
    // Without a report there is no position to lay out from.
    if (!report)
        return;
    if (m_positioned)
    {
        // Times 1000 turns the centimetres into hundredths of a millimetre: 2.5 cm becomes 2500.
        report->SetPositionX(HimetricToDeviceX(dc, m_x * 1000));
        report->SetPositionY(HimetricToDeviceY(dc, m_y * 1000));
    }
    CString text = m_text;
    // The font must be selected before the line height and word widths below are measured; it is
    // released when Draw returns.
    CScopedReportFont font(dc, PrepareFont(dc, text));
    // Space above is left out at the top of a page.
    if (!report->IsAtPageStart())
        report->Advance(dc, m_spaceBefore, this);

    const int lineHeight = dc.GetTextExtent("A").cy;
    // Room for the kind's keep lines, in heights of "A", plus the space after, is asked for before
    // any word is placed: 3 lines of 40 plus the default 20 asks for 140.
    report->EnsureSpace(dc, m_spaceAfter + GetKeepLines() * lineHeight, this);

    const int lineStart = report->GetPositionX() + m_indent;
    const int blankWidth = dc.GetTextExtent(" ").cx;
    int x = lineStart;
    const std::string_view all = text.view();
    std::size_t pos = 0;
    // A do-while, so an empty text runs once with an empty word, which is not painted.
    do
    {
        std::size_t end = all.find(' ', pos);
        if (end == std::string_view::npos)
            end = all.size();
        const CString word(all.substr(pos, end - pos));
        const CSize size = dc.GetTextExtent(word);
        // The check comes before painting, so even the first word moves to the next line when it
        // does not fit.
        if (x + size.cx > report->GetMaxX() - report->GetBorderRight())
        {
            x = lineStart;
            report->Advance(dc, size.cy, this);
        }
        // Layout runs for every page so positions stay right, but only the page being output is
        // painted.
        if (report->GetPageCounter() == report->GetCurrentPage() && !word.IsEmpty())
            dc.DrawText(x, report->GetPositionY(), word);
        // The next word starts one blank's width later, however many blanks stood between them.
        x += size.cx + blankWidth;
        pos = end;
        // Runs of blanks are skipped; trailing blanks end the loop.
        while (pos < all.size() && all[pos] == ' ')
            ++pos;
    } while (pos < all.size());
    // The last line's height plus the space after moves the position below the entry.
    report->Advance(dc, lineHeight + m_spaceAfter, this);
}

bool CBericht_Textdef::WriteStyledDiv(CHTML_Seite& page) const
{
    // False lets the caller write its own tags instead.
    if (m_styleClass.IsEmpty())
        return false;
    page.WriteRaw("<div class=\"" + HtmlDataStr(m_styleClass) + "\">");
    page.WriteRaw(GetHtmlText());
    page.WriteRaw("</div>");
    return true;
}

CString CBericht_Textdef::GetHtmlText() const
{
    return HtmlDataStr(GetPlainText());
}

CString CBericht_Textdef::GetRtfText() const
{
    return RtfDataStr(GetPlainText());
}

CString CBericht_Textdef::GetLatexData() const
{
    return LatexDataStr(m_text);
}

CString CBericht_Textdef::GetReportIndent() const
{
    // One blank per unit of the report's left indent; none without a report.
    return CString(' ', GetReport() ? GetReport()->GetLeftIndent() : 0);
}

void CBericht_Textdef::AppendRtf(CString& rtf)
{
    rtf += RtfParagraphStart(CString()) + GetRtfText() + "\\par ";
}

void CBericht_Textdef::AppendLatex(CString& latex)
{
    CString text = GetLatexData();
    // The full conversion with lists, where the headings call only EscapeLatex.
    ToLatex(text);
    latex += text + "\\par\n ";
}

void CBericht_Textdef::AppendPlainHtml(CString& html)
{
    html += "<p>" + HtmlStr(GetHtmlText(), FALSE, TRUE) + "</p>\n";
}

void CBericht_Textdef::AppendIndentedLines(CStringArray& lines) const
{
    const int leftIndent = GetReport() ? GetReport()->GetLeftIndent() : 0;
    // One extra blank for every 20 units, counted from 21 up: an indent up to 20 adds none, 21 to
    // 39 add one, 40 to 59 add two; the default 5 adds none.
    const int extra = m_indent < 21 ? 0 : (m_indent - 20) / 20 + 1;
    const CString prefix(' ', leftIndent + extra);
    CStringArray split;
    // The width shrinks by the report's indent only, so an indent of 4 wraps at 76.
    SplitReportLines(GetPlainText(), split, 80 - leftIndent);
    for (const CString& line : split)
        lines.Add(prefix + line);
}

void CBericht_Textdef::AppendTextLines(CStringArray& lines, int)
{
    AppendIndentedLines(lines);
}

CString CBericht_Textdef::RtfParagraphStart(const CString& format) const
{
    const int indent = GetReport() ? GetReport()->GetLeftIndent() : 0;
    return "\\pard" + format + "\\li" + IntToStr(indent) + " ";
}
