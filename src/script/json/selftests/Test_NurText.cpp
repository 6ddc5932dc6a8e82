/*
 * Checks that a lone quoted string reads as type code 1, with its content and without the quotes
 * as its text.
 */
#include "script/json/selftests/Test_NurText.h"

#include <memory>

#include "script/json/Json.h"

BOOL CTest_NurText::Test_NurText()
{
    std::unique_ptr<CJson> value = Parse("\"Hello World\"");
    CString text;
    if (!value || value->GetType() != 1 || value->GetText(text) != "Hello World")
        return Fail("Falscher Text");
    return TRUE;
}

REGISTER_SELFTEST(CTest_NurText, Test_NurText)
