#pragma once
// CTest_Objekt: a self-test of the JSON reader.

#include "script/json/selftests/JsonSelfTest.h"

class CTest_Objekt : public JsonSelfTest
{
public:
    BOOL Test_Objekt();
};
