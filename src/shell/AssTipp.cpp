/*
 * Storing writes the version, the action count and each action as an object. Loading reads them
 * back only for version 1 and replaces the list at the end. FillList hands each action's text and
 * pointer to the assistant pane.
 */
#include "shell/AssTipp.h"

#include "foundation/desktop/ShellServices.h"
#include "platform/Archive.h"
#include "shell/PaneServices.h"

IMPLEMENT_SERIAL(CAssTipp, CObject, 1)

void CAssTipp::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nStoreVersion;
        ar.WriteCount(m_actions.size());
        for (const auto& action : m_actions)
            ar.WriteObject(action.get());
        return;
    }
    int version = 0;
    ar >> version;
    if (version != 1)
        return;
    if (theNoUpdateFlag)
        m_nStoreVersion = version;
    // Reading into a local list leaves the current actions in place until every object has been
    // read.
    ActionList actions;
    const UINT_PTR count = ar.ReadCount();
    for (UINT_PTR i = 0; i < count; ++i)
        actions.emplace_back(static_cast<CAssAktion*>(ar.ReadObject(RUNTIME_CLASS(CAssAktion))));
    m_actions = std::move(actions);
}

BOOL CAssTipp::FillList()
{
    for (const auto& action : m_actions)
        if (theAssistantPane && action)
            theAssistantPane->AppendRow(action->GetText(), action.get());
    return TRUE;
}
