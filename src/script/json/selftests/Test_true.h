#pragma once
// CTest_true: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_true : public JsonSelfTest
{
public:
    BOOL Test_true();
};
