#pragma once
// CJson_Class: base of the concrete JSON values, which answer every reader with its default.

#include "script/json/Json.h"

class CJson_Class : public CJson
{
public:
    virtual int GetType() const = 0;

    CString& GetText(CString& text) const override;
    double GetNumber() const override;
    CJsonObject* GetObject() const override;
    CJsonArray* GetArray() const override;
    bool GetBool() const override;
};
