#pragma once
// CVergleichAnd: AND; the right factor is evaluated only when the left value is true.

#include <memory>

#include "script/conditions/MehrVergleichSummand_Class.h"

class CVergleichFaktor;

class CVergleichAnd : public CMehrVergleichSummand_Class
{
public:
    explicit CVergleichAnd(std::unique_ptr<CVergleichFaktor> right);
    ~CVergleichAnd() override;

    bool Apply(bool left, void* context) const override;

private:
    std::unique_ptr<CVergleichFaktor> m_right;
};
