/*
 * Self-test that the text false parses to type code 4 with GetBool false; Test_true checks the
 * same code with true.
 */
#include "script/Test_false.h"

#include <memory>

#include "foundation/Scanner.h"
#include "script/Json.h"
#include "script/JsonArray.h"
#include "script/JsonObject.h"
#include "script/JsonParser.h"

BOOL CTest_false::Test_false()
{
    CScanner scanner("false");
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    if (!value || value->GetType() != 4 || value->GetBool())
        return Fail("Kein false");
    return TRUE;
}

REGISTER_SELFTEST(CTest_false, Test_false)
