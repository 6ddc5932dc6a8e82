#pragma once
// CLeftButton: a group button with a PNG icon centred 24 pixels from its left edge and its caption from
// x = 60, vertically centred, in the colours of its state.

#include "controls/GroupButton.h"

class CLeftButton : public CGroupButton
{
public:
    void DrawItem(wxDC& dc, const wxRect& item) override;
    // Resource id of a PNG picture; 0 draws no icon.
    virtual int GetImageId() const { return m_nImageId; }
    virtual void SetImageId(int id) { m_nImageId = id; }

private:
    int m_nImageId = 0;
};
