#pragma once
// CLayoutSpace: a fixed, unscaled gap. It is square: its size serves as width and height alike.

#include "layout/DistanceDefinition.h"
#include "layout/LayoutItem.h"

class CLayoutSpace : public CLayoutItem
{
public:
    explicit CLayoutSpace(int size) : m_nSize(size) {}

    int IsVisible(CWnd*) override { return TRUE; }
    // A space shows nothing.
    int HasVisible(CWnd*) override { return FALSE; }
    CDistanceDefinition* GetMargins() override { return &m_margins; }
    int GetMaxHeight(CWnd*) override { return m_nSize; }
    int GetMaxWidth(CWnd*) override { return m_nSize; }
    int GetMinHeight(CWnd*) override { return m_nSize; }
    int GetMinWidth(CWnd*) override { return m_nSize; }
    void Place(CWnd*, int, int, int, int) override {}

    int GetSize() const { return m_nSize; }

private:
    CDistanceDefinition m_margins;
    int m_nSize;
};
