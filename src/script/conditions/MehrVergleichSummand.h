#pragma once
// CMehrVergleichSummand: the AND or OR connection of a condition, applied to the first factor's value.

#include <memory>

#include "script/core/Sprachelement.h"

class CMehrVergleichSummand_Class;

class CMehrVergleichSummand : public CSprachelement
{
public:
    CMehrVergleichSummand();
    explicit CMehrVergleichSummand(std::unique_ptr<CMehrVergleichSummand_Class> body);
    ~CMehrVergleichSummand() override;

    virtual bool Apply(bool left, void* context) const;

private:
    std::unique_ptr<CMehrVergleichSummand_Class> m_body;
};
