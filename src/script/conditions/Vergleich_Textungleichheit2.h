#pragma once
// CVergleich_Textungleichheit2: text "<>" text, when the sides are no numbers.

#include "script/conditions/TextComparison.h"

class CVergleich_Textungleichheit2 : public TextComparison
{
public:
    using TextComparison::TextComparison;

protected:
    bool Compare(const CString& left, const CString& right) const override { return left != right; }
};
