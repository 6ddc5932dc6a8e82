#pragma once
// Message templates: "%1" to "%7" in a pattern are replaced by the given values. The values are inserted as
// they stand: a value holding "%2", "%s" or "%%" is never read as a placeholder or a format.
// With the printf pass, the pattern's own printf directives are applied as well: "%%" becomes "%" and each
// "%s" (with its flags, width and precision) takes the next value in order. A directive without a matching
// text value stays in the text unchanged.

#include "platform/SelfTest.h"
#include "platform/String.h"

CString FormatStr1(const CString& pattern, const CString& value1, BOOL printfPass = FALSE);
CString FormatStr2(const CString& pattern, const CString& value1, const CString& value2, BOOL printfPass = FALSE);
CString FormatStr3(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                   BOOL printfPass = FALSE);
CString FormatStr4(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                   const CString& value4, BOOL printfPass = FALSE);
CString FormatStr5(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                   const CString& value4, const CString& value5, BOOL printfPass = FALSE);
// "%1" to "%7"; no printf pass.
CString FormatStr(const CString& pattern, const CString& value1, const CString& value2 = CString(),
                  const CString& value3 = CString(), const CString& value4 = CString(),
                  const CString& value5 = CString(), const CString& value6 = CString(),
                  const CString& value7 = CString());
// The pattern's first integer directive ("%d", "%05d", "%x" ...) formats the value; "%%" becomes "%".
// Any other directive stays in the text unchanged.
CString FormatIntStr(const CString& pattern, int value);

class CTest_FormatStr : public CSelfTestBase
{
public:
    BOOL Test_FormatStr();
};
