#pragma once
// CMehrVergleichSummand_Class: base of the connections; on its own it yields true.

#include "script/conditions/MehrVergleichSummand.h"

class CMehrVergleichSummand_Class : public CMehrVergleichSummand
{
public:
    bool Apply(bool left, void* context) const override;
};
