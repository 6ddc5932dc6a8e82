/*
 * Lets a complete condition, with its own connection, stand where a single factor is expected,
 * which is how longer chains are built.
 */
#pragma once
// CVergleich_Klammer: a condition in parentheses.

#include <memory>

#include "script/conditions/VergleichFaktor_Class.h"

class CVergleich;

class CVergleich_Klammer : public CVergleichFaktor_Class
{
public:
    explicit CVergleich_Klammer(std::unique_ptr<CVergleich> condition);
    ~CVergleich_Klammer() override;

    bool Evaluate(void* context) const override;

private:
    // Owned and must be non-null, because Evaluate calls it directly.
    std::unique_ptr<CVergleich> m_condition;
};
