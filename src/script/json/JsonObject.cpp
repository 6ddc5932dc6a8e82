/*
 * Keeps an object's members in parse order and answers name lookups through one linear search,
 * FindMember, which every typed getter shares. Each getter reads the found value through CJson. A
 * missing member and a member of the wrong kind therefore end in the same defaults: empty text, 0,
 * false or null.
 */
#include "script/json/JsonObject.h"

#include "script/json/JS_member.h"

CJsonObject::CJsonObject() = default;

CJsonObject::~CJsonObject() = default;

CJsonObject* CJsonObject::GetObject() const
{
    return const_cast<CJsonObject*>(this);
}

const CJson* CJsonObject::FindMember(const CString& name) const
{
    // Members with the same name are all kept; the first one answers.
    for (const auto& member : m_members)
    {
        // The scan stops at the first equal name, so with members x:1 and x:2, the name x finds 1.
        if (member->GetName() == name)
            return &member->GetValue();
    }
    return nullptr;
}

CString CJsonObject::GetMemberText(const CString& name) const
{
    CString text;
    // When nothing is found, the text stays the empty string it was constructed as.
    if (const CJson* value = FindMember(name))
        value->GetText(text);
    return text;
}

double CJsonObject::GetMemberNumber(const CString& name) const
{
    const CJson* value = FindMember(name);
    return value ? value->GetNumber() : 0;
}

CJsonObject* CJsonObject::GetMemberObject(const CString& name) const
{
    const CJson* value = FindMember(name);
    return value ? value->GetObject() : nullptr;
}

CJsonArray* CJsonObject::GetMemberArray(const CString& name) const
{
    const CJson* value = FindMember(name);
    return value ? value->GetArray() : nullptr;
}

bool CJsonObject::GetMemberBool(const CString& name) const
{
    const CJson* value = FindMember(name);
    return value ? value->GetBool() : false;
}

int CJsonObject::GetMemberNames(std::vector<CString>& names) const
{
    for (const auto& member : m_members)
        names.push_back(member->GetName());
    // The count includes names already in the vector: 2 existing names plus 3 members give 5.
    return static_cast<int>(names.size());
}

int CJsonObject::GetMemberType(const CString& name) const
{
    const CJson* value = FindMember(name);
    // A member whose value is null also gives 0, so this alone cannot tell a missing member from a
    // null one.
    return value ? value->GetType() : 0;
}

void CJsonObject::AddMember(std::unique_ptr<CJS_member> member)
{
    m_members.push_back(std::move(member));
}
