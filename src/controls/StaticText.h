#pragma once
// CStaticText: a label drawn by itself: its background colour, then its text in the chosen face and point
// size, placed on the middle of the control by the text alignment (centred by default).

#include <wx/control.h>

#include "layout/DC.h"
#include "platform/String.h"

class CStaticText : public wxControl
{
    wxDECLARE_DYNAMIC_CLASS(CStaticText);

public:
    CStaticText();

    // Creates the label with an empty rectangle; the layout places it.
    BOOL Create(const CString& text, wxWindow* parent, int controlId);

    virtual COLORREF GetBackColor() const { return m_backColor; }
    virtual void SetBackColor(COLORREF color) { m_backColor = color; }
    virtual CString GetFaceName() const { return m_faceName; }
    virtual void SetFaceName(const CString& face) { m_faceName = face; }
    virtual int GetPointSize() const { return m_pointSize; }
    virtual void SetPointSize(int points) { m_pointSize = points; }
    virtual int GetTextAlign() const { return m_textAlign; }
    virtual void SetTextAlign(int align) { m_textAlign = align; }
    virtual COLORREF GetTextColor() const { return m_textColor; }
    virtual void SetTextColor(COLORREF color) { m_textColor = color; }

    void DrawItem(wxDC& dc, const wxRect& item);

    bool AcceptsFocus() const override { return false; }

private:
    void OnPaint(wxPaintEvent& event);

    COLORREF m_backColor = 0xFFFFFF;
    CString m_faceName = "Arial";
    int m_pointSize = 10;
    int m_textAlign = TA_CENTER;
    COLORREF m_textColor = 0;
};
