#pragma once
// CAssTipp: an assistant tip, a list of actions that it shows in the assistant pane.

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "shell/AssAktion.h"

class CAssTipp : public CObject
{
    DECLARE_SERIAL(CAssTipp)

public:
    using ActionList = std::vector<std::unique_ptr<CAssAktion>>;

    CAssTipp() = default;

    // Class version, the number of actions, then each action with its class.
    void Serialize(CArchive& ar) override;

    virtual ActionList& GetActions() { return m_actions; }
    // Appends one row per action to the assistant pane, the action as the row's item. TRUE; nothing happens
    // without an assistant pane.
    virtual BOOL FillList();
    virtual int GetNumber() const { return 0; }
    virtual void Execute() {}

private:
    int m_nStoreVersion = 1;
    ActionList m_actions;
};
