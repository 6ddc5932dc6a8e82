#pragma once
// The scanner of the expression language: a CScanner that also skips "//" and "/* */" comments.

#include "foundation/text/Scanner.h"

class CScriptscanner : public CScanner
{
public:
    CScriptscanner() = default;
    explicit CScriptscanner(const CString& text) : CScanner(text) {}
    ~CScriptscanner() override;

    BOOL SkipComment() override;
};
