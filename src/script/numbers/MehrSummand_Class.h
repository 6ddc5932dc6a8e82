#pragma once
// CMehrSummand_Class: base of the additive operations; on its own it yields 0.

#include "script/numbers/MehrSummand.h"

class CMehrSummand_Class : public CMehrSummand
{
public:
    double Apply(double left, void* context) const override;
};
