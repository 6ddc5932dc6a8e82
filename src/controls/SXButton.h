#pragma once
// CSXButton: an owner-drawn push button with an icon or a bitmap beside its caption. Image and caption are
// placed automatically (image at a margin from the left, caption centred in the rest) or at fixed positions,
// where -1 in a coordinate centres it. It can draw the thick frame of a default button and a small coloured
// triangle in its upper-left corner, and greys image and caption while disabled. A click sends a button
// command to the parent.

#include <wx/bitmap.h>
#include <wx/control.h>

#include "platform/String.h"
#include "platform/Types.h"

class CSXButton : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(CSXButton);

public:
    // Item states and drawing actions of DrawItem.
    static constexpr int ODS_SELECTED = 0x0001;
    static constexpr int ODS_DISABLED = 0x0004;
    static constexpr int ODS_FOCUS = 0x0010;
    static constexpr int ODA_DRAWENTIRE = 0x0001;
    static constexpr int ODA_SELECT = 0x0002;
    static constexpr int ODA_FOCUS = 0x0004;

    CSXButton();
    ~CSXButton() override;

    bool Create(wxWindow* parent, int controlId, const CString& caption, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);

    // The registered picture of the resource id, scaled to width × height, becomes the face. FALSE when it
    // cannot be loaded.
    BOOL SetIcon(UINT resourceId, int width, int height);
    BOOL SetBitmap(UINT resourceId, int width, int height);
    // As SetBitmap, with the colour mapped to the button face (and to white in the disabled face).
    BOOL SetMappedBitmap(UINT resourceId, int width, int height, COLORREF color);
    // Loads the normal and the disabled face; map tells whether the colour is mapped.
    BOOL LoadMappedBitmaps(UINT resourceId, int width, int height, COLORREF color, BOOL map);
    // Shows the corner triangle in the colour.
    void SetCornerColor(COLORREF color);
    // Makes the button its dialog's default button with the thick frame; returns the previous frame flag.
    BOOL SetDefault(BOOL isDefault);
    // Each switches automatic placement on and returns the previous value.
    int SetImageMargin(int margin);
    int SetTextGap(int gap);
    // Each switches automatic placement off and returns the previous position.
    wxPoint SetImagePosition(int x, int y);
    wxPoint SetTextPosition(int x, int y);

    BOOL IsAutoPlacement() const { return m_nAuto; }
    BOOL HasImage() const { return m_icon.IsOk() || m_bitmap.IsOk(); }

    // Paints the button into r (client coordinates) for the item state and drawing action.
    void DrawItem(wxDC& dc, const wxRect& r, int state, int action);

    bool AcceptsFocus() const override { return true; }

protected:
    wxSize DoGetBestClientSize() const override;

private:
    void Changed();
    void Click();
    void OnPaint(wxPaintEvent& event);
    void OnLeftDown(wxMouseEvent& event);
    void OnLeftUp(wxMouseEvent& event);
    void OnCaptureLost(wxMouseCaptureLostEvent& event);
    void OnKeyDown(wxKeyEvent& event);

    int m_nAuto = 1;
    int m_imageX = 0;
    int m_imageY = 0;
    int m_textX = 0;
    int m_textY = 0;
    int m_nImageMargin = 4;
    int m_nTextGap = 8;
    wxBitmap m_icon;
    wxBitmap m_bitmap;
    wxBitmap m_disabledBitmap;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
    int m_nCorner = 0;
    COLORREF m_cornerColor = 0;
    int m_nDefaultFrame = 0;
    int m_nLastAction = 0;
    int m_nLastState = 0;
    bool m_pressed = false;
};
