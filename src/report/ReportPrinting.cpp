/*
 * Drives a report's print run: one measuring pass counts the pages, then each page is laid out
 * from the start and painted on its own.
 */
#include "report/ReportPrinting.h"

#include "layout/DC.h"
#include "report/Bericht.h"

namespace
{
// Measures like the printing context but draws nothing: the pass that counts the pages runs outside every page.
class CMeasuringDC : public CDC
{
public:
    // Its shape and text overrides do nothing, while size and mode queries go to the target, so
    // the layout breaks pages as it would on the real context.
    explicit CMeasuringDC(CDC& target) : m_target(target) {}

    void Rectangle(const CRect&, COLORREF, COLORREF) override {}
    void FillSolidRect(const CRect&, COLORREF) override {}
    void TextOut(int, int, const CString&, const CFontSpec&, COLORREF) override {}
    bool HasAttributeContext() const override { return m_target.HasAttributeContext(); }
    bool IsPrinting() const override { return m_target.IsPrinting(); }
    int GetMapMode() const override { return m_target.GetMapMode(); }
    int GetLogPixelsX() const override { return m_target.GetLogPixelsX(); }
    int GetLogPixelsY() const override { return m_target.GetLogPixelsY(); }
    CSize GetPageSize() const override { return m_target.GetPageSize(); }
    CSize GetTextExtent(const CString& text) const override
    {
        // Measures with this context's current font by selecting it on the target for the one
        // call, then selecting the target's font back.
        const CFontSpec previous = m_target.SelectFont(GetCurrentFont());
        const CSize size = m_target.GetTextExtent(text);
        m_target.SelectFont(previous);
        return size;
    }
    CSize GetImageSize(const CString& path) override { return m_target.GetImageSize(path); }

private:
    CDC& m_target;
};

void StartLayout(CBericht& report, const CDC& dc)
{
    report.SetPositionX(0);
    report.SetPositionY(0);
    const CSize page = dc.GetPageSize();
    report.SetMaxX(page.cx);
    report.SetMaxY(page.cy);
}
}  // namespace

int BeginReportPrinting(CBericht& report, CDC& dc)
{
    report.BeginPrinting();
    StartLayout(report, dc);
    report.SetCurrentPage(0);
    report.SetPageCounter(1);
    report.SetBeyondCurrentPage(0);
    CMeasuringDC measuring(dc);
    report.PrintPage(measuring);
    // After the pass the page counter holds the number of pages, kept as the maximum page.
    report.SetMaxPage(report.GetPageCounter());
    return report.GetPageCounter();
}

bool PrintReportPage(CBericht& report, CDC& dc, int page, bool preview)
{
    StartLayout(report, dc);
    report.SetCurrentPage(page);
    // Counter, position and beyond flag are reset on every call, which lets pages be printed in
    // any order.
    report.SetPageCounter(1);
    report.SetPreviewMode(preview ? 1 : 0);
    report.SetBeyondCurrentPage(0);
    report.PrintPage(dc);
    return report.GetBeyondCurrentPage() != 0;
}

void EndReportPrinting(CBericht& report)
{
    report.EndPrinting();
}
