// The page frame of a report: the first-page picture, then either the page script or the fixed frame of header,
// footer and rules. Nothing that goes wrong in the frame leaves it: a script that cannot be read or fails is
// reported once per printing run and the page keeps its values.

#include <exception>
#include <memory>

#include "foundation/dates/DateFormat.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/files/PathJoin.h"
#include "foundation/files/WholeFileText.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/system/SystemFolders.h"
#include "platform/OleDateTime.h"
#include "report/Bericht.h"
#include "report/BerichtScript.h"
#include "report/IScriptvar.h"
#include "report/ReportFont.h"
#include "report/ReportScriptParser.h"
#include "script/scanners/BerichtScan.h"

// Runs only on page 1 with a file set. Example: 192 pixels wide gives MulDiv(192, 2540, 96) = 5080
// HIMETRIC, and at 600 pixels per inch (600 * 5080 + 1270) / 2540 = 1200; adding 1270, half of
// 2540, rounds to nearest.
void CBericht::DrawPicture(CDC& dc)
{
    if (m_currentPage != 1 || m_pictureFile.IsEmpty())
        return;
    const CSize pixels = dc.GetImageSize(m_pictureFile);
    // A picture's natural size is its pixels at 96 per inch, brought to the context's pixels per inch.
    const int himetricWidth = MulDiv(pixels.cx, 2540, 96);
    const int himetricHeight = MulDiv(pixels.cy, 2540, 96);
    const int width = static_cast<int>((static_cast<long long>(dc.GetLogPixelsX()) * himetricWidth + 1270) / 2540);
    const int height = static_cast<int>((static_cast<long long>(dc.GetLogPixelsY()) * himetricHeight + 1270) / 2540);
    if (width <= 0 || height <= 0)
        return;
    dc.DrawImage(m_pictureFile, CRect(m_pictureX, m_pictureY, m_pictureX + width, m_pictureY + height));
}

// Fills the placeholders: [Seite] with the page being printed, [Seiten] with m_maxPage as counted
// so far, and both date placeholders with today's date.
CString CBericht::ReplacePagePlaceholders(const CString& text) const
{
    CString out = text;
    out.Replace("[Seite]", IntToStr(m_currentPage));
    out.Replace("[Seiten]", IntToStr(m_maxPage));
    const CString today = DateToString(COleDateTime::GetCurrentTime());
    out.Replace("[Druckdatum]", today);
    out.Replace("[Datum]", today);
    return out;
}

void CBericht::ReportFrameProblem(const CString& message)
{
    // Only the first problem is shown while m_frameProblemReported stays set, so a script broken
    // on every page gives one message, not one per page.
    if (m_frameProblemReported)
        return;
    m_frameProblemReported = true;
    ReportError(message, CString(), 1);
}

// Returns false with the report's values untouched when the file cannot be read or parsed. Page
// number, page count, date and time go into the script only; the layout values go in and are read
// back after the run.
bool CBericht::RunPageScript(CDC& dc, const CString& path)
{
    const CString name = m_scriptSource->GetScriptFileName();
    CBerichtScan scanner;
    try
    {
        scanner.LoadFile(path);
    }
    catch (const std::exception& error)
    {
        ReportFrameProblem("Das Seitenskript " + name + " kann nicht gelesen werden: " + error.what());
        return false;
    }
    std::unique_ptr<CBerichtScript> script = ParseReportScript(scanner);
    if (!script)
    {
        // A parse error shows the scanner's message with line/column and does not pass through the
        // once-only report, so it appears on each page.
        ReportError("Error in " + name + ": " + scanner.GetErrorMessage() + " " + IntToStr(scanner.GetErrorLine()) +
                        "/" + IntToStr(scanner.GetErrorColumn()),
                    CString(), 1);
        return false;
    }
    script->SetSourceText(scanner);
    script->SetFileName(path);
    script->SetBaseFolder(m_scriptSource->GetBaseFolder());

    const COleDateTime now = COleDateTime::GetCurrentTime();
    const CString date = DateToString(now);
    const CString time = TimeToString(now).Left(5);
    script->SetNumberVariable("CurrentPage", m_currentPage);
    script->SetNumberVariable("MaxPage", m_maxPage);
    script->SetStringVariable("PrintDate", date);
    script->SetStringVariable("PrintTime", time);
    script->SetStringVariable("Date", date);
    script->SetStringVariable("Time", time);
    // Lengths go in as report units divided by the scale; counts, font sizes and texts go in as
    // they are.
    script->SetScaledVariable("BorderLeft", m_borderLeft);
    script->SetScaledVariable("BorderTop", m_borderTop);
    script->SetScaledVariable("BorderRight", m_borderRight);
    script->SetScaledVariable("SpaceBeneathHeader", m_spaceBeneathHeader);
    script->SetScaledVariable("SpaceAboveFooter", m_spaceAboveFooter);
    script->SetStringVariable("FooterLeft", m_footerLeft);
    script->SetStringVariable("FooterRight", m_footerRight);
    script->SetScaledVariable("BorderBottom", m_borderBottom);
    script->SetScaledVariable("MaxX", m_maxX);
    script->SetScaledVariable("MaxY", m_maxY);
    script->SetNumberVariable("FontSize", m_fontSize);
    script->SetNumberVariable("FontSizeHeader", m_fontSizeHeader);
    script->SetNumberVariable("FontSizeHeader2", m_fontSizeHeader2);
    script->SetNumberVariable("FontSizeSmall", m_fontSizeSmall);
    script->SetScaledVariable("HeightFooter", m_heightFooter);
    script->SetNumberVariable("FontSizeHeaderFooter", m_fontSizeHeaderFooter);

    // OnScriptReady sees the script with its variables set, before it runs.
    m_scriptSource->OnScriptReady(script.get());
    script->Run(dc);

    // Read back only after Run returns; an exception from Run skips these and OnScriptDone, so no
    // field changes. Lookup takes the newest variable of each name, so a script that redeclares
    // one is read through the new declaration. Lengths come back through ToDevice, truncated
    // towards zero.
    script->GetScaledVariable("BorderLeft", m_borderLeft);
    script->GetScaledVariable("BorderTop", m_borderTop);
    script->GetScaledVariable("BorderRight", m_borderRight);
    script->GetScaledVariable("SpaceBeneathHeader", m_spaceBeneathHeader);
    script->GetScaledVariable("SpaceAboveFooter", m_spaceAboveFooter);
    script->GetStringVariable("FooterLeft", m_footerLeft);
    script->GetStringVariable("FooterRight", m_footerRight);
    script->GetScaledVariable("BorderBottom", m_borderBottom);
    script->GetScaledVariable("MaxX", m_maxX);
    script->GetScaledVariable("MaxY", m_maxY);
    script->GetNumberVariable("FontSize", m_fontSize);
    script->GetNumberVariable("FontSizeHeader", m_fontSizeHeader);
    script->GetNumberVariable("FontSizeHeader2", m_fontSizeHeader2);
    script->GetNumberVariable("FontSizeSmall", m_fontSizeSmall);
    script->GetScaledVariable("HeightFooter", m_heightFooter);
    // This one comes back truncated to an int; the other font sizes come back unrounded as
    // doubles.
    script->GetIntVariable("FontSizeHeaderFooter", m_fontSizeHeaderFooter);
    m_scriptSource->OnScriptDone(script.get());
    return true;
}

