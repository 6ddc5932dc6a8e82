#pragma once
// CNamedObjects: objects kept under text keys, in key order. The map does not own its objects; only the
// removals that are asked to delete them do.

#include <functional>
#include <map>

#include "platform/Object.h"
#include "platform/String.h"

class CNamedObjects
{
public:
    CNamedObjects() = default;
    CNamedObjects(const CNamedObjects&) = delete;
    CNamedObjects& operator=(const CNamedObjects&) = delete;

    // The object stored under the name, or null.
    CObject* Lookup(const CString& name) const;
    // Stores or replaces an entry; a replaced object is not deleted.
    void Set(const CString& name, CObject* object);
    BOOL Has(const CString& name) const;
    int GetCount() const { return static_cast<int>(m_objects.size()); }
    // FALSE when the name is absent.
    BOOL Remove(const CString& name, BOOL deleteObject);
    // Removes the first entry in key order; FALSE when the map is empty.
    BOOL RemoveFirst(BOOL deleteObject);
    void RemoveAll(BOOL deleteObjects);
    // Appends every key.
    void GetNames(CStringArray& names) const;
    // Calls the function once per entry; an empty function throws std::bad_function_call.
    void ForEach(const std::function<void(CObject* object, const CString& name)>& function) const;

private:
    std::map<CString, CObject*> m_objects;
};
