#pragma once
// CTest_Objekt: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_Objekt : public CSelfTestBase
{
public:
    BOOL Test_Objekt();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
