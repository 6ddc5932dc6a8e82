#pragma once
// The text side of the number fields: which texts a number field lets the user type, the message for a value
// above the field's maximum, and the reading of a typed number in the number exchange. The decimal point is
// "." here whatever the C library's locale says; a comma typed by the user is read as the decimal point.

#include "platform/String.h"

// Characters at the start of the text that form a decimal number: leading white space, a sign, digits with at
// most one point, and an exponent with at least one digit. 0 when the text does not start with a number.
int LeadingNumberLength(const CString& text);

// The text with every comma turned into a point, as a number field reads what the user typed.
CString NumberFieldText(const CString& typed);
// A number field keeps a typed text when, read with commas as points, it is empty, a lone "+" or "-", or one
// number with nothing after it.
bool IsAcceptedNumberText(const CString& typed);

// "Wert <text> zu groß.Max <maximum>." with the maximum written without decimals for whole-number fields,
// else with two.
CString NumberTooLargeMessage(const CString& text, double maximum, BOOL wholeNumber);

// A typed number as the number exchange stores it: of "." and "," the one that comes first is taken as the
// thousands separator and dropped when both occur (unless the text starts with a comma), a comma left over is
// the decimal point. 0 for the empty text.
double DoubleFromInput(const CString& text);
