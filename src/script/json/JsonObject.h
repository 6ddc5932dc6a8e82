#pragma once
// CJsonObject: a JSON object, its members in the order of the text.

#include <memory>
#include <vector>

#include "platform/String.h"
#include "script/json/Json_Class.h"

class CJS_member;

class CJsonObject : public CJson_Class
{
public:
    CJsonObject();
    ~CJsonObject() override;

    int GetType() const override { return 2; }
    CJsonObject* GetObject() const override;

    // Each reads the value of the first member with the name (compared with case), or gives the default when
    // no member has it.
    virtual CString GetMemberText(const CString& name) const;
    virtual double GetMemberNumber(const CString& name) const;
    virtual CJsonObject* GetMemberObject(const CString& name) const;
    virtual CJsonArray* GetMemberArray(const CString& name) const;
    virtual bool GetMemberBool(const CString& name) const;
    // Appends the members' names in their order; returns the array's new size.
    int GetMemberNames(std::vector<CString>& names) const;
    // The type code of the member's value; 0 when there is no such member.
    int GetMemberType(const CString& name) const;

    void AddMember(std::unique_ptr<CJS_member> member);

private:
    const CJson* FindMember(const CString& name) const;

    std::vector<std::unique_ptr<CJS_member>> m_members;
};
