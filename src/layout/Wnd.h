#pragma once
// CWnd: what the layout engine needs of a window, so that layouts place controls without knowing the GUI
// toolkit. The GUI wraps its real windows in adapters (src/controls/WxWnd.h); tests use scripted fakes.
// An adapter may outlive its window: it then answers a null handle and counts as gone.

#include "platform/Types.h"

// Scroll bar selectors of CWnd::GetScrollPos.
constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;

class CWnd
{
public:
    virtual ~CWnd() = default;

    // Identity of the underlying window; null once the window is gone. Two adapters of one window answer
    // the same handle.
    virtual const void* GetSafeHandle() const = 0;
    // Shown, and so is every parent below the top-level window.
    virtual BOOL IsWindowVisible() const = 0;
    // Position and size in the parent's client coordinates.
    virtual void MoveWindow(int x, int y, int width, int height, BOOL repaint) = 0;
    // A combo box is given the height of the closed box plus its open list; the toolkit decides how much
    // of it the closed box takes.
    virtual void MoveComboBox(int x, int y, int width, int dropDownHeight)
    {
        MoveWindow(x, y, width, dropDownHeight, FALSE);
    }
    // The direct child with that control id, or null. The adapter stays valid while this one lives.
    virtual CWnd* GetDlgItem(int id) = 0;
    // Scroll position in pixels along SB_HORZ or SB_VERT; 0 for a window that does not scroll.
    virtual int GetScrollPos(int bar) const = 0;
    // Screen scale of design sizes: 1.0 at 96 dots per inch.
    virtual double GetDpiScale() const = 0;

    bool Exists() const { return GetSafeHandle() != nullptr; }
};
