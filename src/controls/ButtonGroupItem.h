#pragma once
// IButtonGroupItem: what a button of a CButtonGroup answers: its group, its window, and its selected and hot
// (pointer over it) states. The group changes the selected state, the pointer the hot state.

#include "foundation/runtime/Interface.h"
#include "platform/Types.h"

class CButtonGroup;
class wxWindow;

class IButtonGroupItem : public CInterface
{
public:
    // The id under which buttons hand out this interface, drawn once from the process-wide counter.
    static int InterfaceId();

    virtual CButtonGroup* GetGroup() const { return m_pGroup; }
    virtual void SetGroup(CButtonGroup* group) { m_pGroup = group; }
    virtual wxWindow* GetWindow() = 0;
    virtual int IsSelected() const { return m_nSelected; }
    virtual void SetSelected(int selected) { m_nSelected = selected; }
    virtual int IsHot() const { return m_nHot; }
    virtual void SetHot(int hot) { m_nHot = hot; }

    // The pointer moved to (x, y) in the window's client coordinates: entering makes the item hot and
    // captures the mouse, leaving releases both; either repaints the window at once.
    void TrackHover(int x, int y);
    // Repaints the item's window at once, background included.
    void RedrawNow();

private:
    CButtonGroup* m_pGroup = nullptr;
    int m_nSelected = 0;
    int m_nHot = 0;
};

// Draws the interface id at start-up (also drawn on first use).
void InitButtonGroupItemInterfaceId();
