/*
 * Implements an owner-drawn push button on wxControl. DrawItem paints the native button face, then
 * an optional triangle in the top-left corner, an image (an icon, or a pair of normal and disabled
 * bitmaps from the resource registry) and the caption with its underlined mnemonic letter. The
 * mouse and key handlers keep a pressed flag under mouse capture and fire wxEVT_BUTTON through
 * Click. Layout is automatic, from margin and gap, until SetImagePosition or SetTextPosition
 * switches to fixed positions; SetImageMargin and SetTextGap switch back. Every setter ends in
 * Changed, which repaints.
 */
#include "controls/SXButton.h"

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include "controls/ControlIds.h"
#include "controls/ResourceBitmaps.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSXButton, wxControl);

namespace
{
// The caption without its "&" marks, and the index of the letter to underline (-1 for none); "&&" is a
// literal "&".
wxString StripMnemonic(const wxString& caption, int& accel)
{
    accel = -1;
    wxString text;
    for (size_t i = 0; i < caption.length(); ++i)
    {
        if (caption[i] == '&' && i + 1 < caption.length())
        {
            ++i;
            if (caption[i] != '&' && accel < 0)
                accel = static_cast<int>(text.length());
        }
        text += caption[i];
    }
    return text;
}

// The colour is replaced before rescaling, so exactly matching pixels are swapped before smoothing
// blends them. A missing resource or a size of 0 or less gives an invalid bitmap.
wxBitmap ScaledResource(UINT resourceId, int width, int height, const wxColour* from, const wxColour* to)
{
    const wxBitmap source = LoadResourceBitmap(resourceId);
    if (!source.IsOk() || width <= 0 || height <= 0)
        return wxBitmap();
    wxImage image = source.ConvertToImage();
    if (from && to)
        image.Replace(from->Red(), from->Green(), from->Blue(), to->Red(), to->Green(), to->Blue());
    if (image.GetWidth() != width || image.GetHeight() != height)
        image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    return wxBitmap(image);
}

// -1 centres: half the free extent, rounded towards minus infinity.
int CentreOffset(int value, int client, int extent)
{
    // Example: client 75 and extent 16 give 59 >> 1 = 29; any value other than -1 passes through
    // unchanged.
    return value == -1 ? (client - extent) >> 1 : value;
}
}  // namespace

CSXButton::CSXButton()
{
    Bind(wxEVT_PAINT, &CSXButton::OnPaint, this);
    Bind(wxEVT_LEFT_DOWN, &CSXButton::OnLeftDown, this);
    // A double-click counts as a press, so two quick clicks give two button events.
    Bind(wxEVT_LEFT_DCLICK, &CSXButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CSXButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CSXButton::OnCaptureLost, this);
    Bind(wxEVT_KEY_DOWN, &CSXButton::OnKeyDown, this);
    // Focus changes repaint so that the focus rectangle appears or disappears, and Skip keeps the
    // default focus handling.
    Bind(wxEVT_SET_FOCUS,
         [this](wxFocusEvent& e)
         {
             Refresh();
             e.Skip();
         });
    Bind(wxEVT_KILL_FOCUS,
         [this](wxFocusEvent& e)
         {
             Refresh();
             e.Skip();
         });
}

CSXButton::~CSXButton()
{
    if (HasCapture())
        ReleaseMouse();
}

bool CSXButton::Create(wxWindow* parent, int controlId, const CString& caption, const wxPoint& pos, const wxSize& size)
{
    // No border, because DrawItem paints the whole frame itself; wxBG_STYLE_PAINT is required by
    // the wxAutoBufferedPaintDC in OnPaint.
    if (!wxControl::Create(parent, WxIdFromControlId(controlId), pos, size, wxBORDER_NONE, wxDefaultValidator,
                           ControlIdName(controlId)))
        return false;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetFont(MakeWxFont(CFontSpec{"MS Sans Serif", 8, 400}));
    SetLabel(WxFromCString(caption));
    return true;
}

// Example: with no image, margin and gap at 0, and a caption 40×13, the best size is 48 × max(23,
// 21, 8) = 48×23.
wxSize CSXButton::DoGetBestClientSize() const
{
    wxClientDC dc(const_cast<CSXButton*>(this));
    dc.SetFont(GetFont());
    int accel = -1;
    const wxSize text = dc.GetTextExtent(StripMnemonic(GetLabel(), accel));
    return wxSize(m_nImageMargin + m_nImageWidth + m_nTextGap + text.GetWidth() + 8,
                  std::max({23, text.GetHeight() + 8, m_nImageHeight + 8}));
}

void CSXButton::Changed()
{
    Refresh(true);
}

