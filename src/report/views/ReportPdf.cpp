/*
 * Renders every page of a report into a PDF file by drawing on a cairo PDF surface through a
 * wxWidgets graphics context, so the report's printing code draws exactly as it would for a
 * printer. Cairo is scaled so that drawing in 300-per-inch pixels lands on the surface's point
 * grid. The calls run in a fixed order: begin printing, draw each page, flush it, show it, then
 * end printing. If the file cannot be written, the partial file is removed.
 */
#include "report/views/ReportPdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cstdio>
#include <memory>

#include <wx/dcgraph.h>
#include <wx/graphics.h>

#include "controls/WxDC.h"
#include "report/Bericht.h"
#include "report/ReportPrinting.h"

namespace
{
constexpr int kPixelsPerInch = 300;
// A4 in points and in pixels at the resolution above.
constexpr double kPageWidthPoints = 595.2756;
constexpr double kPageHeightPoints = 841.8898;
constexpr int kPageWidthPixels = 2480;
constexpr int kPageHeightPixels = 3508;
}  // namespace

bool PrintReportToPdf(CBericht& report, const CString& path, int* pages)
{
    // Creation failure shows up in the surface status, not as a null pointer, and the failed
    // surface must still be destroyed.
    cairo_surface_t* surface = cairo_pdf_surface_create(path.c_str(), kPageWidthPoints, kPageHeightPoints);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // 72/300 = 0.24, so the 2480-pixel page width becomes 2480 × 0.24 ≈ 595.2 points, which is the
    // surface width.
    cairo_scale(cr, 72.0 / kPixelsPerInch, 72.0 / kPixelsPerInch);
    int printed = 0;
    {
        // The enclosing block ends the wx wrappers' lifetime before cairo_destroy below releases
        // cr.
        wxGraphicsContext* context = wxGraphicsRenderer::GetCairoRenderer()->CreateContextFromNativeContext(cr);
        wxGCDC gcdc(context);
        CWxDC dc(gcdc, true, CWxDC::PageMetrics{{kPageWidthPixels, kPageHeightPixels}, kPixelsPerInch});
        const int count = BeginReportPrinting(report, dc);
        for (int page = 1; page <= count; ++page)
        {
            PrintReportPage(report, dc, page, false);
            // Pending drawing must reach cr before cairo_show_page closes the page, or the page
            // could come out incomplete.
            context->Flush();
            cairo_show_page(cr);
            ++printed;
        }
        EndReportPrinting(report);
    }
    cairo_destroy(cr);
    // Finishing writes the rest of the file, so the status read after it tells whether the whole
    // PDF was written.
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written)
        std::remove(path.c_str());
    if (pages)
        *pages = printed;
    return written;
}
