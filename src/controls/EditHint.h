#pragma once
// The white strip with grey text that a focused edit field shows just above its text line: a validation
// message or, for dates, the weekday and distance. It is a sibling of the field on the same parent, so it may
// stand over the field's label without the field drawing outside itself.

#include <wx/window.h>

#include "platform/String.h"

class CEditHint : public wxWindow
{
public:
    explicit CEditHint(wxWindow* parent);

    // Places the strip right above the field's text line, at the field's width and one line of its font
    // high, and shows the text.
    void ShowAbove(wxWindow* field, const CString& text);
    CString GetText() const { return m_text; }

private:
    void OnPaint(wxPaintEvent& event);

    CString m_text;
};
