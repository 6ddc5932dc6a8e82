/*
 * Loads a picture from a file or from memory into m_source, caps its size and copies it into
 * m_display, which turning, blurring and drawing then work on. Loading resets the view and fits
 * the picture to the client size; a scale below 1 hands the display picture to CFotoUnscharf for
 * smoothing. m_dScale and the pans map between screen and picture pixels, and ToggleFit switches
 * between fitting the width and fitting the whole picture. Each change goes through Refresh, which
 * drops the cached full-size bitmap and makes the buffered base window redraw.
 */
#include "controls/BitmapDisplay.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/mstream.h>
#include <wx/settings.h>

#include "controls/FotoUnscharf.h"
#include "controls/FotoWinOptions.h"
#include "controls/Foto_Form.h"
#include "controls/Jpeg2000Reader.h"
#include "controls/LogFont.h"
#include "controls/MngReader.h"
#include "controls/WxConvert.h"
#include "foundation/runtime/JobList.h"
#include "foundation/runtime/MessagePump.h"

CBitmapDisplay::CBitmapDisplay()
{
    // The timer sends its events to this window with id 1.
    m_timer.SetOwner(this, 1);
}

CBitmapDisplay::~CBitmapDisplay()
{
    m_timer.Stop();
    // A blur queued for this window must not reach it once it is gone.
    CFotoUnscharf::ClearTarget(this);
}

BOOL CBitmapDisplay::Create(wxWindow* parent, int controlId)
{
    if (!CadvWnd::Create(CRect(0, 0, 100, 100), parent, controlId, wxBORDER_SIMPLE | wxTAB_TRAVERSAL | wxWANTS_CHARS))
        return FALSE;
    // Every picture format wx knows, once per process.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    SetDoubleBuffered(TRUE);
    m_nMode = 1;
    BindEvents();
    return TRUE;
}

void CBitmapDisplay::DestroyWindow()
{
    if (m_nTimerInterval > 0)
        m_timer.Stop();
    Destroy();
}

void CBitmapDisplay::SetPrintView(CFoto_Form* view)
{
    m_pPrintView.reset(view);
}

ULONGLONG CBitmapDisplay::Now() const
{
    return GetTickCount64();
}

wxWindow* CBitmapDisplay::GetMainWindow() const
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

void CBitmapDisplay::SetPan(int x, int y)
{
    m_nPanX = x;
    m_nPanY = y;
}

// --- loading

void CBitmapDisplay::LoadFile(const CString& path, CFotoObjekt* photoObject)
{
    m_strPath = path;
    LoadPicture(path);
    // A file that yields no picture leaves the pans, scale and photo object as they were and just
    // repaints.
    if (!m_display.IsOk())
    {
        Refresh();
        return;
    }
    ResetView();
    FitOnLoad();
    SetPhotoObject(photoObject);
    Refresh();
    if (m_pOptions && m_pOptions->FitWidthAfterLoad())
        FitWidth();
}

BOOL CBitmapDisplay::LoadPicture(const CString& path)
{
    m_nBlurred = 0;
    m_source = wxImage();
    m_display = wxImage();
    m_nPageCount = 0;
    const wxString name = WxFromCString(path);
    wxLogNull quiet;  // a file that cannot be read just shows no picture
    if (wxFileExists(name))
    {
        m_nPageCount = wxImage::GetImageCount(name);
        // m_nPage picks the page of a multi-page file. The other readers are tried only when wx
        // cannot decode the file, and a picture from them counts as one page.
        m_source.LoadFile(name, wxBITMAP_TYPE_ANY, m_nPage);
        if (!m_source.IsOk() && (ReadJpeg2000File(path, m_source) || ReadMngFile(path, m_source)))
            m_nPageCount = 1;
    }
    CapAndCopy();
    return m_display.IsOk();
}

void CBitmapDisplay::CapAndCopy()
{
    if (m_source.IsOk())
    {
        const double pixels = static_cast<double>(m_source.GetWidth()) * m_source.GetHeight();
        if (pixels > kMaxPixels)
        {
            // Each side is divided by the ratio of pixels to the cap: twice the cap gives f = 2,
            // halving both width and height.
            const double f = pixels / 65535.0 / 80.0;
            m_source.Rescale(static_cast<int>(m_source.GetWidth() / f), static_cast<int>(m_source.GetHeight() / f),
                             wxIMAGE_QUALITY_NEAREST);
        }
        m_display = m_source.Copy();
    }
    else
        m_display = wxImage();
}

