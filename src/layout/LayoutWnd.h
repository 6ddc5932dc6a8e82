#pragma once
// CLayoutWnd: places one control given by its window. The item never owns the control; it may own the
// adapter that stands for the control (the GUI hands one over), which then lives as long as the item.

#include <memory>

#include "layout/LayoutControl.h"

class CLayoutWnd : public CLayoutControl
{
public:
    CLayoutWnd(CWnd* control, int minWidth, int maxWidth, int minHeight, int maxHeight, int kind = kLayoutPlain,
               double aspectWidth = 1.0, double aspectHeight = 1.0);
    // Takes the adapter over; the control behind it stays its owner's.
    CLayoutWnd(std::unique_ptr<CWnd> control, int minWidth, int maxWidth, int minHeight, int maxHeight,
               int kind = kLayoutPlain, double aspectWidth = 1.0, double aspectHeight = 1.0);
    ~CLayoutWnd() override;

    int IsWindow(CWnd* window) const override;
    // The control exists and is shown.
    int IsVisible(CWnd* window) override;
    void Place(CWnd* window, int left, int top, int right, int bottom) override;

    CWnd* GetControl() const { return m_pControl; }

private:
    std::unique_ptr<CWnd> m_ownedControl;
    CWnd* m_pControl;
};
