/*
 * Evaluates a number literal by returning the value held by its Cnum_double; the evaluation
 * context is ignored.
 */
#include "script/numbers/Zahlenangabe.h"

#include "script/numbers/num_double.h"

CZahlenangabe::CZahlenangabe(std::unique_ptr<Cnum_double> number) : m_number(std::move(number)) {}

CZahlenangabe::~CZahlenangabe() = default;

double CZahlenangabe::Evaluate(void* context) const
{
    (void)context;
    return m_number->GetValue();
}
