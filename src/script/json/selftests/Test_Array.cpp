/*
 * Checks that "[1,2,3]" reads as an array, type code 3, holding 1, 2 and 3 in that order.
 */
#include "script/json/selftests/Test_Array.h"

#include <memory>

#include "script/json/Json.h"
#include "script/json/JsonArray.h"

BOOL CTest_Array::Test_Array()
{
    std::unique_ptr<CJson> value = Parse("[1,2,3]");
    // GetArray is null for anything but an array, so this one pointer covers both a failed read
    // and a wrong kind.
    CJsonArray* array = value ? value->GetArray() : nullptr;
    if (!array || value->GetType() != 3 || array->GetCount() != 3)
        return Fail("Kein Feld mit drei Elementen");
    for (int i = 0; i < 3; ++i)
    {
        if (array->GetAt(i)->GetNumber() != i + 1)
            return Fail("Falscher Wert im Feld");
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_Array, Test_Array)
