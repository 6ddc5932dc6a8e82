#pragma once
// CTest_Null: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_Null : public JsonSelfTest
{
public:
    BOOL Test_Null();
};