// On failure the previous image stays. Success clears both bitmaps, so the icon is the only image.
BOOL CSXButton::SetIcon(UINT resourceId, int width, int height)
{
    wxBitmap icon = ScaledResource(resourceId, width, height, nullptr, nullptr);
    if (!icon.IsOk())
        return FALSE;
    m_icon = icon;
    m_bitmap = wxBitmap();
    m_disabledBitmap = wxBitmap();
    m_nImageWidth = width;
    m_nImageHeight = height;
    Changed();
    return TRUE;
}

BOOL CSXButton::SetBitmap(UINT resourceId, int width, int height)
{
    return LoadMappedBitmaps(resourceId, width, height, 0, FALSE);
}

BOOL CSXButton::SetMappedBitmap(UINT resourceId, int width, int height, COLORREF color)
{
    return LoadMappedBitmaps(resourceId, width, height, color, TRUE);
}

// Both bitmaps must load, otherwise nothing changes. With map set, the key colour becomes the
// button face in the normal bitmap and white in the disabled one; without it no colour is
// replaced.
BOOL CSXButton::LoadMappedBitmaps(UINT resourceId, int width, int height, COLORREF color, BOOL map)
{
    const wxColour from = ToWxColour(color);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    const wxColour white = *wxWHITE;
    wxBitmap normal = ScaledResource(resourceId, width, height, map ? &from : nullptr, &face);
    wxBitmap disabled = ScaledResource(resourceId, width, height, map ? &from : nullptr, &white);
    if (!normal.IsOk() || !disabled.IsOk())
        return FALSE;
    m_bitmap = normal;
    m_disabledBitmap = disabled;
    m_nImageWidth = width;
    m_nImageHeight = height;
    m_icon = wxBitmap();
    Changed();
    return TRUE;
}

void CSXButton::SetCornerColor(COLORREF color)
{
    m_nCorner = 1;
    m_cornerColor = color;
    Changed();
}

BOOL CSXButton::SetDefault(BOOL isDefault)
{
    const BOOL previous = m_nDefaultFrame;
    // Registering the button as its top-level window's default item lets that window treat it as
    // the default button; clearing only removes the button when it is the current default.
    if (auto* top = wxDynamicCast(wxGetTopLevelParent(this), wxTopLevelWindow))
    {
        if (isDefault)
            top->SetDefaultItem(this);
        else if (top->GetDefaultItem() == this)
            top->SetDefaultItem(nullptr);
    }
    m_nDefaultFrame = isDefault ? 1 : 0;
    Changed();
    return previous;
}

int CSXButton::SetImageMargin(int margin)
{
    const int previous = m_nImageMargin;
    m_nImageMargin = margin;
    m_nAuto = 1;
    Changed();
    return previous;
}

int CSXButton::SetTextGap(int gap)
{
    const int previous = m_nTextGap;
    m_nTextGap = gap;
    m_nAuto = 1;
    Changed();
    return previous;
}

wxPoint CSXButton::SetImagePosition(int x, int y)
{
    const wxPoint previous(m_imageX, m_imageY);
    m_imageX = x;
    m_imageY = y;
    m_nAuto = 0;
    Changed();
    return previous;
}

wxPoint CSXButton::SetTextPosition(int x, int y)
{
    const wxPoint previous(m_textX, m_textY);
    m_textX = x;
    m_textY = y;
    m_nAuto = 0;
    Changed();
    return previous;
}

