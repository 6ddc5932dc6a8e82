/*
 * Self-test that the text null parses to a value with type code 0; the registration below lets the
 * self-test runner call Test_Null.
 */
#include "script/Test_Null.h"

#include <memory>

#include "foundation/Scanner.h"
#include "script/Json.h"
#include "script/JsonArray.h"
#include "script/JsonObject.h"
#include "script/JsonParser.h"

BOOL CTest_Null::Test_Null()
{
    CScanner scanner("null");
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    if (!value || value->GetType() != 0)
        return Fail("Kein null");
    return TRUE;
}

REGISTER_SELFTEST(CTest_Null, Test_Null)
