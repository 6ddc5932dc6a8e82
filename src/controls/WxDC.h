#pragma once
// CWxDC: lets the core's layouts paint their frames on a wx device context, plus the colour and font
// conversions the controls share.

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>

#include "layout/DC.h"

// COLORREF (red in the low byte) to a wx colour and back; the top byte is dropped.
wxColour ToWxColour(COLORREF color);
COLORREF FromWxColour(const wxColour& color);
// The font of a face name, point size and weight; an uninstalled face resolves through fontconfig.
wxFont MakeWxFont(const CFontSpec& font);

class CWxDC : public CDC
{
public:
    explicit CWxDC(wxDC& dc) : m_dc(dc) {}

    void Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) override;
    void FillSolidRect(const CRect& rect, COLORREF color) override;
    void TextOut(int x, int y, const CString& text, const CFontSpec& font, COLORREF color) override;

    wxDC& GetWxDC() const { return m_dc; }

private:
    wxDC& m_dc;
};
