#pragma once
// CZahlFaktor2: a term, factors joined by "*", "/" and "^", which all bind alike and from left to right.

#include <memory>
#include <vector>

#include "script/core/Sprachelement.h"

class CZahlFaktor;
class CMehrFaktor;

class CZahlFaktor2 : public CSprachelement
{
public:
    CZahlFaktor2();
    ~CZahlFaktor2() override;

    virtual double Evaluate(void* context) const;

    void SetFirst(std::unique_ptr<CZahlFaktor> first);
    void AddOperation(std::unique_ptr<CMehrFaktor> operation);

private:
    std::unique_ptr<CZahlFaktor> m_first;
    std::vector<std::unique_ptr<CMehrFaktor>> m_operations;
};
