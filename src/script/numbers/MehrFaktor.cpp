/*
 * Forwards a multiplicative step to its body; a wrapper built without a body yields 0 whatever the
 * left value.
 */
#include "script/numbers/MehrFaktor.h"

#include "script/numbers/MehrFaktor_Class.h"

CMehrFaktor::CMehrFaktor() = default;

CMehrFaktor::CMehrFaktor(std::unique_ptr<CMehrFaktor_Class> body) : m_body(std::move(body)) {}

CMehrFaktor::~CMehrFaktor() = default;

double CMehrFaktor::Apply(double left, void* context) const
{
    if (m_body)
        return m_body->Apply(left, context);
    return 0;
}
