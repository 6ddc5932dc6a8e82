#pragma once
// CLayoutControl: the base of the items that place one control. Sizes are design pixels at 96 dots per
// inch, multiplied by LayoutDpiFactor when a layout asks for them.
//
// The kind ties one side to the other: kind 1 makes the height follow the width, kind 2 the width follow
// the height, both in the aspect ratio given. Such an item rewrites its assigned size when it is placed,
// adding its margins (8 below for kind 1, 8 to the left for kind 2), and its layout advances by that.

#include "layout/DistanceDefinition.h"
#include "layout/LayoutItem.h"

enum ELayoutKind
{
    kLayoutPlain = 0,
    kLayoutHeightFollowsWidth = 1,
    kLayoutWidthFollowsHeight = 2
};

class CLayoutControl : public CLayoutItem
{
public:
    CLayoutControl(int minWidth, int maxWidth, int minHeight, int maxHeight, int kind = kLayoutPlain,
                   double aspectWidth = 1.0, double aspectHeight = 1.0);

    virtual int GetKind() const { return m_nKind; }
    virtual void SetKind(int kind) { m_nKind = kind; }
    virtual double GetAspectHeight() const { return m_dAspectHeight; }
    virtual void SetAspectHeight(double value) { m_dAspectHeight = value; }
    virtual double GetAspectWidth() const { return m_dAspectWidth; }
    virtual void SetAspectWidth(double value) { m_dAspectWidth = value; }

    CDistanceDefinition* GetMargins() override { return &m_margins; }
    int GetMaxHeight(CWnd* window) override;
    int GetMaxWidth(CWnd* window) override;
    int GetMinHeight(CWnd* window) override;
    int GetMinWidth(CWnd* window) override;

    // Applies the kind rule to a rectangle about to be given to the control and rewrites the assigned
    // height (kind 1) or width (kind 2) from it.
    void ApplyKind(CRect& rect);

protected:
    // Cuts the rectangle to the item's maxima and applies the kind rule; the minima are the layout's business.
    CRect FitRect(CWnd* window, int left, int top, int right, int bottom);

private:
    int m_nKind;
    double m_dAspectHeight;
    double m_dAspectWidth;
    CDistanceDefinition m_margins;
    int m_nMaxHeight;
    int m_nMaxWidth;
    int m_nMinHeight;
    int m_nMinWidth;
};
