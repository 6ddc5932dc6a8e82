/*
 * Connects a report to wx's printing. Each callback asks the report source again for the report,
 * builds a context at the printer's page size and resolution, and hands it to the report printing
 * functions. Pages are counted by OnPreparePrinting or OnBeginPrinting, and each of them counts
 * again. GetPageInfo forces a count when wx asks before either has run, and printing a page can
 * raise the count.
 */
#include "report/views/BerichtPrintout.h"

#include <memory>

#include <wx/dcmemory.h>

#include "controls/WxDC.h"
#include "report/Bericht.h"
#include "report/ReportPrinting.h"

namespace
{
// A wx context seen as the printer's page: its size and resolution are the printer's.
std::unique_ptr<CWxDC> PageContext(wxPrintout& printout)
{
    wxDC* dc = printout.GetDC();
    if (!dc)
        return nullptr;
    int width = 0;
    int height = 0;
    printout.GetPageSizePixels(&width, &height);
    int ppiX = 0;
    int ppiY = 0;
    printout.GetPPIPrinter(&ppiX, &ppiY);
    // Only the vertical resolution goes into the page metrics, so only it has to be positive along
    // with the page size.
    if (width <= 0 || height <= 0 || ppiY <= 0)
        return nullptr;
    printout.FitThisSizeToPage(wxSize(width, height));
    return std::make_unique<CWxDC>(*dc, true, CWxDC::PageMetrics{{width, height}, ppiY});
}
}  // namespace

void CBerichtPrintout::OnPreparePrinting()
{
    m_prepared = true;
    m_pages = 0;
    CBericht* report = m_report ? m_report() : nullptr;
    if (!report)
        return;
    if (std::unique_ptr<CWxDC> dc = PageContext(*this))
    {
        m_pages = BeginReportPrinting(*report, *dc);
        return;
    }
    // There is no wx context yet. Text is measured on a one-pixel memory bitmap given the
    // printer's page metrics, so the layout still sees the printer's page size and resolution.
    int width = 0;
    int height = 0;
    GetPageSizePixels(&width, &height);
    int ppiX = 0;
    int ppiY = 0;
    GetPPIPrinter(&ppiX, &ppiY);
    if (width <= 0 || height <= 0 || ppiY <= 0)
        return;
    wxBitmap bitmap(1, 1);
    wxMemoryDC memory(bitmap);
    CWxDC dc(memory, true, CWxDC::PageMetrics{{width, height}, ppiY});
    m_pages = BeginReportPrinting(*report, dc);
}

CBerichtPrintout::CBerichtPrintout(ReportSource report, const wxString& title)
    : wxPrintout(title), m_report(std::move(report))
{
}

void CBerichtPrintout::OnBeginPrinting()
{
    m_prepared = true;
    m_pages = 0;
    CBericht* report = m_report ? m_report() : nullptr;
    std::unique_ptr<CWxDC> dc = PageContext(*this);
    if (report && dc)
        m_pages = BeginReportPrinting(*report, *dc);
}

void CBerichtPrintout::OnEndPrinting()
{
    // Printing is ended only when the source answers with a report at this moment.
    if (CBericht* report = m_report ? m_report() : nullptr)
        EndReportPrinting(*report);
}

void CBerichtPrintout::GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo)
{
    // The print preview asks for the pages before it lets the printout prepare.
    if (!m_prepared)
        OnPreparePrinting();
    *minPage = m_pages > 0 ? 1 : 0;
    *maxPage = m_pages;
    *selPageFrom = *minPage;
    *selPageTo = m_pages;
}

bool CBerichtPrintout::HasPage(int page)
{
    // Pages are numbered from 1, so with a count of 0 no page exists.
    return page >= 1 && page <= m_pages;
}

bool CBerichtPrintout::OnPrintPage(int page)
{
    CBericht* report = m_report ? m_report() : nullptr;
    std::unique_ptr<CWxDC> dc = PageContext(*this);
    if (!report || !dc)
        return false;
    // more says the report has a page after this one. Printing page 3 of 3 with more set raises
    // the count to 4, so HasPage(4) holds.
    const bool more = PrintReportPage(*report, *dc, page, IsPreview());
    // A report that grew since printing began prints its new pages too.
    if (more && page >= m_pages)
        m_pages = page + 1;
    return true;
}
