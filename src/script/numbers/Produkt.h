/*
 * The owned right-hand factor of a multiplication; Apply receives the left side from the enclosing
 * term as it folds its operations.
 */
#pragma once
// CProdukt: "*" and its right factor.

#include <memory>

#include "script/numbers/MehrFaktor_Class.h"

class CZahlFaktor;

class CProdukt : public CMehrFaktor_Class
{
public:
    explicit CProdukt(std::unique_ptr<CZahlFaktor> right);
    ~CProdukt() override;

    double Apply(double left, void* context) const override;

private:
    std::unique_ptr<CZahlFaktor> m_right;
};
