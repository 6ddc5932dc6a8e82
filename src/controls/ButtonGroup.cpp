/*
 * Keeps a list of button items it does not own, tells each item its group when it is added, and on
 * Select sets the chosen item and clears the rest.
 */
#include "controls/ButtonGroup.h"

#include "controls/ButtonGroupItem.h"

CButtonGroup::~CButtonGroup()
{
    m_items.clear();
}

void CButtonGroup::Add(IButtonGroupItem* item)
{
    m_items.push_back(item);
    item->SetGroup(this);
}

int CButtonGroup::Select(IButtonGroupItem* item)
{
    for (IButtonGroupItem* member : m_items)
    {
        const bool wanted = member == item;
        // Items already in the wanted state are skipped, so only the changed ones repaint.
        if (wanted == (member->IsSelected() != 0))
            continue;
        member->SetSelected(wanted ? 1 : 0);
        member->RedrawNow();
    }
    return GetCount();
}

IButtonGroupItem* CButtonGroup::GetItem(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<size_t>(index)] : nullptr;
}
