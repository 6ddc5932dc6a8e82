#pragma once
// The scanner of the report page script: a CScanner that also skips "//" and "/* */" comments.

#include "foundation/text/Scanner.h"

class CBerichtScan : public CScanner
{
public:
    CBerichtScan() = default;
    explicit CBerichtScan(const CString& text) : CScanner(text) {}
    ~CBerichtScan() override;

    BOOL SkipComment() override;
};
