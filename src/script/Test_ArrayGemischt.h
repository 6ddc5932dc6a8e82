#pragma once
// CTest_ArrayGemischt: a self-test of the JSON reader.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CTest_ArrayGemischt : public CSelfTestBase
{
public:
    BOOL Test_ArrayGemischt();

private:
    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
