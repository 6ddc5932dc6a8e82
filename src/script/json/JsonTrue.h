/*
 * The JSON value true: type code 4, as the false test also expects, with number 1 and boolean
 * true; object and array stay null.
 */
#pragma once
// CJsonTrue: true.

#include "platform/String.h"
#include "script/json/Json_Class.h"

class CJsonTrue : public CJson_Class
{
public:
    int GetType() const override { return 4; }
    CString& GetText(CString& text) const override;
    double GetNumber() const override { return 1; }
    bool GetBool() const override { return true; }
};
