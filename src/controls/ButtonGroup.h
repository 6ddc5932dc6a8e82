#pragma once
// CButtonGroup: buttons of which at most one is selected, like radio buttons. The group neither owns nor
// deletes its items.

#include <vector>

class IButtonGroupItem;

class CButtonGroup
{
public:
    CButtonGroup() = default;
    CButtonGroup(const CButtonGroup&) = delete;
    CButtonGroup& operator=(const CButtonGroup&) = delete;
    virtual ~CButtonGroup();

    // Appends the item and tells it its group.
    void Add(IButtonGroupItem* item);
    // Selects the item and deselects every other one, repainting each item whose state changed; an item
    // outside the group deselects all. Returns the number of items.
    int Select(IButtonGroupItem* item);
    int GetCount() const { return static_cast<int>(m_items.size()); }
    IButtonGroupItem* GetItem(int index) const;

private:
    std::vector<IButtonGroupItem*> m_items;
};
