/*
 * Checks that "null" reads as a value with type code 0.
 */
#include "script/json/selftests/Test_Null.h"

#include <memory>

#include "script/json/Json.h"

BOOL CTest_Null::Test_Null()
{
    std::unique_ptr<CJson> value = Parse("null");
    if (!value || value->GetType() != 0)
        return Fail("Kein null");
    return TRUE;
}

REGISTER_SELFTEST(CTest_Null, Test_Null)
