#pragma once
// CMehrFaktor: a multiplicative operation ("*", "/" or "^" and its right operand) applied to the value so far.

#include <memory>

#include "script/core/Sprachelement.h"

class CMehrFaktor_Class;

class CMehrFaktor : public CSprachelement
{
public:
    CMehrFaktor();
    explicit CMehrFaktor(std::unique_ptr<CMehrFaktor_Class> body);
    ~CMehrFaktor() override;

    virtual double Apply(double left, void* context) const;

private:
    std::unique_ptr<CMehrFaktor_Class> m_body;
};