BOOL CBitmapDisplay::LoadFromFile(const CString& path)
{
    wxLogNull quiet;
    m_source = wxImage();
    m_nPageCount = 0;
    const wxString name = WxFromCString(path);
    if (wxFileExists(name))
    {
        m_nPageCount = wxImage::GetImageCount(name);
        m_source.LoadFile(name);
        if (!m_source.IsOk() && (ReadJpeg2000File(path, m_source) || ReadMngFile(path, m_source)))
            m_nPageCount = 1;
    }
    return PreparePicture();
}

BOOL CBitmapDisplay::LoadFromMemory(const void* data, size_t size, wxBitmapType type)
{
    wxLogNull quiet;
    m_source = wxImage();
    m_nPageCount = 0;
    if (data && size > 0)
    {
        wxMemoryInputStream stream(data, size);
        m_source.LoadFile(stream, type);
        if (!m_source.IsOk() && !ReadJpeg2000(data, size, m_source))
            ReadMng(data, size, m_source);
        m_nPageCount = m_source.IsOk() ? 1 : 0;
    }
    return PreparePicture();
}

BOOL CBitmapDisplay::PreparePicture()
{
    m_nBlurred = 0;
    CapAndCopy();
    BlurPicture(m_display);
    if (!m_display.IsOk())
        return FALSE;
    ResetView();
    TakeClientSize();
    const double scale = FitScale();
    if (scale > 0)
        m_dScale = scale;
    // Only a reduced view, at a scale below 1, is handed to CFotoUnscharf.
    if (m_dScale < 1)
        CFotoUnscharf::SetTarget(this, &m_display);
    m_dHomeScale = m_dScale;
    m_lastEventTick = Now();
    Refresh();
    // FitWidth then switches to the fit-width scale, while m_dHomeScale keeps the fit-whole one.
    FitWidth();
    return TRUE;
}

void CBitmapDisplay::SetPhotoObject(CFotoObjekt* object)
{
    if (!object)
        return;
    m_pPhotoObject = object;
    object->FillTags(m_tags);
    object->FillOtherTags(m_otherTags);
}

void CBitmapDisplay::ResetView()
{
    m_nMode = 1;
    m_nPanX = 0;
    m_nPanY = 0;
    m_nPictureWidth = m_display.IsOk() ? m_display.GetWidth() : 0;
    m_nPictureHeight = m_display.IsOk() ? m_display.GetHeight() : 0;
}

void CBitmapDisplay::TakeClientSize()
{
    const wxSize size = GetClientSize();
    m_nViewWidth = size.GetWidth();
    m_nViewHeight = size.GetHeight();
}

double CBitmapDisplay::FitScale() const
{
    if (m_nPictureWidth <= 0 || m_nPictureHeight <= 0)
        return 0.0;
    // The smaller ratio keeps the whole picture visible: a view of 800 by 600 and a picture of
    // 1600 by 1600 give min(0.5, 0.375) = 0.375.
    return std::min(static_cast<double>(m_nViewWidth) / m_nPictureWidth,
                    static_cast<double>(m_nViewHeight) / m_nPictureHeight);
}

void CBitmapDisplay::FitOnLoad()
{
    // A window that has not been drawn yet still knows its size.
    if (m_nViewWidth <= 0 || m_nViewHeight <= 0)
        TakeClientSize();
    const double scale = FitScale();
    // A window without area gives no scale: keep the one it has rather than divide by zero later.
    if (scale > 0)
        m_dScale = scale;
    if (m_dScale < 1)
        QueueBlur();
    m_dHomeScale = m_dScale;
}

void CBitmapDisplay::QueueBlur()
{
    CFotoUnscharf::SetTarget(this, &m_display);
    auto* job = new CFotoUnscharf;
    // A job that the queue refuses is deleted here; an accepted one is left to the queue.
    if (!job->Enqueue())
        delete job;
}

// --- pages

BOOL CBitmapDisplay::HasNextPage() const
{
    // Pages count from 0: with 3 pages, page 1 has a next page and page 2 does not.
    return m_nPage + 1 < m_nPageCount;
}

