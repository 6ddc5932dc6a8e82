#pragma once
// CZahlAusdruck: a number expression, terms joined by "+" and "-". Its value is the first term's, to which
// the operations are applied from left to right.

#include <memory>
#include <vector>

#include "script/core/Sprachelement.h"

class CZahlFaktor2;
class CMehrSummand;

class CZahlAusdruck : public CSprachelement
{
public:
    CZahlAusdruck();
    ~CZahlAusdruck() override;

    virtual double Evaluate(void* context) const;

    void SetFirst(std::unique_ptr<CZahlFaktor2> first);
    void AddOperation(std::unique_ptr<CMehrSummand> operation);

private:
    std::unique_ptr<CZahlFaktor2> m_first;
    std::vector<std::unique_ptr<CMehrSummand>> m_operations;
};
