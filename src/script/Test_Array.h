#pragma once
// CTest_Array: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_Array : public CSelfTestBase
{
public:
    BOOL Test_Array();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
