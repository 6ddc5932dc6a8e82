#pragma once
// CMehrSummand: an additive operation ("+" or "-" and its right operand) applied to the value so far.

#include <memory>

#include "script/core/Sprachelement.h"

class CMehrSummand_Class;

class CMehrSummand : public CSprachelement
{
public:
    CMehrSummand();
    explicit CMehrSummand(std::unique_ptr<CMehrSummand_Class> body);
    ~CMehrSummand() override;

    virtual double Apply(double left, void* context) const;

private:
    std::unique_ptr<CMehrSummand_Class> m_body;
};
