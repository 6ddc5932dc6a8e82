/*
 * Equality after TextComparison normalises both sides, so " abc" $= "ABC" is true.
 */
#pragma once
// CVergleich_Textgleichheit: text "$=" text.

#include "script/conditions/TextComparison.h"

class CVergleich_Textgleichheit : public TextComparison
{
public:
    using TextComparison::TextComparison;

protected:
    bool Compare(const CString& left, const CString& right) const override { return left == right; }
};
