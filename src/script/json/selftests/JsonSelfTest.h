#pragma once
// JsonSelfTest: what the JSON reader's self-tests share: reading a text and reporting a failure.

#include <memory>

#include "platform/SelfTest.h"
#include "platform/String.h"

class CJson;

class JsonSelfTest : public CSelfTestBase
{
protected:
    // The value the text holds, or null when it holds none.
    static std::unique_ptr<CJson> Parse(const char* text);

    BOOL Fail(const CString& text)
    {
        SetErrorText(text);
        return FALSE;
    }
};
