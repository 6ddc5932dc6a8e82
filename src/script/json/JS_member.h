#pragma once
// CJS_member: a member of a JSON object, its name and its value.

#include <memory>

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class CJson;
class Cstring_expression;

class CJS_member : public CSprachelement
{
public:
    CJS_member(std::unique_ptr<Cstring_expression> name, std::unique_ptr<CJson> value);
    ~CJS_member() override;

    CString GetName() const;
    int GetValueType() const;
    const CJson& GetValue() const { return *m_value; }

private:
    std::unique_ptr<Cstring_expression> m_name;
    std::unique_ptr<CJson> m_value;
};
