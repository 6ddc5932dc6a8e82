/*
 * Keeps a registry of run-time class records by class name, for creation by name, and answers kind
 * tests by walking each record's chain of base-class records. Registrars in other source files
 * fill the registry at start-up through Register, and FromName reads it later; both take one
 * mutex.
 */
#include "platform/Object.h"

#include <cstring>
#include <map>
#include <mutex>
#include <string>

namespace
{
// Function-local statics are built on first use, so registrars running during other files' static
// initialisation find the map ready, whatever order the files start in.
std::map<std::string, const CRuntimeClass*>& Registry()
{
    static std::map<std::string, const CRuntimeClass*> registry;
    return registry;
}
std::mutex& RegistryLock()
{
    static std::mutex lock;
    return lock;
}
}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", 0xFFFF, nullptr, nullptr};

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

bool CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at this record, so a class counts as derived from itself; a null base never
    // matches.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass)
    {
        if (cls == base)
            return true;
    }
    return false;
}

const CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    std::lock_guard<std::mutex> guard(RegistryLock());
    auto it = Registry().find(className);
    return it == Registry().end() ? nullptr : it->second;
}

void CRuntimeClass::Register(const CRuntimeClass* cls)
{
    std::lock_guard<std::mutex> guard(RegistryLock());
    // A second record under the same name replaces the first.
    Registry()[cls->m_lpszClassName] = cls;
}

const CRuntimeClass* CObject::GetRuntimeClass() const
{
    return &classCObject;
}

void CObject::Serialize(CArchive&)
{
}

bool CObject::IsKindOf(const CRuntimeClass* cls) const
{
    return GetRuntimeClass()->IsDerivedFrom(cls);
}
