/*
 * Checks that an object written across lines, with CR LF and spaces around the colon, still gives
 * its member's text by name.
 */
#include "script/json/selftests/Test_Objekt.h"

#include <memory>

#include "script/json/Json.h"
#include "script/json/JsonObject.h"

BOOL CTest_Objekt::Test_Objekt()
{
    std::unique_ptr<CJson> value = Parse("{\r\n  \"Message\" : \"Hello World\"\r\n}");
    CJsonObject* object = value ? value->GetObject() : nullptr;
    if (!object || object->GetMemberText("Message") != "Hello World")
        return Fail("Falscher Text im Objekt");
    return TRUE;
}

REGISTER_SELFTEST(CTest_Objekt, Test_Objekt)
