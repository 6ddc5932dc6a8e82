/*
 * Paints a PNG resource scaled to the control's width. OnPaint clears a buffered DC in the
 * parent's background colour and passes the client rectangle to DrawItem, which draws the picture
 * and then runs the draw callback over it.
 */
#include "controls/StaticBitmap.h"

#include <wx/dcbuffer.h>

#include "controls/ControlIds.h"
#include "controls/ResourceBitmaps.h"

wxIMPLEMENT_DYNAMIC_CLASS(CStaticBitmap, wxControl);

CRect LoadPngResource(CRect& rect, wxImage& picture, int resourceId)
{
    wxBitmap bitmap = LoadResourceBitmap(static_cast<UINT>(resourceId));
    // A failed load leaves an empty image, and the rectangle then becomes 0 × 0.
    picture = bitmap.IsOk() ? bitmap.ConvertToImage() : wxImage();
    rect = picture.IsOk() ? CRect(0, 0, picture.GetWidth(), picture.GetHeight()) : CRect();
    return rect;
}

CStaticBitmap::CStaticBitmap()
{
    Bind(wxEVT_PAINT, &CStaticBitmap::OnPaint, this);
}

BOOL CStaticBitmap::Create(int imageId, COLORREF backColor, wxWindow* parent, int controlId)
{
    if (!wxControl::Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxSize(0, 0), wxBORDER_NONE,
                           wxDefaultValidator, ControlIdName(controlId)))
        return FALSE;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetImageId(imageId);
    SetBackColor(backColor);
    return TRUE;
}

void CStaticBitmap::DrawItem(wxDC& dc, const wxRect& item)
{
    wxImage picture;
    CRect size;
    // The picture is looked up and decoded again on every paint; nothing is cached between draws.
    LoadPngResource(size, picture, m_imageId);
    // A picture without width has no aspect ratio: nothing to draw.
    if (size.Width() > 0 && size.Height() > 0 && item.width > 0)
    {
        // The height follows the picture's aspect ratio, and the item's height is ignored.
        // Example: a 200 × 100 picture in a 300-wide item gives 300 × 0.5 = 150 rows.
        const int height = static_cast<int>(item.width * (static_cast<double>(size.Height()) / size.Width()));
        if (height > 0)
            dc.DrawBitmap(wxBitmap(picture.Scale(item.width, height, wxIMAGE_QUALITY_HIGH)), item.x, item.y, true);
    }
    if (m_drawCallback)
        m_drawCallback(dc, item);
}

void CStaticBitmap::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // The parent's colour is used, so the control blends in; m_backColor is not consulted.
    dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : GetBackgroundColour()));
    dc.Clear();
    DrawItem(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}
