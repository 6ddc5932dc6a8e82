/*
 * Forwards an additive step to its body; a wrapper built without a body yields 0 whatever the left
 * value.
 */
#include "script/numbers/MehrSummand.h"

#include "script/numbers/MehrSummand_Class.h"

CMehrSummand::CMehrSummand() = default;

CMehrSummand::CMehrSummand(std::unique_ptr<CMehrSummand_Class> body) : m_body(std::move(body)) {}

CMehrSummand::~CMehrSummand() = default;

double CMehrSummand::Apply(double left, void* context) const
{
    if (m_body)
        return m_body->Apply(left, context);
    return 0;
}
