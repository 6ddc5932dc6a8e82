#pragma once
// CTest_true: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_true : public CSelfTestBase
{
public:
    BOOL Test_true();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
