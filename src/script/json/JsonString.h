#pragma once
// CJsonString: a string, taken as written: the reader knows no escapes.

#include <memory>

#include "script/json/Json_Class.h"

class Cstring_expression;

class CJsonString : public CJson_Class
{
public:
    explicit CJsonString(std::unique_ptr<Cstring_expression> text);
    ~CJsonString() override;

    int GetType() const override { return 1; }
    CString& GetText(CString& text) const override;

private:
    std::unique_ptr<Cstring_expression> m_text;
};
