/*
 * Parses JSON text by recursive descent. ParseJsonValue tries object, array, string, number and
 * the three keywords in that order, then the hook. Objects and arrays call back into it for each
 * value. Every rule opens a ParseAttempt, so a failing rule leaves the scanner where it began, and
 * the next alternative starts from the same place.
 */
#include "script/json/JsonParser.h"

#include "foundation/text/Scanner.h"
#include "script/core/ParseAttempt.h"
#include "script/json/JS_member.h"
#include "script/json/Json.h"
#include "script/json/JsonArray.h"
#include "script/json/JsonFalse.h"
#include "script/json/JsonNull.h"
#include "script/json/JsonNumber.h"
#include "script/json/JsonObject.h"
#include "script/json/JsonString.h"
#include "script/json/JsonTrue.h"
#include "script/numbers/NumberParser.h"
#include "script/numbers/num_double.h"
#include "script/strings/StringParser.h"
#include "script/strings/string_expression.h"

ParseHook<CJson_Class> JsonValueHook = nullptr;

namespace
{
// A member is a quoted name, a colon and a value. If any part fails, the scanner rewinds to before
// the name and ParseList sees no item.
std::unique_ptr<CJS_member> ParseMember(CScanner& scanner)
{
    ParseAttempt attempt(scanner);
    std::unique_ptr<Cstring_expression> name = ParseQuotedText(scanner);
    if (!name || !scanner.MatchKeyword(":"))
        return attempt.Fail(ParseAttempt::kMissing);
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    if (!value)
        return attempt.Fail(ParseAttempt::kMissing);
    return attempt.Make<CJS_member>(std::move(name), std::move(value));
}

// An opening bracket, optionally an item followed by ", item" pairs, a closing bracket. After a comma an item
// that does not parse ends the list, so a trailing comma is accepted.
template <class Container, class Item, std::unique_ptr<Item> (*Rule)(CScanner&),
          void (Container::*Add)(std::unique_ptr<Item>)>
std::unique_ptr<CJson_Class> ParseList(CScanner& scanner, const char* open, const char* close)
{
    ParseAttempt attempt(scanner);
    if (!scanner.MatchKeyword(open))
        return attempt.Fail(ParseAttempt::kMissing);
    // The container exists before its first item, so "{}" and "[]" give empty ones. Its position
    // is where the attempt started, before the whitespace in front of the opening bracket.
    auto container = attempt.Make<Container>();
    // A missing first item is no error here: the list simply goes on to check for the closing
    // bracket.
    if (std::unique_ptr<Item> first = Rule(scanner))
    {
        (container.get()->*Add)(std::move(first));
        while (scanner.MatchKeyword(","))
        {
            std::unique_ptr<Item> item = Rule(scanner);
            // A failed item rewinds to just after the comma, so "[1,]" still reaches the closing
            // bracket and yields one element.
            if (!item)
                break;
            (container.get()->*Add)(std::move(item));
        }
    }
    // Anything else ends the list with a failure. For "[1 2]", this check fails at 2, the
    // container is dropped and the scanner returns to the array's start.
    if (!scanner.MatchKeyword(close))
        return attempt.Fail(ParseAttempt::kMissing);
    return container;
}

std::unique_ptr<CJson_Class> ParseObject(CScanner& scanner)
{
    return ParseList<CJsonObject, CJS_member, &ParseMember, &CJsonObject::AddMember>(scanner, "{", "}");
}

std::unique_ptr<CJson_Class> ParseArray(CScanner& scanner)
{
    // Array items are full JSON values, so arrays and objects nest through ParseJsonValue.
    return ParseList<CJsonArray, CJson, &ParseJsonValue, &CJsonArray::Add>(scanner, "[", "]");
}

std::unique_ptr<CJson_Class> ParseString(CScanner& scanner)
{
    return ParseWrapped<CJsonString, CJson_Class, Cstring_expression, &ParseQuotedText>(scanner);
}

std::unique_ptr<CJson_Class> ParseNumber(CScanner& scanner)
{
    return ParseWrapped<CJsonNumber, CJson_Class, Cnum_double, &ParseNumberLiteral>(scanner);
}

std::unique_ptr<CJson_Class> ParseTrue(CScanner& scanner)
{
    return ParseKeyword<CJsonTrue, CJson_Class>(scanner, "TRUE");
}

std::unique_ptr<CJson_Class> ParseFalse(CScanner& scanner)
{
    return ParseKeyword<CJsonFalse, CJson_Class>(scanner, "FALSE");
}

std::unique_ptr<CJson_Class> ParseNull(CScanner& scanner)
{
    return ParseKeyword<CJsonNull, CJson_Class>(scanner, "NULL");
}
}  // namespace

// The first alternative that parses wins. When all fail, including a set JsonValueHook, the result
// is null and kNoAlternative is recorded.
std::unique_ptr<CJson> ParseJsonValue(CScanner& scanner)
{
    return ParseChoice<CJson, CJson_Class>(
        scanner, {&ParseObject, &ParseArray, &ParseString, &ParseNumber, &ParseTrue, &ParseFalse, &ParseNull},
        JsonValueHook);
}
