/*
 * Keeps a name-to-object map; removals erase the entry before any delete, and a removal of an
 * absent name leaves the map unchanged.
 */
#include "layout/NamedObjects.h"

#include <functional>

CObject* CNamedObjects::Lookup(const CString& name) const
{
    auto it = m_objects.find(name);
    return it == m_objects.end() ? nullptr : it->second;
}

void CNamedObjects::Set(const CString& name, CObject* object)
{
    // operator[] inserts or overwrites; a previous object is dropped without delete, so its owner
    // must hold it elsewhere.
    m_objects[name] = object;
}

BOOL CNamedObjects::Has(const CString& name) const
{
    return m_objects.count(name) != 0;
}

BOOL CNamedObjects::Remove(const CString& name, BOOL deleteObject)
{
    auto it = m_objects.find(name);
    if (it == m_objects.end())
        return FALSE;
    CObject* object = it->second;
    m_objects.erase(it);
    if (deleteObject)
        delete object;
    return TRUE;
}

BOOL CNamedObjects::RemoveFirst(BOOL deleteObject)
{
    if (m_objects.empty())
        return FALSE;
    CObject* object = m_objects.begin()->second;
    m_objects.erase(m_objects.begin());
    if (deleteObject)
        delete object;
    return TRUE;
}

void CNamedObjects::RemoveAll(BOOL deleteObjects)
{
    // Taken out first: a deleted object may look at the map.
    std::map<CString, CObject*> objects;
    objects.swap(m_objects);
    if (deleteObjects)
    {
        for (auto& [name, object] : objects)
            delete object;
    }
}

void CNamedObjects::GetNames(CStringArray& names) const
{
    // Names are appended after what the array already holds, in key order; the array is not
    // cleared first.
    for (const auto& [name, object] : m_objects)
        names.Add(name);
}

void CNamedObjects::ForEach(const std::function<void(CObject* object, const CString& name)>& function) const
{
    if (!function)
        throw std::bad_function_call();
    for (const auto& [name, object] : m_objects)
        function(object, name);
}
