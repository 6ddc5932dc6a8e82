#pragma once
// CTest_NurZahl: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_NurZahl : public JsonSelfTest
{
public:
    BOOL Test_NurZahl();
};
