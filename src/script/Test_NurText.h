#pragma once
// CTest_NurText: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_NurText : public CSelfTestBase
{
public:
    BOOL Test_NurText();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
