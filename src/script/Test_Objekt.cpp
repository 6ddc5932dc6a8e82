/*
 * Self-test that an object written across CRLF-separated lines parses and that its Message member
 * reads Hello World, so line breaks and blanks between tokens must be skipped.
 */
#include "script/Test_Objekt.h"

#include <memory>

#include "foundation/Scanner.h"
#include "script/Json.h"
#include "script/JsonArray.h"
#include "script/JsonObject.h"
#include "script/JsonParser.h"

BOOL CTest_Objekt::Test_Objekt()
{
    CScanner scanner("{\r\n  \"Message\" : \"Hello World\"\r\n}");
    std::unique_ptr<CJson> value = ParseJsonValue(scanner);
    CJsonObject* object = value ? value->GetObject() : nullptr;
    if (!object || object->GetMemberText("Message") != "Hello World")
        return Fail("Falscher Text im Objekt");
    return TRUE;
}

REGISTER_SELFTEST(CTest_Objekt, Test_Objekt)
