#pragma once
// CJsonNumber: a number.

#include <memory>

#include "script/json/Json_Class.h"

class Cnum_double;

class CJsonNumber : public CJson_Class
{
public:
    explicit CJsonNumber(std::unique_ptr<Cnum_double> number);
    ~CJsonNumber() override;

    int GetType() const override { return 5; }
    // Six decimals with "." at most, without trailing zeros: 1.5 gives "1.5", 2 gives "2".
    CString& GetText(CString& text) const override;
    double GetNumber() const override;

private:
    std::unique_ptr<Cnum_double> m_number;
};
