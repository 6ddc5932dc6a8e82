#pragma once
// CZahlFaktor: a factor of a number expression; the body does the work.

#include <memory>

#include "script/core/Sprachelement.h"

class CZahlFaktor_Class;

class CZahlFaktor : public CSprachelement
{
public:
    CZahlFaktor();
    explicit CZahlFaktor(std::unique_ptr<CZahlFaktor_Class> body);
    ~CZahlFaktor() override;

    virtual double Evaluate(void* context) const;

private:
    std::unique_ptr<CZahlFaktor_Class> m_body;
};
