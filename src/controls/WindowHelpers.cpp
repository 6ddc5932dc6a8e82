/*
 * Window helpers that accept a null window: visibility changes are reported through an optional
 * flag, and caption width is measured from the window's text.
 */
#include "controls/WindowHelpers.h"

#include <wx/window.h>

#include "controls/DataExchange.h"
#include "controls/TextMeasure.h"

void SetWindowVisible(wxWindow* window, BOOL show, int* changed)
{
    if (!window)
        return;
    if (show && !window->IsShown())
    {
        window->Show();
        if (changed)
            *changed = 1;
    }
    else if (!show && window->IsShown())
    {
        window->Hide();
        if (changed)
            *changed = 1;
    }
}

int GetCaptionWidth(wxWindow* window)
{
    CSize size;
    GetTextSize(size, GetWindowTextOrEmpty(window), "MS Sans Serif", 8);
    // A caption 40 pixels wide gives 60.
    return size.cx + 20;
}

CString GetWindowTextOrEmpty(wxWindow* window)
{
    return window ? GetControlText(window) : CString();
}
