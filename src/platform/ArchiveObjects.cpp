// The object part of CArchive: class tags, object indexes and back references.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Archive.h"

namespace
{
// Object and class tags of the stored form.
constexpr WORD kNullTag = 0;
constexpr WORD kNewClassTag = 0xFFFF;
constexpr WORD kClassTag = 0x8000;
constexpr WORD kBigObjectTag = 0x7FFF;
constexpr DWORD kBigClassTag = 0x80000000;
constexpr DWORD kMaxMapCount = 0x3FFFFFFE;

// Objects nested deeper than this are taken for corrupt data rather than run the stack out.
constexpr int kMaxObjectDepth = 1000;
}  // namespace

DWORD CArchive::AddSlot(const LoadSlot& slot)
{
    if (m_loadSlots.size() > kMaxMapCount)
        Fail(CArchiveException::badIndex);
    m_loadSlots.push_back(slot);
    return static_cast<DWORD>(m_loadSlots.size() - 1);
}

void CArchive::WriteClass(const CRuntimeClass* cls)
{
    auto known = m_storeClasses.find(cls);
    if (known != m_storeClasses.end())
    {
        DWORD index = known->second;
        if (index < kBigObjectTag)
            *this << static_cast<WORD>(kClassTag | index);
        else
            *this << kBigObjectTag << static_cast<UINT>(kBigClassTag | index);
        return;
    }
    std::size_t nameLength = std::strlen(cls->m_lpszClassName);
    *this << kNewClassTag << static_cast<WORD>(cls->m_wSchema) << static_cast<WORD>(nameLength);
    Write(cls->m_lpszClassName, static_cast<UINT>(nameLength));
    if (m_nMapCount > kMaxMapCount)
        Fail(CArchiveException::badIndex);
    m_storeClasses.emplace(cls, m_nMapCount++);
}

void CArchive::WriteObject(const CObject* object)
{
    CheckStoring();
    if (!object)
    {
        *this << kNullTag;
        return;
    }
    auto known = m_storeObjects.find(object);
    if (known != m_storeObjects.end())
    {
        DWORD index = known->second;
        if (index < kBigObjectTag)
            *this << static_cast<WORD>(index);
        else
            *this << kBigObjectTag << static_cast<UINT>(index);
        return;
    }
    const CRuntimeClass* cls = object->GetRuntimeClass();
    if (!cls->IsSerializable() || std::strlen(cls->m_lpszClassName) > 0xFFFF)
        Fail(CArchiveException::badClass);
    WriteClass(cls);
    if (m_nMapCount > kMaxMapCount)
        Fail(CArchiveException::badIndex);
    // Mapped before its contents, so the object's parts may refer back to it.
    m_storeObjects.emplace(object, m_nMapCount++);
    const_cast<CObject*>(object)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* requiredClass, UINT& schema, DWORD& objectIndex)
{
    WORD tag = 0;
    *this >> tag;
    DWORD fullTag = 0;
    if (tag == kBigObjectTag)
    {
        UINT bigTag = 0;
        *this >> bigTag;
        fullTag = bigTag;
    }
    else
    {
        fullTag = (static_cast<DWORD>(tag & kClassTag) << 16) | (tag & ~kClassTag);
    }

    if (!(fullTag & kBigClassTag))
    {
        objectIndex = fullTag;
        return nullptr;
    }

    const CRuntimeClass* cls = nullptr;
    if (tag == kNewClassTag)
    {
        WORD storedSchema = 0;
        WORD nameLength = 0;
        *this >> storedSchema >> nameLength;
        RequireBytes(nameLength);
        std::string name(nameLength, '\0');
        ReadExact(name.data(), nameLength);
        cls = CRuntimeClass::FromName(name.c_str());
        if (!cls || name.size() != std::strlen(name.c_str()) || !cls->IsSerializable())
            Fail(CArchiveException::badClass);
        if (storedSchema != cls->m_wSchema)
            Fail(CArchiveException::badSchema);
        if (!m_allowedClasses.empty() &&
            std::none_of(m_allowedClasses.begin(), m_allowedClasses.end(),
                         [cls](const CRuntimeClass* allowed) { return cls->IsDerivedFrom(allowed); }))
            Fail(CArchiveException::badClass);
        AddSlot(LoadSlot{cls, nullptr, false});
    }
    else
    {
        DWORD index = fullTag & ~kBigClassTag;
        if (index == 0 || index >= m_loadSlots.size() || !m_loadSlots[index].cls)
            Fail(CArchiveException::badIndex);
        cls = m_loadSlots[index].cls;
    }
    if (requiredClass && !cls->IsDerivedFrom(requiredClass))
        Fail(CArchiveException::badClass);
    schema = cls->m_wSchema;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* requiredClass)
{
    return ReadObjectTracked(requiredClass, nullptr);
}

CObject* CArchive::ReadObjectTracked(const CRuntimeClass* requiredClass, bool* created)
{
    CheckLoading();
    if (created)
        *created = false;
    UINT schema = 0;
    DWORD objectIndex = 0;
    const CRuntimeClass* cls = ReadClass(requiredClass, schema, objectIndex);
    if (!cls)
    {
        if (objectIndex >= m_loadSlots.size())
            Fail(CArchiveException::badIndex);
        const LoadSlot& slot = m_loadSlots[objectIndex];
        if (slot.cls || slot.dead)
            Fail(CArchiveException::badIndex);
        if (slot.object && requiredClass && !slot.object->IsKindOf(requiredClass))
            Fail(CArchiveException::badClass);
        return slot.object;
    }

    if (m_nDepth >= kMaxObjectDepth)
        Fail(CArchiveException::genericException);
    CObject* object = cls->CreateObject();
    if (!object)
        Fail(CArchiveException::badClass);
    std::size_t slotIndex = m_loadSlots.size();
    try
    {
        AddSlot(LoadSlot{nullptr, object, false});
    }
    catch (...)
    {
        delete object;
        throw;
    }

    UINT outerSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    m_nDepth++;
    try
    {
        object->Serialize(*this);
    }
    catch (...)
    {
        m_nDepth--;
        m_nObjectSchema = outerSchema;
        // The object and whatever was read inside it are gone: later references to them are errors.
        for (std::size_t i = slotIndex; i < m_loadSlots.size(); i++)
        {
            if (!m_loadSlots[i].cls)
            {
                m_loadSlots[i].object = nullptr;
                m_loadSlots[i].dead = true;
            }
        }
        delete object;
        throw;
    }
    m_nDepth--;
    m_nObjectSchema = outerSchema;
    if (created)
        *created = true;
    return object;
}
