/*
 * Wraps an optional connection body. Apply passes the first factor's value on to the body and
 * yields true when there is no body.
 */
#include "script/conditions/MehrVergleichSummand.h"

#include "script/conditions/MehrVergleichSummand_Class.h"

CMehrVergleichSummand::CMehrVergleichSummand() = default;

CMehrVergleichSummand::CMehrVergleichSummand(std::unique_ptr<CMehrVergleichSummand_Class> body)
    : m_body(std::move(body))
{
}

CMehrVergleichSummand::~CMehrVergleichSummand() = default;

bool CMehrVergleichSummand::Apply(bool left, void* context) const
{
    if (m_body)
        return m_body->Apply(left, context);
    return true;
}
