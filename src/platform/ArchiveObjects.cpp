// The object part of CArchive: class tags, object indexes and back references.
#include <algorithm>
#include <cstring>
#include <string>

#include "platform/Archive.h"
#include "platform/ObArray.h"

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

CObject* CArchive::ReadObjectTracked(const CRuntimeClass* requiredClass, DWORD* createdSlot)
{
    CheckLoading();
    if (createdSlot)
        *createdSlot = 0;
    UINT schema = 0;
    DWORD objectIndex = 0;
    const CRuntimeClass* cls = ReadClass(requiredClass, schema, objectIndex);
    if (!cls)
    {
        if (objectIndex >= m_loadSlots.size())
            Fail(CArchiveException::badIndex);
        const LoadSlot& slot = m_loadSlots[objectIndex];
        // An object a child list owns may be deleted by it at any time, so nothing else may hold it.
        if (slot.cls || slot.dead || slot.taken)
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
    DWORD slotIndex = 0;
    try
    {
        slotIndex = AddSlot(LoadSlot{nullptr, object, false, false, m_nReadingSlot});
    }
    catch (...)
    {
        delete object;
        throw;
    }

    UINT outerSchema = m_nObjectSchema;
    DWORD outerSlot = m_nReadingSlot;
    m_nObjectSchema = schema;
    m_nReadingSlot = slotIndex;
    m_nDepth++;
    try
    {
        object->Serialize(*this);
    }
    catch (...)
    {
        m_nDepth--;
        m_nObjectSchema = outerSchema;
        m_nReadingSlot = outerSlot;
        DiscardCreated({slotIndex});
        // The object and whatever was read inside it are gone: later references to them are errors.
        for (std::size_t i = slotIndex; i < m_loadSlots.size(); i++)
        {
            if (!m_loadSlots[i].cls)
            {
                m_loadSlots[i].object = nullptr;
                m_loadSlots[i].dead = true;
            }
        }
        throw;
    }
    m_nDepth--;
    m_nObjectSchema = outerSchema;
    m_nReadingSlot = outerSlot;
    if (createdSlot)
        *createdSlot = slotIndex;
    return object;
}

CObject* CArchive::ReadOwnedObject(const CRuntimeClass* requiredClass)
{
    DWORD slot = 0;
    CObject* object = ReadObjectTracked(requiredClass, &slot);
    if (!object)
        return nullptr;
    if (slot == 0)
        Fail(CArchiveException::badIndex);
    m_loadSlots[slot].taken = true;
    return object;
}

void CArchive::ReadReferenceTo(const CObject* expected)
{
    CheckLoading();
    UINT schema = 0;
    DWORD objectIndex = 0;
    // A class tag means a new object, which is never the expected one.
    if (ReadClass(nullptr, schema, objectIndex) || objectIndex >= m_loadSlots.size() || m_loadSlots[objectIndex].cls ||
        m_loadSlots[objectIndex].dead || m_loadSlots[objectIndex].object != expected)
        Fail(CArchiveException::badIndex);
}

void CArchive::DiscardCreated(const std::vector<DWORD>& slots)
{
    if (slots.empty())
        return;
    // An array's own new elements go with it, and theirs with them when they are arrays: nobody else has them
    // yet. Elements come after their array, so one pass forward finds them all.
    const DWORD first = *std::min_element(slots.begin(), slots.end());
    const auto isLiveArray = [this](std::size_t i)
    {
        const LoadSlot& held = m_loadSlots[i];
        return !held.taken && !held.dead && DynamicDownCast<CObArray>(held.object) != nullptr;
    };
    std::vector<bool> isDoomed(m_loadSlots.size() - first, false);
    std::vector<bool> arrayDoomed(m_loadSlots.size() - first, false);
    for (DWORD slot : slots)
        isDoomed[slot - first] = true;
    std::vector<DWORD> doomed;
    for (std::size_t i = first; i < m_loadSlots.size(); ++i)
    {
        const LoadSlot& held = m_loadSlots[i];
        if (!isDoomed[i - first] && (held.cls || held.parent < first || !arrayDoomed[held.parent - first]))
            continue;
        doomed.push_back(static_cast<DWORD>(i));
        arrayDoomed[i - first] = isLiveArray(i);
    }
    for (auto it = doomed.rbegin(); it != doomed.rend(); ++it)
    {
        LoadSlot& held = m_loadSlots[*it];
        if (!held.taken && !held.dead && held.object)
        {
            // Also an array class that deletes its elements must not touch them again.
            if (auto* array = DynamicDownCast<CObArray>(held.object))
                array->RemoveAll();
            delete held.object;
        }
        held.object = nullptr;
        held.dead = true;
    }
}

CObArray* CArchive::ReadOwnedList(const CRuntimeClass* listClass, const CRuntimeClass* elementClass)
{
    if (!listClass->IsDerivedFrom(RUNTIME_CLASS(CObArray)))
        Fail(CArchiveException::badClass);
    DWORD listSlot = 0;
    CObject* object = ReadObjectTracked(listClass, &listSlot);
    if (!object)
        return nullptr;
    // A back reference: the list already belongs to someone else.
    if (listSlot == 0)
        Fail(CArchiveException::badIndex);
    auto* list = static_cast<CObArray*>(object);

    // The objects created as the list's own elements, in the order they were read. The elements must be exactly
    // these: a back reference among them would be a second owner.
    std::vector<DWORD> parts;
    for (DWORD i = listSlot + 1; i < m_loadSlots.size(); ++i)
    {
        if (!m_loadSlots[i].cls && m_loadSlots[i].parent == listSlot)
            parts.push_back(i);
    }
    std::size_t next = 0;
    bool sound = true;
    for (int i = 0; sound && i < list->GetSize(); ++i)
    {
        CObject* element = list->GetAt(i);
        if (!element)
            continue;
        sound = next < parts.size() && m_loadSlots[parts[next]].object == element && element->IsKindOf(elementClass);
        ++next;
    }
    if (!sound || next != parts.size())
    {
        DiscardCreated({listSlot});
        Fail(CArchiveException::badIndex);
    }
    for (DWORD part : parts)
        m_loadSlots[part].taken = true;
    m_loadSlots[listSlot].taken = true;
    return list;
}
