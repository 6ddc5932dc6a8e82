#pragma once
// CPhotoWnd_1: the scrolling view of the photo pane. It shows one picture either at its own size with scroll
// bars or scaled into the window, on black.

#include <wx/image.h>
#include <wx/scrolwin.h>

class wxPrintout;

#include "platform/Types.h"

class CPhotoWnd_1 : public wxScrolledWindow
{
public:
    CPhotoWnd_1(wxWindow* parent, int controlId);

    virtual int GetOwnerValue() const { return m_nOwnerValue; }
    virtual void SetOwnerValue(int value) { m_nOwnerValue = value; }
    // The picture's size in screen pixels.
    virtual wxSize GetPictureSize() const { return m_pixelSize; }
    virtual void SetPictureSize(const wxSize& size) { m_pixelSize = size; }
    // The picture's size in HIMETRIC units (0.01 mm).
    virtual wxSize GetPictureExtent() const { return m_himetricSize; }
    virtual void SetPictureExtent(const wxSize& extent) { m_himetricSize = extent; }
    // The loaded picture; not OK when none is loaded.
    virtual const wxImage& GetPicture() const { return m_picture; }
    virtual void SetPicture(const wxImage& picture) { m_picture = picture; }
    virtual BOOL IsFitToWindow() const { return m_bFitToWindow; }
    virtual void SetFitToWindow(BOOL fit) { m_bFitToWindow = fit; }

    // Renders what the window shows into the device context over the given client size.
    void DrawPicture(wxDC& dc, const wxSize& client);
    // A printout of the picture at its screen size: one screen pixel prints as large as it shows. The caller
    // owns it (wxPrinter::Print or wxPrintPreview take it).
    wxPrintout* CreatePrintout();

private:
    void OnPaint(wxPaintEvent& event);

    int m_nOwnerValue = 0;
    wxSize m_pixelSize{0, 0};
    wxSize m_himetricSize{0, 0};
    wxImage m_picture;
    BOOL m_bFitToWindow = FALSE;
};
