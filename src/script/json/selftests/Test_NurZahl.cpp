/*
 * Checks that a bare "1.234" reads as a number, type code 5, and compares exactly equal to the
 * literal 1.234.
 */
#include "script/json/selftests/Test_NurZahl.h"

#include <memory>

#include "script/json/Json.h"

BOOL CTest_NurZahl::Test_NurZahl()
{
    std::unique_ptr<CJson> value = Parse("1.234");
    if (!value || value->GetType() != 5 || value->GetNumber() != 1.234)
        return Fail("Falsche Zahl");
    return TRUE;
}

REGISTER_SELFTEST(CTest_NurZahl, Test_NurZahl)
