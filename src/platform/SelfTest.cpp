/*
 * Keeps the registered self-tests in one process-wide list, in the order they were added, and
 * finds one by exact name, the first match winning.
 */
#include "platform/SelfTest.h"

CSelfTestRegistry& CSelfTestRegistry::Instance()
{
    static CSelfTestRegistry registry;
    return registry;
}

void CSelfTestRegistry::Add(const CString& name, std::function<SelfTestResult()> run)
{
    m_entries.push_back({name, std::move(run)});
}

const SelfTestEntry* CSelfTestRegistry::Find(const CString& name) const
{
    for (const auto& entry : m_entries)
    {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}
