#pragma once
// Working on the lines of a text.

#include "platform/SelfTest.h"
#include "platform/String.h"

// Every "\r" removed, then every "\n" turned into "\r\n".
CString ToCrLf(const CString& text);
CString RemoveCR(const CString& text);
// The text before the first line feed, without any "\r".
CString FirstLine(const CString& text);
// 1 + the number of line feeds before byte position n (n limited to the length).
int LineNumberAt(const CString& text, int n);
// Removes every run of blanks that stands directly before a line end; blanks and tabs at the very end and
// tabs anywhere stay.
CString TrimLineEnds(const CString& text);
// Indents every line by n blanks; a final line end gets no indentation after it.
CString ShiftLines(const CString& text, int n);

class CTest_Shift : public CSelfTestBase
{
public:
    BOOL Test_Shift();
};

class CTest_TrimLeftSpace : public CSelfTestBase
{
public:
    BOOL Test_TrimLeftSpace();
};
