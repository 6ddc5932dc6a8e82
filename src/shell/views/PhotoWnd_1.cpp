/*
 * Paints the picture that CPhoto_1 hands over. DrawPicture fills black, then renders the image at
 * m_pixelSize into a bitmap over the window colour. That bitmap is copied either at 0, 0 in
 * scrolled coordinates or stretched into the rectangle that FitPictureRect gives for the client
 * area. OnPaint and the printout share DrawPicture; the printout scales the printer DC so that
 * screen pixels keep their size on paper.
 */
#include "shell/views/PhotoWnd_1.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/print.h>
#include <wx/settings.h>

#include "controls/ControlIds.h"
#include "shell/PhotoGeometry.h"

CPhotoWnd_1::CPhotoWnd_1(wxWindow* parent, int controlId)
    : wxScrolledWindow(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize,
                       wxHSCROLL | wxVSCROLL | wxFULL_REPAINT_ON_RESIZE)
{
    // wxAutoBufferedPaintDC needs the paint background style. No background is erased, which is
    // why DrawPicture fills every pixel itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &CPhotoWnd_1::OnPaint, this);
}

void CPhotoWnd_1::DrawPicture(wxDC& dc, const wxSize& client)
{
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxTRANSPARENT_PEN);
    // The fill covers the larger of the client area and the picture, so the view shows black
    // beyond the picture's right and bottom edges.
    dc.DrawRectangle(0, 0, std::max(client.GetWidth(), m_pixelSize.GetWidth()),
                     std::max(client.GetHeight(), m_pixelSize.GetHeight()));
    // With no picture, or with a zero size, only the black fill shows.
    if (!m_picture.IsOk() || m_pixelSize.GetWidth() <= 0 || m_pixelSize.GetHeight() <= 0)
        return;

    // The picture is first rendered at its screen size over the window colour, so transparent parts show that
    // colour in both modes.
    wxBitmap rendered(m_pixelSize.GetWidth(), m_pixelSize.GetHeight(), 24);
    {
        wxMemoryDC memory(rendered);
        memory.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW)));
        memory.Clear();
        wxImage image = m_picture;
        if (image.GetWidth() != m_pixelSize.GetWidth() || image.GetHeight() != m_pixelSize.GetHeight())
            image.Rescale(m_pixelSize.GetWidth(), m_pixelSize.GetHeight(), wxIMAGE_QUALITY_HIGH);
        // true draws through the image's mask, so masked pixels keep the window colour.
        memory.DrawBitmap(wxBitmap(image), 0, 0, true);
    }
    if (!m_bFitToWindow)
    {
        dc.DrawBitmap(rendered, 0, 0);
        return;
    }
    const CPictureRect target =
        FitPictureRect(client.GetWidth(), client.GetHeight(), m_pixelSize.GetWidth(), m_pixelSize.GetHeight());
    // An empty target rectangle leaves only the black fill.
    if (target.width <= 0 || target.height <= 0)
        return;
    wxMemoryDC source(rendered);
    dc.StretchBlit(target.x, target.y, target.width, target.height, &source, 0, 0, m_pixelSize.GetWidth(),
                   m_pixelSize.GetHeight());
}

namespace
{
class CPhotoPrintout : public wxPrintout
{
public:
    explicit CPhotoPrintout(CPhotoWnd_1* view) : wxPrintout("Foto"), m_pView(view) {}

    // The printout has a single page.
    bool HasPage(int page) override { return page == 1; }
    void GetPageInfo(int* minPage, int* maxPage, int* pageFrom, int* pageTo) override
    {
        *minPage = *maxPage = *pageFrom = *pageTo = 1;
    }
    bool OnPrintPage(int) override
    {
        wxDC* dc = GetDC();
        if (!dc)
            return false;
        int screenX = 0, screenY = 0, printerX = 0, printerY = 0;
        GetPPIScreen(&screenX, &screenY);
        GetPPIPrinter(&printerX, &printerY);
        if (screenX > 0 && screenY > 0)
            dc->SetUserScale(static_cast<double>(printerX) / screenX, static_cast<double>(printerY) / screenY);
        dc->SetDeviceOrigin(0, 0);
        // The picture's own size is passed as the client size, so the black fill covers just the
        // picture.
        m_pView->DrawPicture(*dc, m_pView->GetPictureSize());
        return true;
    }

private:
    // Not owned: the view must outlive the printout.
    CPhotoWnd_1* m_pView;
};
}  // namespace

wxPrintout* CPhotoWnd_1::CreatePrintout()
{
    return new CPhotoPrintout(this);
}

void CPhotoWnd_1::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Only the scrolling mode shifts the DC by the scroll position; fitting draws in window
    // coordinates.
    if (!m_bFitToWindow)
        DoPrepareDC(dc);
    DrawPicture(dc, GetClientSize());
}
