/*
 * Implements the layout base's named-object map, its flag, and the adaptor that lets a boolean
 * signal set the flag. QueryInterface looks in the map first, so a name equal to an interface id
 * in decimal shadows the adaptor. OnSignal accepts only signals on the layout's own slot and
 * passes their parameter to CopyFlagFrom. Objects in the map are deleted only when a removal call
 * is asked to delete them.
 */
#include "layout/AbstractLayout.h"

#include <set>

CInterface* CAbstractLayout::I_SignalHandler::QueryInterface(int id)
{
    // Null when the owner's object for the id is not a CInterface.
    return dynamic_cast<CInterface*>(m_pOwner->QueryInterface(id));
}

void CAbstractLayout::I_SignalHandler::OnSignal(CSlot* slot, INT_PTR argument)
{
    if (!m_pOwner->GetFlagSlot()->IsSame(slot))
        return;
    // A parameter that is not a CBoolParameter arrives as null and leaves the flag unchanged.
    m_pOwner->CopyFlagFrom(dynamic_cast<CBoolParameter*>(SignalParameterFrom(argument)));
}

CAbstractLayout::CAbstractLayout() : m_signalHandler(this) {}

CAbstractLayout::~CAbstractLayout()
{
    // FALSE: the named objects outlive the layout.
    RemoveAllNamed(FALSE);
}

void CAbstractLayout::CopyFlagFrom(CBoolParameter* parameter)
{
    if (parameter)
        SetFlag(parameter->GetValue());
}

CObject* CAbstractLayout::QueryInterface(int id)
{
    CString key;
    // Example: id 42 looks up the name "42".
    key.Format("%d", id);
    if (CObject* object = LookupNamed(key))
        return object;
    if (id == ISignalHandler::InterfaceId())
    {
        // Re-points the embedded adaptor at this layout before handing it out.
        m_signalHandler.SetOwner(this);
        return &m_signalHandler;
    }
    return nullptr;
}

CInterface* CAbstractLayout::CreateInterface(int id)
{
    if (id == ISignalHandler::InterfaceId())
        return new I_SignalHandler(this);
    return nullptr;
}

BOOL CAbstractLayout::RemoveNamed(const CString& name, BOOL deleteObject)
{
    auto it = m_named.find(name);
    if (it == m_named.end())
        return FALSE;
    CObject* object = it->second;
    m_named.erase(it);
    if (deleteObject)
        delete object;
    return TRUE;
}

BOOL CAbstractLayout::RemoveFirstNamed(BOOL deleteObject)
{
    if (m_named.empty())
        return FALSE;
    // First in the map's key order, that is the smallest name by CString comparison.
    CObject* object = m_named.begin()->second;
    m_named.erase(m_named.begin());
    if (deleteObject && object)
        delete object;
    return TRUE;
}

void CAbstractLayout::GetNames(CStringArray& names) const
{
    for (const auto& [name, object] : m_named)
        names.Add(name);
}

void CAbstractLayout::ForEachNamed(const std::function<void(CObject* object, const CString& name)>& callback) const
{
    for (const auto& [name, object] : m_named)
        callback(object, name);
}

void CAbstractLayout::SetMargins(int left, int top, int right, int bottom)
{
    m_margins.Set(left, top, right, bottom);
}

void CAbstractLayout::DrawFrame(CDC* dc, int scrollX, int scrollY)
{
    (void)dc;
    (void)scrollX;
    (void)scrollY;
}

CObject* CAbstractLayout::LookupNamed(const CString& name) const
{
    auto it = m_named.find(name);
    return it == m_named.end() ? nullptr : it->second;
}

void CAbstractLayout::SetNamed(const CString& name, CObject* object)
{
    m_named[name] = object;
}

BOOL CAbstractLayout::HasNamed(const CString& name) const
{
    return m_named.count(name) != 0;
}

void CAbstractLayout::RemoveAllNamed(BOOL deleteObjects)
{
    if (deleteObjects)
    {
        // One object stored under several names is deleted once.
        std::set<CObject*> objects;
        for (auto& [name, object] : m_named)
            objects.insert(object);
        for (CObject* object : objects)
            delete object;
    }
    m_named.clear();
}
