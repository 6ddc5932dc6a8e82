#pragma once
// CTest_NurText: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_NurText : public JsonSelfTest
{
public:
    BOOL Test_NurText();
};
