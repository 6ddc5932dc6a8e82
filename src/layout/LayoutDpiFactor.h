#pragma once
// The screen scale factor by which every design size of a control is multiplied.

class CWnd;

// 1.0 at 96 dots per inch; follows the window's screen scale otherwise. A missing window counts as 1.0.
double LayoutDpiFactor(CWnd* window);

// A design size times the window's scale factor, truncated toward zero.
int ScaleDesignSize(CWnd* window, int designSize);
