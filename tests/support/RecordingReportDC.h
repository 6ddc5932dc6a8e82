#pragma once
// A device context with fixed metrics that records what is drawn on it, so report layouts, page breaks and page
// frames can be checked without a display. Every character is charWidth units wide; a line is as high as the
// selected font's height (its absolute value) or lineHeight when the font has none. With the default 72 pixels per
// inch on a screen context a font of n points is n units high.

#include <vector>

#include "layout/DC.h"

namespace qvtest
{
class RecordingReportDC : public CDC
{
public:
    struct Call
    {
        enum Kind
        {
            Text,
            Line,
            FilledRect
        } kind;
        int x1 = 0;
        int y1 = 0;
        int x2 = 0;
        int y2 = 0;
        CString text;
        CFontSpec font;
        CPenSpec pen;
        COLORREF color = 0;
        int align = TA_LEFT;
    };

    void Rectangle(const CRect&, COLORREF, COLORREF) override {}
    void FillSolidRect(const CRect&, COLORREF) override {}
    void TextOut(int, int, const CString&, const CFontSpec&, COLORREF) override {}

    bool HasAttributeContext() const override { return attributeContext; }
    bool IsPrinting() const override { return printing; }
    int GetMapMode() const override { return mapMode; }
    int GetLogPixelsX() const override { return pixelsPerInch; }
    int GetLogPixelsY() const override { return pixelsPerInch; }
    CSize GetPageSize() const override { return pageSize; }

    CSize GetTextExtent(const CString& text) const override
    {
        const int height = GetCurrentFont().height;
        return {charWidth * CharCount(text), height == 0 ? lineHeight : (height < 0 ? -height : height)};
    }
    void DrawText(int x, int y, const CString& text) override
    {
        calls.push_back(
            {Call::Text, x, y, x, y, text, GetCurrentFont(), GetCurrentPen(), GetTextColor(), GetTextAlign()});
    }
    void DrawLine(int x1, int y1, int x2, int y2) override
    {
        calls.push_back({Call::Line, x1, y1, x2, y2, {}, GetCurrentFont(), GetCurrentPen(), 0, GetTextAlign()});
    }
    void DrawFilledRect(const CRect& rect) override
    {
        calls.push_back({Call::FilledRect,
                         rect.left,
                         rect.top,
                         rect.right,
                         rect.bottom,
                         {},
                         GetCurrentFont(),
                         GetCurrentPen(),
                         GetCurrentBrush(),
                         GetTextAlign()});
    }

    // The texts drawn, in order.
    std::vector<CString> Texts() const
    {
        std::vector<CString> texts;
        for (const Call& call : calls)
        {
            if (call.kind == Call::Text)
                texts.push_back(call.text);
        }
        return texts;
    }

    bool attributeContext = true;
    bool printing = false;
    int mapMode = MM_TEXT;
    int pixelsPerInch = 72;
    CSize pageSize{1000, 1000};
    int charWidth = 10;
    int lineHeight = 20;
    std::vector<Call> calls;
};
}  // namespace qvtest
