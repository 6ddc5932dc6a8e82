#pragma once
// CObject and its run-time class records: kind tests, creation by class name and the schema numbers that
// archives write beside each class. A class takes part with one declaration macro in its body and one
// implementation macro in its source file.

#include <string>

#include "platform/Types.h"

class CObject;
class CArchive;

struct CRuntimeClass
{
    const char* m_lpszClassName;
    UINT m_wSchema;                    // archive schema; 0xFFFF for classes that cannot be serialised
    CObject* (*m_pfnCreateObject)();   // null for classes that cannot be created by name
    const CRuntimeClass* m_pBaseClass;  // null for CObject itself

    CObject* CreateObject() const;
    bool IsDerivedFrom(const CRuntimeClass* base) const;
    bool IsSerializable() const { return m_wSchema != 0xFFFF && m_pfnCreateObject != nullptr; }

    // The class registered under the given name, or null.
    static const CRuntimeClass* FromName(const char* className);
    static void Register(const CRuntimeClass* cls);
};

class CObject
{
public:
    virtual ~CObject() = default;
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual void Serialize(CArchive& ar);
    bool IsKindOf(const CRuntimeClass* cls) const;
    bool IsSerializable() const { return GetRuntimeClass()->IsSerializable(); }

    static const CRuntimeClass classCObject;
    static const CRuntimeClass* GetThisClass() { return &classCObject; }

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

// Registers a run-time class record at start-up.
struct CRuntimeClassRegistrar
{
    explicit CRuntimeClassRegistrar(const CRuntimeClass* cls) { CRuntimeClass::Register(cls); }
};

#define QV_DECLARE_RUNTIME(class_name)                                   \
public:                                                                  \
    static const CRuntimeClass class##class_name;                        \
    static const CRuntimeClass* GetThisClass() { return &class##class_name; } \
    const CRuntimeClass* GetRuntimeClass() const override;               \
    static CObject* CreateObject();

// A class with a kind test only.
#define DECLARE_DYNAMIC(class_name) QV_DECLARE_RUNTIME(class_name)
#define IMPLEMENT_DYNAMIC(class_name, base_name)                                                          \
    const CRuntimeClass class_name::class##class_name = {#class_name, 0xFFFF, nullptr, RUNTIME_CLASS(base_name)}; \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }        \
    CObject* class_name::CreateObject() { return nullptr; }                                              \
    static const CRuntimeClassRegistrar s_registrar_##class_name(RUNTIME_CLASS(class_name));

// A class that can also be created by name.
#define DECLARE_DYNCREATE(class_name) QV_DECLARE_RUNTIME(class_name)
#define IMPLEMENT_DYNCREATE(class_name, base_name)                                                        \
    static CObject* qv_create_##class_name() { return new class_name; }                                   \
    const CRuntimeClass class_name::class##class_name = {#class_name, 0xFFFF, qv_create_##class_name,       \
                                                        RUNTIME_CLASS(base_name)};                         \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }        \
    CObject* class_name::CreateObject() { return qv_create_##class_name(); }                              \
    static const CRuntimeClassRegistrar s_registrar_##class_name(RUNTIME_CLASS(class_name));

// A serial class: created by name when an archive names it, with the given schema number.
#define DECLARE_SERIAL(class_name)     \
    QV_DECLARE_RUNTIME(class_name)     \
    friend CArchive& operator>>(CArchive& ar, class_name*& object);

#define IMPLEMENT_SERIAL(class_name, base_name, schema)                                                   \
    static CObject* qv_create_##class_name() { return new class_name; }                                   \
    const CRuntimeClass class_name::class##class_name = {#class_name, schema, qv_create_##class_name,       \
                                                        RUNTIME_CLASS(base_name)};                         \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }        \
    CObject* class_name::CreateObject() { return qv_create_##class_name(); }                              \
    CArchive& operator>>(CArchive& ar, class_name*& object)                                               \
    {                                                                                                     \
        object = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));                      \
        return ar;                                                                                        \
    }                                                                                                     \
    static const CRuntimeClassRegistrar s_registrar_##class_name(RUNTIME_CLASS(class_name));

// A checked down-cast: null when the object is not of the class.
template <typename T>
T* DynamicDownCast(CObject* object)
{
    return object && object->IsKindOf(T::GetThisClass()) ? static_cast<T*>(object) : nullptr;
}
