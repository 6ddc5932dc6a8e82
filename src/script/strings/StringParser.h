#pragma once
// The string rules of the expression language. A string expression never fails: it holds as many factors as
// could be read, possibly none, so an empty one is valid wherever a string expression is expected. Quoted
// literals know no escapes and run to the next closing character, or to the end of the text without one.

#include <memory>

class CListOfStrings;
class CScanner;
class CStringAusdruck;
class Cstring_expression;
class CZeichenkette;

std::unique_ptr<CStringAusdruck> ParseStringExpression(CScanner& scanner);
// A literal in double quotation marks; the JSON reader reads its strings with it.
std::unique_ptr<Cstring_expression> ParseQuotedText(CScanner& scanner);
// The page script's plain text: a "..." or |...| literal, or else the empty text. It never fails.
std::unique_ptr<CZeichenkette> ParsePlainText(CScanner& scanner);
// String expressions separated by ","; never fails.
std::unique_ptr<CListOfStrings> ParseStringList(CScanner& scanner);
