/*
 * Self-test that the bare number 1.234 parses to type code 5 and compares exactly equal to the
 * double literal 1.234.
 */
#include "script/Test_NurZahl.h"

#include <memory>

#include "foundation/Scanner.h"
#include "script/Json.h"
#include "script/JsonArray.h"
#include "script/JsonObject.h"
#include "script/JsonParser.h"

BOOL CTest_NurZahl::Test_NurZahl()
{
    CScanner scanner("1.234");
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    if (!value || value->GetType() != 5 || value->GetNumber() != 1.234)
        return Fail("Falsche Zahl");
    return TRUE;
}

REGISTER_SELFTEST(CTest_NurZahl, Test_NurZahl)
