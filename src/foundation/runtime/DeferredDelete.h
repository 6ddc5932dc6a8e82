#pragma once
// Objects awaiting deferred deletion: a name -> object registry whose objects are deleted by the DoDelete job
// every ten seconds, so that something still in use by a message being handled dies only later. The registry
// owns its objects until the sweep. Only the sweep and DeleteUnderLock take the registry's mutex; the other
// functions are meant for the user-interface thread.

#include <functional>

#include "platform/Object.h"
#include "platform/String.h"

// Sets the association; an earlier object of that name is replaced, not deleted.
void RegisterDeferredDelete(const CString& name, CObject* object);
// The object registered under the name, or null.
CObject* FindDeferred(const CString& name);
BOOL HasDeferred(const CString& name);
int GetDeferredCount();
// Appends every name, in the registry's order (sorted by name).
void GetDeferredNames(CStringArray* names);
void ForEachDeferred(const std::function<void(CObject*, const CString&)>& visit);
// Removes the association, deleting the object when asked; FALSE when there was none.
BOOL RemoveDeferred(const CString& name, BOOL deleteObject);
// The same for the first association in the registry's order.
BOOL RemoveFirstDeferred(BOOL deleteObject);
// Deletes every object when asked, then empties the registry.
void DeleteAllDeferred(BOOL deleteObject);
// Deletes every registered object and empties the registry, under the registry's mutex.
void SweepDeferred();
// Deletes the object under the registry's mutex, so that it never interleaves with a sweep. Null does nothing.
void DeleteUnderLock(CObject* object);
