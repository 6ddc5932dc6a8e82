#pragma once
// CVergleichOder: OR; the right factor is evaluated only when the left value is false.

#include <memory>

#include "script/conditions/MehrVergleichSummand_Class.h"

class CVergleichFaktor;

class CVergleichOder : public CMehrVergleichSummand_Class
{
public:
    explicit CVergleichOder(std::unique_ptr<CVergleichFaktor> right);
    ~CVergleichOder() override;

    bool Apply(bool left, void* context) const override;

private:
    std::unique_ptr<CVergleichFaktor> m_right;
};
