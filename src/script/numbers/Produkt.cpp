/*
 * Multiplies the value so far by the right factor, evaluated in the caller's context.
 */
#include "script/numbers/Produkt.h"

#include "script/numbers/ZahlFaktor.h"

CProdukt::CProdukt(std::unique_ptr<CZahlFaktor> right) : m_right(std::move(right)) {}

CProdukt::~CProdukt() = default;

double CProdukt::Apply(double left, void* context) const
{
    const double right = m_right->Evaluate(context);
    return right * left;
}
