#pragma once
// Small window helpers of the entry forms: showing and hiding controls with a note of whether anything
// changed, the width a button needs for its caption, and a window's text.

#include "platform/String.h"

class wxWindow;

// Shows or hides the window when its own visibility differs and then sets *changed to 1; otherwise leaves
// *changed alone. Callers reset their flag, call this for several controls and lay out again only when it
// became 1.
void SetWindowVisible(wxWindow* window, BOOL show, int* changed);
// The caption measured in "MS Sans Serif" at 8 points, plus 20 pixels.
int GetCaptionWidth(wxWindow* window);
// The window's text, or an empty text for a null window.
CString GetWindowTextOrEmpty(wxWindow* window);