void CBericht::DrawFixedFrame(CDC& dc)
{
    CScopedReportFont font(dc, MakeReportFont(dc, "Helvetica", GetFontSizeHeaderFooter(), 400));
    try
    {
        // One line of this font sets both the header and the footer height; a zero or negative
        // extent keeps the heights as they were.
        const int lineHeight = dc.GetTextExtent("A").cy;
        if (lineHeight > 0)
        {
            SetHeightHeader(lineHeight);
            SetHeightFooter(lineHeight);
        }
        const int previousAlign = dc.SetTextAlign(TA_RIGHT);
        const int left = GetBorderLeft();
        const int right = GetMaxX() - GetBorderRight();
        // The header is skipped on page 1 unless GetHeaderOnFirstPage is set; the footer is drawn
        // on every page.
        if (GetCurrentPage() != 1 || GetHeaderOnFirstPage())
        {
            const int top = GetBorderTop();
            dc.SetTextAlign(TA_LEFT);
            dc.DrawText(left, top, ReplacePagePlaceholders(GetHeaderLeft()));
            dc.SetTextAlign(TA_RIGHT);
            dc.DrawText(right, top, ReplacePagePlaceholders(GetHeaderRight()));
            if (GetHeaderLine())
                dc.DrawLine(left, top + GetHeightHeader(), right, top + GetHeightHeader());
        }
        // The footer's top edge, along which the footer rule is drawn.
        const int footer = GetMaxY() - GetHeightFooter() - GetBorderBottom();
        dc.SetTextAlign(TA_LEFT);
        dc.DrawText(left, footer, ReplacePagePlaceholders(GetFooterLeft()));
        dc.SetTextAlign(TA_RIGHT);
        dc.DrawText(right, footer, ReplacePagePlaceholders(GetFooterRight()));
        if (GetFooterLine())
            dc.DrawLine(left, footer, right, footer);
        dc.SetTextAlign(previousAlign);
    }
    catch (const std::exception&)
    {
        // A frame that cannot be drawn leaves the page's entries to be drawn all the same.
    }
}

void CBericht::DrawPageFrame(CDC& dc)
{
    CString scriptPath;
    // The script name is taken relative to the program folder; an unset source, an empty name or
    // an absent file falls back to the fixed frame.
    if (m_scriptSource && !m_scriptSource->GetScriptFileName().IsEmpty())
    {
        const CString path = BuildFilename(GetProgramFolder(), m_scriptSource->GetScriptFileName());
        if (FileExists(path))
            scriptPath = path;
    }
    if (scriptPath.IsEmpty())
    {
        DrawFixedFrame(dc);
    }
    else
    {
        try
        {
            // The result is ignored: read and parse failures are already reported and leave the
            // values as they were.
            RunPageScript(dc, scriptPath);
        }
        catch (const std::exception& error)
        {
            // Exceptions from the run are reported once and swallowed, so the page's entries are
            // still laid out.
            ReportFrameProblem("Das Seitenskript " + m_scriptSource->GetScriptFileName() +
                               " ist fehlgeschlagen: " + error.what());
        }
    }
    // The body starts below the header height as just set by the script or the fixed frame.
    SetPositionY(GetBorderTop() + GetHeightHeader() + GetSpaceBeneathHeader());
}
