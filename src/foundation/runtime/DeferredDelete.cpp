/*
 * Keeps one process-wide name-to-object map, allocated once and never freed. Registration, lookup
 * and removal change the map without locking. SweepDeferred and DeleteUnderLock hold
 * s_registryMutex, so a locked delete never runs during a sweep. The sweep erases each entry
 * before deleting its object.
 */
#include "foundation/runtime/DeferredDelete.h"

#include <map>

#include "foundation/runtime/Lock.h"
#include "platform/Exception.h"

namespace
{
// constinit makes the mutex usable before any dynamic static initialiser runs.
constinit CMutex s_registryMutex;

// Never destroyed: objects still registered at exit stay reachable rather than half torn down.
std::map<CString, CObject*>& Registry()
{
    // Created on the first call and never destroyed, so it exists whenever any function here runs.
    static auto* registry = new std::map<CString, CObject*>();
    return *registry;
}
}  // namespace

void RegisterDeferredDelete(const CString& name, CObject* object)
{
    // operator[] overwrites the association; the earlier pointer is simply dropped.
    Registry()[name] = object;
}

CObject* FindDeferred(const CString& name)
{
    auto it = Registry().find(name);
    // A name that is absent gives null; it never inserts an empty entry.
    return it == Registry().end() ? nullptr : it->second;
}

BOOL HasDeferred(const CString& name)
{
    return Registry().count(name) != 0;
}

int GetDeferredCount()
{
    return static_cast<int>(Registry().size());
}

void GetDeferredNames(CStringArray* names)
{
    for (const auto& [name, object] : Registry())
        names->Add(name);
}

void ForEachDeferred(const std::function<void(CObject*, const CString&)>& visit)
{
    for (const auto& [name, object] : Registry())
        visit(object, name);
}

BOOL RemoveDeferred(const CString& name, BOOL deleteObject)
{
    auto it = Registry().find(name);
    if (it == Registry().end())
        return FALSE;
    CObject* object = it->second;
    Registry().erase(it);
    if (deleteObject)
        delete object;
    return TRUE;
}

BOOL RemoveFirstDeferred(BOOL deleteObject)
{
    if (Registry().empty())
        return FALSE;
    // std::map keeps names sorted, so begin() is the smallest name.
    return RemoveDeferred(Registry().begin()->first, deleteObject);
}

void DeleteAllDeferred(BOOL deleteObject)
{
    if (deleteObject)
    {
        // All objects are deleted first; only then is the map cleared in one step.
        for (const auto& [name, object] : Registry())
            delete object;
    }
    Registry().clear();
}

void SweepDeferred()
{
    CLockMutex lock(s_registryMutex, -1);
    auto& registry = Registry();
    for (auto it = registry.begin(); it != registry.end();)
    {
        CObject* object = it->second;
        // The entry is erased before its object is deleted, so even a destructor that throws
        // leaves no stale pointer in the map.
        it = registry.erase(it);
        try
        {
            delete object;
        }
        catch (const CException&)
        {
            // One failing destructor must not keep the others alive.
        }
    }
}

void DeleteUnderLock(CObject* object)
{
    if (!object)
        return;
    CLockMutex lock(s_registryMutex, -1);
    // The delete is held under the same mutex as the sweep.
    delete object;
}
