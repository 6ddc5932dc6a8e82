#pragma once
// CStaticBitmap: a PNG picture drawn at the control's full width, its height following the picture's
// aspect ratio; an optional callback draws over it.

#include <wx/control.h>
#include <wx/image.h>

#include <functional>

#include "platform/Geometry.h"
#include "platform/String.h"

// Finds the PNG picture with the resource id, loads it and returns its rectangle (0, 0, width, height) in
// rect; a missing resource leaves the picture empty and the rectangle 0 × 0.
CRect LoadPngResource(CRect& rect, wxImage& picture, int resourceId);

class CStaticBitmap : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(CStaticBitmap);

public:
    using DrawCallback = std::function<void(wxDC& dc, const wxRect& item)>;

    CStaticBitmap();

    // Creates the control with an empty rectangle (the layout places it), then sets the picture and colour.
    BOOL Create(int imageId, COLORREF backColor, wxWindow* parent, int controlId);

    // Kept only; the drawing does not use it.
    virtual COLORREF GetBackColor() const { return m_backColor; }
    virtual void SetBackColor(COLORREF color) { m_backColor = color; }
    virtual int GetUserValue() const { return m_userValue; }
    virtual void SetUserValue(int value) { m_userValue = value; }
    virtual DrawCallback GetDrawCallback() const { return m_drawCallback; }
    virtual void SetDrawCallback(DrawCallback callback) { m_drawCallback = std::move(callback); }
    // Resource id of a PNG picture.
    virtual int GetImageId() const { return m_imageId; }
    virtual void SetImageId(int id) { m_imageId = id; }

    // Draws the picture and then the callback; a missing picture draws nothing but the callback.
    void DrawItem(wxDC& dc, const wxRect& item);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    COLORREF m_backColor = 0xFFFFFF;
    int m_userValue = 0;
    DrawCallback m_drawCallback;
    int m_imageId = 0;
};
