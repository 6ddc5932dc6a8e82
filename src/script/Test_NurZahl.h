#pragma once
// CTest_NurZahl: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_NurZahl : public CSelfTestBase
{
public:
    BOOL Test_NurZahl();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
