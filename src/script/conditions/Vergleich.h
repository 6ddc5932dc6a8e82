#pragma once
// CVergleich: a condition, one condition factor and at most one AND or OR with a second factor. Longer
// chains need parentheses, as stored scripts have always written them.

#include <memory>

#include "script/core/Sprachelement.h"

class CMehrVergleichSummand;
class CVergleichFaktor;

class CVergleich : public CSprachelement
{
public:
    CVergleich();
    ~CVergleich() override;

    virtual bool Evaluate(void* context) const;

    void SetFactor(std::unique_ptr<CVergleichFaktor> factor);
    void SetConnection(std::unique_ptr<CMehrVergleichSummand> connection);

private:
    std::unique_ptr<CVergleichFaktor> m_factor;
    std::unique_ptr<CMehrVergleichSummand> m_connection;
};
