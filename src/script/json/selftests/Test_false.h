#pragma once
// CTest_false: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_false : public JsonSelfTest
{
public:
    BOOL Test_false();
};
