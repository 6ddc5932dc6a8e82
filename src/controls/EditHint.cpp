/*
 * A borderless strip that draws one line of grey text on white, placed just above a field's top
 * edge. It starts out hidden, and each ShowAbove call sets its font, size and text anew.
 */
#include "controls/EditHint.h"

#include <wx/dcclient.h>

#include "controls/WxConvert.h"
#include "controls/WxDC.h"

namespace
{
constexpr COLORREF kHintTextColor = 0x808080;
}  // namespace

CEditHint::CEditHint(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(1, 1), wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE)
{
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Hide();
    Bind(wxEVT_PAINT, &CEditHint::OnPaint, this);
}

void CEditHint::ShowAbove(wxWindow* field, const CString& text)
{
    SetFont(field->GetFont());
    int lineHeight = 0;
    // The height of "Q" sets the strip's size. For example, with a line height of 16 the strip is
    // 18 high and its top sits 20 above the field.
    GetTextExtent("Q", nullptr, &lineHeight);
    wxPoint fieldTop = field->GetPosition();
    // One line of the field's font, ending two pixels above the field's top.
    SetSize(fieldTop.x, fieldTop.y - (lineHeight + 4), field->GetSize().GetWidth(), lineHeight + 2);
    m_text = text;
    Show();
    // Raised so it stays in front of the field's label.
    Raise();
    Refresh();
}

void CEditHint::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(GetFont());
    dc.SetTextForeground(ToWxColour(kHintTextColor));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.DrawText(WxFromCString(m_text), 1, 0);
}
