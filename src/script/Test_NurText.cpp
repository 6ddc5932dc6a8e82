/*
 * Self-test that a lone quoted string parses to type code 1 and that its text reads Hello World
 * without the surrounding quotes.
 */
#include "script/Test_NurText.h"

#include <memory>

#include "foundation/Scanner.h"
#include "script/Json.h"
#include "script/JsonArray.h"
#include "script/JsonObject.h"
#include "script/JsonParser.h"

BOOL CTest_NurText::Test_NurText()
{
    CScanner scanner("\"Hello World\"");
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    CString text;
    if (!value || value->GetType() != 1 || value->GetText(text) != "Hello World")
        return Fail("Falscher Text");
    return TRUE;
}

REGISTER_SELFTEST(CTest_NurText, Test_NurText)
