#pragma once
// Questions about the machine (processor load and core count, read from /proc/stat and the C library), the
// test for the German texts, and a family of functions that turn a value into its usual text.

#include "platform/Geometry.h"
#include "platform/OleDateTime.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

// TRUE when the string table holds the German texts.
BOOL HasGermanResources();
// The processors' load in percent over a tenth of a second; 0 when it cannot be read.
int GetCpuLoad();
// The number of processor cores online; asked once and kept, 0 (asked again next time) when not known.
int GetCpuCoreCount();

// Decimal, no padding.
CString ValueToText(const int* value);
// The number with the decimals and the user's decimal separator, followed by the unit.
CString ValueToText(const double* value, int decimals, const CString& unit);
CString ValueToText(const CString* value);
// The date as DateToString writes it.
CString ValueToText(const COleDateTime* value);
// "(left,top)-(right,bottom)".
CString ValueToText(const CRect* value);
// "cx=width, cy=height".
CString ValueToText(const CSize* value);

class CTest_TestGetCPU : public CSelfTestBase
{
public:
    // Reads the processor load once; it has no failing outcome.
    BOOL Test_TestGetCPU();
};

class CTest_Swap : public CSelfTestBase
{
public:
    BOOL Test_Swap();
};
