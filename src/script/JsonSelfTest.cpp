/*
 * Parses one JSON value from a C string through a fresh scanner, for self-tests.
 */
#include "script/JsonSelfTest.h"

#include "foundation/text/Scanner.h"
#include "script/Json.h"
#include "script/JsonParser.h"

std::unique_ptr<CJson> JsonSelfTest::Parse(const char* text)
{
    CScanner scanner(text);
    return ParseJsonValue(scanner);
}
