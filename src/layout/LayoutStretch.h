#pragma once
// CLayoutStretch: takes what is left over along its layout's main axis. It is always settled, so the
// distribution passes over it, and shows nothing.

#include "layout/DistanceDefinition.h"
#include "layout/LayoutItem.h"

class CLayoutStretch : public CLayoutItem
{
public:
    int IsSettled() const override { return TRUE; }
    int IsStretch() const override { return TRUE; }
    int IsVisible(CWnd*) override { return TRUE; }
    int HasVisible(CWnd*) override { return FALSE; }
    CDistanceDefinition* GetMargins() override { return &m_margins; }
    int GetMaxHeight(CWnd*) override { return kLayoutUnbounded; }
    int GetMaxWidth(CWnd*) override { return kLayoutUnbounded; }
    int GetMinHeight(CWnd*) override { return 0; }
    int GetMinWidth(CWnd*) override { return 0; }
    void Place(CWnd*, int, int, int, int) override {}

private:
    CDistanceDefinition m_margins;
};
