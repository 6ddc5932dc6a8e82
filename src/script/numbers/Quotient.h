#pragma once
// CQuotient: "/" and its right factor. A division by zero yields the stand-in for an impossible result.

#include <memory>

#include "script/numbers/MehrFaktor_Class.h"

class CZahlFaktor;

class CQuotient : public CMehrFaktor_Class
{
public:
    explicit CQuotient(std::unique_ptr<CZahlFaktor> right);
    ~CQuotient() override;

    double Apply(double left, void* context) const override;

private:
    std::unique_ptr<CZahlFaktor> m_right;
};
