/*
 * Checks that an array may mix kinds: "[1,2,\"Hallo\"]" reads as three elements, two numbers and
 * then a string.
 */
#include "script/json/selftests/Test_ArrayGemischt.h"

#include <memory>

#include "script/json/Json.h"
#include "script/json/JsonArray.h"

BOOL CTest_ArrayGemischt::Test_ArrayGemischt()
{
    std::unique_ptr<CJson> value = Parse("[1,2,\"Hallo\"]");
    CJsonArray* array = value ? value->GetArray() : nullptr;
    if (!array || value->GetType() != 3 || array->GetCount() != 3)
        return Fail("Kein Feld mit drei Elementen");
    CString text;
    // GetText writes into text and returns it, so the comparison sees the third element's content
    // without its quotes.
    if (array->GetAt(0)->GetNumber() != 1 || array->GetAt(1)->GetNumber() != 2 ||
        array->GetAt(2)->GetText(text) != "Hallo")
        return Fail("Falscher Wert im Feld");
    return TRUE;
}

REGISTER_SELFTEST(CTest_ArrayGemischt, Test_ArrayGemischt)
