#pragma once
// CTest_ArrayGemischt: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_ArrayGemischt : public JsonSelfTest
{
public:
    BOOL Test_ArrayGemischt();
};
