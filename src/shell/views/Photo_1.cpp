/*
 * Loads a picture file into its CPhotoWnd_1 view and keeps the view's scrolling in step.
 * LoadPicture works out the picture's physical extent and, from that, its size on screen.
 * UpdateScrollSizes sets the virtual size after each load or change of mode. ArrangeControls makes
 * the view fill the whole pane.
 */
#include "shell/views/Photo_1.h"

#include <wx/dcscreen.h>
#include <wx/filename.h>
#include <wx/log.h>

#include "controls/WxConvert.h"
#include "shell/PhotoGeometry.h"

CPhoto_1::CPhoto_1(wxWindow* parent) : CShellPane(parent, 0x000000), m_pView(new CPhotoWnd_1(this, kViewId))
{
    // The pane starts with no picture, so the view has no scroll area.
    UpdateScrollSizes();
}

BOOL CPhoto_1::LoadPicture(const CString& path)
{
    // The old picture is released first, so a load that fails leaves the view empty rather than
    // showing the old picture.
    ReleasePicture();
    wxImage image;
    const wxString file = WxFromCString(path);
    bool loaded = false;
    if (wxFileName::FileExists(file))
    {
        // The image handlers are registered on the first load that finds the PNG handler missing.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        // A file that does not read is answered by the empty view, not by a message box.
        wxLogNull quiet;
        loaded = image.LoadFile(file) && image.IsOk();
    }
    if (loaded)
    {
        const wxSize screenPpi = wxScreenDC().GetPPI();
        // A picture file that states its resolution keeps its physical size; others count as screen pixels.
        wxSize extent(PixelsToHimetric(image.GetWidth(), screenPpi.GetWidth()),
                      PixelsToHimetric(image.GetHeight(), screenPpi.GetHeight()));
        const int unit = image.HasOption(wxIMAGE_OPTION_RESOLUTIONUNIT)
                             ? image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONUNIT)
                             : wxIMAGE_RESOLUTION_NONE;
        // wxWidgets returns 0 for an option that is not set, so a file without a resolution keeps
        // the extent based on the screen.
        const int resolutionX = image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONX);
        const int resolutionY = image.GetOptionInt(wxIMAGE_OPTION_RESOLUTIONY);
        if (resolutionX > 0 && resolutionY > 0)
        {
            // Example in centimetres: 300 pixels at 118 per cm gives (300 * 1000 + 59) / 118 =
            // 2542 HIMETRIC units, rounded to the nearest. A unit that is neither inches nor
            // centimetres keeps the extent based on the screen.
            if (unit == wxIMAGE_RESOLUTION_INCHES)
                extent = wxSize(PixelsToHimetric(image.GetWidth(), resolutionX),
                                PixelsToHimetric(image.GetHeight(), resolutionY));
            else if (unit == wxIMAGE_RESOLUTION_CM)
                // One centimetre is 1000 HIMETRIC units.
                extent = wxSize((image.GetWidth() * 1000 + resolutionX / 2) / resolutionX,
                                (image.GetHeight() * 1000 + resolutionY / 2) / resolutionY);
        }
        m_pView->SetPicture(image);
        m_pView->SetPictureExtent(extent);
        // The screen size is derived back from the extent, so a file with its own resolution shows
        // at its physical size on this screen.
        m_pView->SetPictureSize(wxSize(HimetricToPixels(extent.GetWidth(), screenPpi.GetWidth()),
                                       HimetricToPixels(extent.GetHeight(), screenPpi.GetHeight())));
    }
    UpdateScrollSizes();
    m_pView->Refresh(true);
    // Update paints at once instead of waiting for the next paint.
    m_pView->Update();
    return loaded ? TRUE : FALSE;
}

void CPhoto_1::SetFitToWindow(BOOL fit)
{
    m_pView->SetFitToWindow(fit);
    UpdateScrollSizes();
    m_pView->Refresh();
}

void CPhoto_1::ReleasePicture()
{
    m_pView->SetPicture(wxImage());
    m_pView->SetPictureSize(wxSize(0, 0));
    m_pView->SetPictureExtent(wxSize(0, 0));
}

void CPhoto_1::UpdateScrollSizes()
{
    // Scroll bars appear only in the own-size mode with a picture loaded; otherwise the virtual
    // size and the scroll rate are zero.
    const bool scrolls = !m_pView->IsFitToWindow() && m_pView->GetPicture().IsOk();
    const wxSize size = scrolls ? m_pView->GetPictureSize() : wxSize(0, 0);
    m_pView->SetVirtualSize(size);
    // A rate of 1 scrolls one pixel per unit.
    m_pView->SetScrollRate(scrolls ? 1 : 0, scrolls ? 1 : 0);
}

void CPhoto_1::ArrangeControls(int width, int height)
{
    m_pView->SetSize(0, 0, width, height);
    m_pView->Refresh();
}
