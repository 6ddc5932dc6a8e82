/*
 * Reads one JSON value from a text through a scanner placed at its start.
 */
#include "script/json/selftests/JsonSelfTest.h"

#include "foundation/text/Scanner.h"
#include "script/json/Json.h"
#include "script/json/JsonParser.h"

std::unique_ptr<CJson> JsonSelfTest::Parse(const char* text)
{
    CScanner scanner(text);
    // The scanner lives only for this call; the returned value belongs to the caller.
    return ParseJsonValue(scanner);
}
