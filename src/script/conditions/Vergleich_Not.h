/*
 * A factor whose value is the negation of a complete condition, including that condition's AND or
 * OR connection.
 */
#pragma once
// CVergleich_Not: NOT(condition).

#include <memory>

#include "script/conditions/VergleichFaktor_Class.h"

class CVergleich;

class CVergleich_Not : public CVergleichFaktor_Class
{
public:
    explicit CVergleich_Not(std::unique_ptr<CVergleich> condition);
    ~CVergleich_Not() override;

    bool Evaluate(void* context) const override;

private:
    // Owned and must be non-null, because Evaluate calls it unconditionally.
    std::unique_ptr<CVergleich> m_condition;
};
