/*
 * Self-test that the text true parses to type code 4 with GetBool true; Test_false checks the same
 * code with false.
 */
#include "script/Test_true.h"

#include <memory>

#include "foundation/Scanner.h"
#include "script/Json.h"
#include "script/JsonArray.h"
#include "script/JsonObject.h"
#include "script/JsonParser.h"

BOOL CTest_true::Test_true()
{
    CScanner scanner("true");
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    if (!value || value->GetType() != 4 || !value->GetBool())
        return Fail("Kein true");
    return TRUE;
}

REGISTER_SELFTEST(CTest_true, Test_true)
