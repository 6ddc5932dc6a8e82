#pragma once
// CWxDC: lets the core's layouts paint their frames on a wx device context, plus the colour and font
// conversions the controls share.

#include <wx/colour.h>
#include <wx/dc.h>
#include <wx/font.h>
#include <wx/image.h>

#include "layout/DC.h"

// COLORREF (red in the low byte) to a wx colour and back; the top byte is dropped.
wxColour ToWxColour(COLORREF color);
COLORREF FromWxColour(const wxColour& color);
// The font of a face name, point size and weight; an uninstalled face resolves through fontconfig.
wxFont MakeWxFont(const CFontSpec& font);

// A report font on a wx context: a non-zero height is taken as pixels of the context, else the point size counts.
wxFont MakeWxReportFont(const CFontSpec& font);

class CWxDC : public CDC
{
public:
    // What a page context reports instead of the wx context's own size and resolution, for a context whose
    // logical units are scaled to the page (print preview, PDF).
    struct PageMetrics
    {
        CSize pageSize;
        int pixelsPerInch = 0;
    };

    // A printing context reports itself as printing; the report sizes its fonts by that.
    explicit CWxDC(wxDC& dc, bool printing = false) : m_dc(dc), m_printing(printing) {}
    CWxDC(wxDC& dc, bool printing, const PageMetrics& page) : m_dc(dc), m_printing(printing), m_page(page) {}

    void Rectangle(const CRect& rect, COLORREF pen, COLORREF brush) override;
    void FillSolidRect(const CRect& rect, COLORREF color) override;
    void TextOut(int x, int y, const CString& text, const CFontSpec& font, COLORREF color) override;

    bool IsPrinting() const override { return m_printing; }
    int GetLogPixelsX() const override;
    int GetLogPixelsY() const override;
    CSize GetPageSize() const override;
    CSize GetTextExtent(const CString& text) const override;
    void DrawText(int x, int y, const CString& text) override;
    void DrawLine(int x1, int y1, int x2, int y2) override;
    void DrawFilledRect(const CRect& rect) override;
    // Pictures are read with wxImage; the last one read is kept, since a page asks for its size and then draws it.
    CSize GetImageSize(const CString& path) override;
    void DrawImage(const CString& path, const CRect& target) override;

    wxDC& GetWxDC() const { return m_dc; }

private:
    // Puts the selected font into the wx context when it changed since the last call.
    void ApplyFont() const;

    // The picture of the file, read once; an invalid image when it cannot be read.
    const wxImage& LoadImage(const CString& path);

    wxDC& m_dc;
    bool m_printing = false;
    PageMetrics m_page;
    CString m_imagePath;
    wxImage m_image;
    bool m_imageLoaded = false;
    mutable CFontSpec m_appliedFont;
    mutable bool m_fontApplied = false;
};
