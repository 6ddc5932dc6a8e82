#pragma once
// CTest_Array: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_Array : public JsonSelfTest
{
public:
    BOOL Test_Array();
};
