#pragma once
// The condition rule of the expression language: comparisons, IN, TRUE, FALSE, NOT and parentheses, with at
// most one AND or OR. «a AND b AND c» reads as «a AND b» and leaves the rest for the caller, as stored scripts
// expect. "=" and "<>" compare numbers when both sides are numbers and texts otherwise; "$=" and "$<>" always
// compare texts. Text comparisons ignore case and surrounding whitespace.

#include <memory>

class CScanner;
class CVergleich;

std::unique_ptr<CVergleich> ParseCondition(CScanner& scanner);
