/*
 * Checks that "true" reads as type code 4, with GetBool giving true.
 */
#include "script/json/selftests/Test_true.h"

#include <memory>

#include "script/json/Json.h"

BOOL CTest_true::Test_true()
{
    std::unique_ptr<CJson> value = Parse("true");
    if (!value || value->GetType() != 4 || !value->GetBool())
        return Fail("Kein true");
    return TRUE;
}

REGISTER_SELFTEST(CTest_true, Test_true)
