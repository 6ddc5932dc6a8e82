/*
 * Forwards Evaluate to the owned body; a factor built without a body evaluates to 0.
 */
#include "script/numbers/ZahlFaktor.h"

#include "script/numbers/ZahlFaktor_Class.h"

CZahlFaktor::CZahlFaktor() = default;

CZahlFaktor::CZahlFaktor(std::unique_ptr<CZahlFaktor_Class> body) : m_body(std::move(body)) {}

CZahlFaktor::~CZahlFaktor() = default;

double CZahlFaktor::Evaluate(void* context) const
{
    if (m_body)
        return m_body->Evaluate(context);
    return 0;
}
