/*
 * Inequality after normalisation: "abc" $<> " ABC " is false, while "abc" $<> "abd" is true.
 */
#pragma once
// CVergleich_Textungleichheit: text "$<>" text.

#include "script/conditions/TextComparison.h"

class CVergleich_Textungleichheit : public TextComparison
{
public:
    using TextComparison::TextComparison;

protected:
    bool Compare(const CString& left, const CString& right) const override { return left != right; }
};
