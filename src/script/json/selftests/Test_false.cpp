/*
 * Checks that "false" reads as type code 4, the same code true has, with GetBool giving false.
 */
#include "script/json/selftests/Test_false.h"

#include <memory>

#include "script/json/Json.h"

BOOL CTest_false::Test_false()
{
    std::unique_ptr<CJson> value = Parse("false");
    if (!value || value->GetType() != 4 || value->GetBool())
        return Fail("Kein false");
    return TRUE;
}

REGISTER_SELFTEST(CTest_false, Test_false)