// The state holds ODS flags and the action an ODA code. A default button keeps a one-pixel black
// frame outside r. A focus-only action skips the background and face and redraws the content over
// them.
void CSXButton::DrawItem(wxDC& dc, const wxRect& item, int state, int action)
{
    const bool pressed = (state & ODS_SELECTED) != 0;
    const bool disabled = (state & ODS_DISABLED) != 0;
    // A pressed button shifts its content one pixel right and down.
    const int offset = pressed ? 1 : 0;
    const wxSize client = GetClientSize();
    wxRect r = item;
    if (m_nDefaultFrame)
        r.Deflate(1);

    if (action != ODA_FOCUS)
    {
        dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
        dc.Clear();
        if (m_nDefaultFrame)
        {
            dc.SetPen(*wxBLACK_PEN);
            dc.SetBrush(*wxTRANSPARENT_BRUSH);
            dc.DrawRectangle(item);
        }
        wxRendererNative::Get().DrawPushButton(this, dc, r, pressed ? int(wxCONTROL_PRESSED) : 0);
    }

    if (m_nCorner)
    {
        // Line k covers the pixels x0 to x0 + 7 - k; filled one-pixel rows hit them exactly, where a
        // smoothed line would blur its ends.
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(ToWxColour(m_cornerColor)));
        const int x0 = r.x + 1 + offset;
        const int y0 = r.y + 1 + offset;
        // Row k is 8 − k pixels wide, so the rows form a right triangle of 36 pixels in the
        // top-left corner.
        for (int k = 0; k < 8; ++k)
            dc.DrawRectangle(x0, y0 + k, 8 - k, 1);
    }

    int accel = -1;
    const wxString text = StripMnemonic(GetLabel(), accel);
    const bool hasImage = HasImage();
    if (hasImage)
    {
        // In auto mode the image sits at the margin when there is text, and is centred when there
        // is none; vertically it is always centred.
        int x = m_nAuto ? (text.empty() ? -1 : m_nImageMargin + r.x) : m_imageX;
        int y = m_nAuto ? -1 : m_imageY;
        x = CentreOffset(x, client.GetWidth(), m_nImageWidth);
        y = CentreOffset(y, client.GetHeight(), m_nImageHeight);
        // An icon wins over the bitmaps; a disabled button also greys whichever image it draws.
        wxBitmap face = m_icon.IsOk() ? m_icon : (disabled ? m_disabledBitmap : m_bitmap);
        if (disabled)
            face = face.ConvertToDisabled();
        dc.DrawBitmap(face, x + offset, y + offset, true);
    }

    if (!text.empty())
    {
        dc.SetFont(GetFont());
        const wxSize extent = dc.GetTextExtent(text);
        int x = m_textX;
        int y = m_textY;
        if (m_nAuto && hasImage)
        {
            // The text is centred in the space to the right of the margin, image and gap. Example:
            // client 100, text 40, gap 4, image 16, margin 4 gives a free space of 36, so x = 4 +
            // 18 + 16 + 4 = 42.
            x = m_nTextGap +
                std::max(0, client.GetWidth() - extent.GetWidth() - m_nTextGap - m_nImageWidth - m_nImageMargin) / 2 +
                m_nImageWidth + m_nImageMargin;
            y = -1;
        }
        else if (m_nAuto)
            x = y = -1;
        x = CentreOffset(x, client.GetWidth(), extent.GetWidth());
        y = CentreOffset(y, client.GetHeight(), extent.GetHeight());
        // Automatic layout lifts the centred text by one pixel.
        if (m_nAuto)
            --y;
        dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
        dc.SetTextForeground(wxSystemSettings::GetColour(disabled ? wxSYS_COLOUR_GRAYTEXT : wxSYS_COLOUR_BTNTEXT));
        // DrawLabel underlines the letter at index accel, or none when accel is −1.
        dc.DrawLabel(text, wxRect(x + offset, y + offset, extent.GetWidth(), extent.GetHeight()),
                     wxALIGN_LEFT | wxALIGN_TOP, accel);
    }

    // The focus rectangle is drawn when the button is enabled and focused and either the focus
    // flag changed since the last draw or the whole button was drawn. Inset example: 75×23 gives
    // side 23 and inset 3; a 10-pixel side gives 10/4 = 2.
    const bool focusChanged = ((state ^ m_nLastState) & ODS_FOCUS) != 0;
    if (!disabled && (state & ODS_FOCUS) && (focusChanged || action != ODA_FOCUS))
    {
        const int side = std::min(r.width, r.height);
        const int inset = side >= 16 ? 3 : side / 4;
        wxRendererNative::Get().DrawFocusRect(this, dc, r.Deflate(inset));
    }
    m_nLastAction = action;
    m_nLastState = state;
}

void CSXButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    int state = 0;
    // The pressed look needs the capture as well, so a press whose capture was lost draws as
    // released.
    if (m_pressed && HasCapture())
        state |= ODS_SELECTED;
    if (!IsEnabled())
        state |= ODS_DISABLED;
    if (HasFocus())
        state |= ODS_FOCUS;
    DrawItem(dc, wxRect(wxPoint(0, 0), GetClientSize()), state, ODA_DRAWENTIRE);
}

// The event is processed at once; as a command event it goes on to the parents when the button
// does not handle it.
void CSXButton::Click()
{
    wxCommandEvent event(wxEVT_BUTTON, GetId());
    event.SetEventObject(this);
    ProcessWindowEvent(event);
}

void CSXButton::OnLeftDown(wxMouseEvent&)
{
    m_pressed = true;
    SetFocus();
    // Capturing the mouse lets the release be seen even when it happens outside the button.
    if (!HasCapture())
        CaptureMouse();
    Refresh();
}

void CSXButton::OnLeftUp(wxMouseEvent& event)
{
    if (HasCapture())
        ReleaseMouse();
    // A click needs a press on this button and a release inside it; dragging out and releasing
    // there fires nothing.
    const bool click = m_pressed && wxRect(GetClientSize()).Contains(event.GetPosition());
    m_pressed = false;
    Refresh();
    if (click)
        Click();
}

// Losing the capture clears the press, so the later release does not click.
void CSXButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    m_pressed = false;
    Refresh();
}

void CSXButton::OnKeyDown(wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    // Space or Enter without modifiers clicks on key down; other keys are skipped so that
    // navigation still works.
    if ((key == WXK_SPACE || key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && !event.HasAnyModifiers())
        Click();
    else
        event.Skip();
}