void CBitmapDisplay::NextPage()
{
    if (!HasNextPage())
        return;
    ++m_nPage;
    Reload();
}

void CBitmapDisplay::PreviousPage()
{
    if (m_nPage <= 0)
        return;
    --m_nPage;
    Reload();
}

void CBitmapDisplay::Reload()
{
    // Reads the current page again with the view reset and fitted; the null object keeps the tags
    // already taken.
    LoadFile(m_strPath, nullptr);
}

// --- turning

void CBitmapDisplay::FlipVertical()
{
    if (m_source.IsOk())
        m_source = m_source.Mirror(false);
    if (m_display.IsOk())
        m_display = m_display.Mirror(false);
    Refresh();
}

void CBitmapDisplay::Mirror()
{
    if (m_source.IsOk())
        m_source = m_source.Mirror(true);
    if (m_display.IsOk())
        m_display = m_display.Mirror(true);
    Refresh();
}

void CBitmapDisplay::Rotate180()
{
    if (m_source.IsOk())
        m_source = m_source.Rotate180();
    if (m_display.IsOk())
        m_display = m_display.Rotate180();
    Refresh();
}

void CBitmapDisplay::RotateLeft()
{
    if (m_source.IsOk())
        m_source = m_source.Rotate90(false);
    if (m_display.IsOk())
        m_display = m_display.Rotate90(false);
    // A quarter turn swaps the picture size that FitScale uses; flips keep it.
    std::swap(m_nPictureWidth, m_nPictureHeight);
    Refresh();
}

void CBitmapDisplay::RotateRight()
{
    if (m_source.IsOk())
        m_source = m_source.Rotate90(true);
    if (m_display.IsOk())
        m_display = m_display.Rotate90(true);
    std::swap(m_nPictureWidth, m_nPictureHeight);
    Refresh();
}

// --- fitting

void CBitmapDisplay::ToggleFit()
{
    double scale = 0.0;
    // m_nFitWidth 0 means the next toggle fits the width and 1 means it fits the whole; with a
    // view 800 wide and a picture 1600 wide, the width fit is 0.5.
    if (m_nFitWidth == 0)
    {
        scale = m_nPictureWidth > 0 ? static_cast<double>(m_nViewWidth) / m_nPictureWidth : 0.0;
        m_nFitWidth = 1;
    }
    else
    {
        scale = FitScale();
        m_nFitWidth = 0;
    }
    if (scale > 0)
        m_dScale = scale;
    // Any fit starts again from the top-left corner.
    m_nPanX = 0;
    m_nPanY = 0;
    m_lastEventTick = Now();
    Refresh();
}

void CBitmapDisplay::FitWidth()
{
    // Setting the flag before ToggleFit chooses which branch it takes.
    m_nFitWidth = 0;
    ToggleFit();
}

void CBitmapDisplay::FitWhole()
{
    m_nFitWidth = 1;
    ToggleFit();
}

void CBitmapDisplay::Refresh()
{
    // Dropping the cache and marking the window dirty make the next Paint rerun Draw instead of
    // copying the old buffer.
    m_pCache.reset();
    SetDirty(TRUE);
    Invalidate(TRUE);
    for (wxWindow* child : GetChildren())
        child->Refresh(true);
}

int CBitmapDisplay::ScreenToPictureX(int x) const
{
    // The two mappings are inverse: at scale 2 and pan 10, screen x 100 gives picture x 40, and
    // picture x 40 gives screen x 100.
    return static_cast<int>(x / m_dScale - m_nPanX);
}

int CBitmapDisplay::ScreenToPictureY(int y) const
{
    return static_cast<int>(y / m_dScale - m_nPanY);
}

int CBitmapDisplay::PictureToScreenX(int x) const
{
    return static_cast<int>((m_nPanX + x) * m_dScale);
}

int CBitmapDisplay::PictureToScreenY(int y) const
{
    return static_cast<int>((m_nPanY + y) * m_dScale);
}

int CBitmapDisplay::CreatePrintView()
{
    // A second call returns the existing flag without making another view.
    if (m_nPrintViewCreated)
        return m_nPrintViewCreated;
    auto* view = new CFoto_Form;
    SetPrintView(view);
    // The view is owned by m_pPrintView before it is linked back to this display.
    view->SetDisplay(this);
    m_nPrintViewCreated = 1;
    return m_nPrintViewCreated;
}
