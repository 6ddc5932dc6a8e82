#pragma once
// CBerichtIndexOperator: the "[" number "]" after a variable reference in a page script; its value truncated to an
// int names the element read.

#include <memory>

#include "script/core/Sprachelement.h"
#include "script/numbers/ZahlAusdruck.h"

class CBerichtIndexOperator : public CSprachelement
{
public:
    explicit CBerichtIndexOperator(std::unique_ptr<CZahlAusdruck> index) : m_index(std::move(index)) {}
    int Evaluate(void* context) const;

private:
    std::unique_ptr<CZahlAusdruck> m_index;
};
