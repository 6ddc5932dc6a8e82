#pragma once
// CLayoutDialogId: places the control with a given id among the children of the window passed to each call.

#include "layout/LayoutControl.h"

class CLayoutDialogId : public CLayoutControl
{
public:
    CLayoutDialogId(int id, int minWidth, int maxWidth, int minHeight, int maxHeight, int kind = kLayoutPlain,
                    double aspectWidth = 1.0, double aspectHeight = 1.0);

    // A control of that id exists in the window and is shown.
    int IsVisible(CWnd* window) override;
    void Place(CWnd* window, int left, int top, int right, int bottom) override;

    int GetId() const { return m_nId; }

private:
    CWnd* FindControl(CWnd* window) const;

    int m_nId;
};
