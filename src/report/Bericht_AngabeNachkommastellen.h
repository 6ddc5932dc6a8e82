/*
 * Holds the literal after the colon of a NUMBER declaration and reads it back as the new
 * variable's decimal count.
 */
#pragma once
// CBericht_AngabeNachkommastellen: the ": decimals" of a NUMBER declaration.

#include <memory>

#include "script/core/Sprachelement.h"
#include "script/numbers/num.h"

class CBericht_AngabeNachkommastellen : public CSprachelement
{
public:
    explicit CBericht_AngabeNachkommastellen(std::unique_ptr<Cnum> decimals) : m_decimals(std::move(decimals)) {}
    int GetDecimals() const { return m_decimals->GetValue(); }

private:
    std::unique_ptr<Cnum> m_decimals;
};
