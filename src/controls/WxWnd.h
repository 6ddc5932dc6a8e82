#pragma once
// CWxWnd: makes a wx window placeable by the layout engine. The adapter only watches the window (a weak
// reference): once the window is destroyed the adapter answers a null handle and the layouts pass it by.
//
// Control ids: GetDlgItem finds a direct child by the wx id its form id maps to (controls/ControlIds.h), or
// by the window name holding the form id as decimal text ("5003").

#include <memory>
#include <vector>

#include <wx/weakref.h>
#include <wx/window.h>

#include "layout/Wnd.h"

class CWxWnd : public CWnd
{
public:
    explicit CWxWnd(wxWindow* window);
    ~CWxWnd() override;
    CWxWnd(const CWxWnd&) = delete;
    CWxWnd& operator=(const CWxWnd&) = delete;

    // The watched window, or null once it is gone.
    wxWindow* GetWxWindow() const { return m_window.get(); }

    const void* GetSafeHandle() const override { return m_window.get(); }
    BOOL IsWindowVisible() const override;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint) override;
    // A wx combo box draws its list itself: the closed box keeps its own best height.
    void MoveComboBox(int x, int y, int width, int dropDownHeight) override;
    CWnd* GetDlgItem(int id) override;
    int GetScrollPos(int bar) const override;
    double GetDpiScale() const override;

    // The direct child of the window that carries the program's control id, or null.
    static wxWindow* FindChildById(wxWindow* parent, int id);

private:
    wxWeakRef<wxWindow> m_window;
    std::vector<std::unique_ptr<CWxWnd>> m_children;
};
