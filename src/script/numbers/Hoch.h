#pragma once
// CHoch: "^" and its right factor. A negative base yields the stand-in for an impossible result, whatever
// the exponent.

#include <memory>

#include "script/numbers/MehrFaktor_Class.h"

class CZahlFaktor;

class CHoch : public CMehrFaktor_Class
{
public:
    explicit CHoch(std::unique_ptr<CZahlFaktor> right);
    ~CHoch() override;

    double Apply(double left, void* context) const override;

private:
    std::unique_ptr<CZahlFaktor> m_right;
};
