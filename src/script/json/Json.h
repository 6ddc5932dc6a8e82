#pragma once
// CJson: a JSON value as the reader hands it out. Reading a value as the wrong kind is no error: it gives
// the empty text, 0, false or null.

#include <memory>

#include "platform/String.h"
#include "script/core/Sprachelement.h"

class CJsonArray;
class CJsonObject;
class CJson_Class;

class CJson : public CSprachelement
{
public:
    CJson();
    explicit CJson(std::unique_ptr<CJson_Class> value);
    ~CJson() override;

    virtual CString& GetText(CString& text) const;
    virtual double GetNumber() const;
    virtual CJsonObject* GetObject() const;
    virtual CJsonArray* GetArray() const;
    virtual bool GetBool() const;
    // 0 null, 1 string, 2 object, 3 array, 4 true or false, 5 number.
    int GetType() const;

private:
    std::unique_ptr<CJson_Class> m_value;
};
