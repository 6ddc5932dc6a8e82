#pragma once
// CLinkButton: a group button that shows its caption centred, bold and larger while selected.

#include "controls/GroupButton.h"

class CLinkButton : public CGroupButton
{
public:
    void DrawItem(wxDC& dc, const wxRect& item) override;

    void DrawCentredText(wxDC& dc, const wxRect& rect, const CString& text, int points, COLORREF color);
    void DrawCentredBoldText(wxDC& dc, const wxRect& rect, const CString& text, int points, COLORREF color);
    void DrawCentredUnderlinedText(wxDC& dc, const wxRect& rect, const CString& text, int points, COLORREF color);

private:
    void DrawCentred(wxDC& dc, const wxRect& rect, const CString& text, const wxFont& font, COLORREF color);
};
