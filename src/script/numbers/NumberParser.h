#pragma once
// The number rules of the expression language. Each parse function returns a new element owned by the caller,
// or null with the failure in the scanner's error record and the scanner where it was.
//
// "+" and "-" bind weakest; "*", "/" and "^" share one level; both levels associate to the left, so 2^3^2 is
// 64. There is no unary minus: a sign belongs to a number literal only. Keywords match without a word boundary,
// which is why SQRT is tried before SQR. Stored scripts rely on every one of these rules.

#include <memory>

class CScanner;
class Cid;
class Cnum;
class Cnum_double;
class CZahlAusdruck;

std::unique_ptr<CZahlAusdruck> ParseNumberExpression(CScanner& scanner);
// A number with an optional sign and an optional decimal part; digits are needed on both sides of the point,
// and whitespace may stand around the sign and the point.
std::unique_ptr<Cnum_double> ParseNumberLiteral(CScanner& scanner);
// A token that begins with a letter or "_".
std::unique_ptr<Cid> ParseIdentifier(CScanner& scanner);
// A token that begins with a digit, read as the C library's atoi reads it.
std::unique_ptr<Cnum> ParseInteger(CScanner& scanner);

// The codes the number rules record beside the common ones.
constexpr int kIdentifierExpected = 17;
constexpr int kIntegerExpected = 18;
constexpr int kDigitsExpected = 19;
constexpr int kDecimalsExpected = 20;
