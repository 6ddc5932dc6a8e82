#pragma once
// Number rules shared by the expression language and the script variables.

#include "platform/String.h"

// The value of a division by zero and of a power with a negative base: eleven nines, which stored scripts test
// for.
constexpr double kImpossibleResult = 99999999999.0;

// Cuts towards zero to a whole number; values beyond the int range give its limits, not-a-number gives 0.
int WholeNumber(double value);
// Decimals that a number format can show: 0 to 15.
int ClampDecimals(int decimals);
// The text of a number with the program's decimal separator ",".
CString ScriptNumberText(double value, int decimals);
// A number typed with a decimal comma or point.
double ScriptTextNumber(const CString& text);
// The longest beginning of the text whose characters are all in the set (including) or all outside it.
CString SpanOfCharacters(const CString& text, const CString& set, bool including);
