#pragma once
// CTest_Null: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_Null : public CSelfTestBase
{
public:
    BOOL Test_Null();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
