#pragma once
// Numbers to text and text to numbers, as every subsystem writes and reads them. Decimal texts start from the
// fixed-point form with "." and get their separator by replacement; an empty separator argument means the
// user's decimal separator. No function here depends on the C library's locale.

#include "platform/SelfTest.h"
#include "platform/String.h"

#include <string>
#include <string_view>

// "0" is put in front (in front of a minus sign too) until the text has minDigits characters.
CString IntStr(int value, int minDigits);
CString IntToStr(int value);
CString IntStr8(int value);
// The pointer's full address as a decimal text of at least 12 digits: a key that tells objects apart.
CString PointerKeyStr(const void* pointer);
// Upper-case hexadecimal, "0" put in front up to minDigits; a negative value gives its 32-bit two's complement.
CString HexStr(int value, int minDigits);
// Leading blanks, a sign and "0x" accepted; reading stops at the first non-hex character; 0 when none.
int HexToInt(const CString& text);
// Every blank removed first, then as HexToInt.
int HexPairToInt(const CString& text);
// Accumulates every character as a hex digit, rejecting none.
double HexToDouble(const CString& text);
// "RRGGBB" to a colour value with red in the low byte.
COLORREF HexToColor(const CString& text);

CString DoubleStr(double value, int decimals, const CString& separator = CString());
// DoubleStr with the separator "," or "." into a buffer the caller reuses (the conversion's hot path).
void DoubleStrInto(std::string& out, double value, int decimals, char separator);
// DoubleStr with thousands separators: "," as separator gives "." for thousands, anything else "." and ",".
CString DoubleStrPoint(double value, int decimals, const CString& separator = CString());
// Trailing zeros and a trailing separator dropped; empty for 0.
CString DoubleStrTrimmed(double value, int decimals, const CString& separator = CString());
// Empty when the value shows as 0 with these decimals.
CString DoubleStrOrEmpty(double value, int decimals, const CString& separator = CString());
// At least 12 characters, "0" put in front.
CString ZeroPaddedNumberStr(double value, int decimals);
CString ZeroPaddedAmountStr(double value);
CString EuroStr(double value);
CString AmountStrPoint(double value);
// The value as DoubleStr shows it.
double RoundDecimals(double value, int decimals);
double RoundTwoDecimals(double value);
// "hh:mm" or "hh:mm:ss" of a number of hours, each part truncated.
CString HoursToTimeStr(double hours, BOOL withSeconds);
// A typed time ("8", "830", "8:30") as "hh:mm"; empty for empty or over-long input, "Invalid DateTime" when it
// does not read as a time of day.
CString TimeTextStr(const CString& text);

// Reads "1.234,56" and "1,234.56" alike: of "." and ",", the one that comes last is the decimal separator.
double StrToDouble(std::string_view text);
inline double StrToDouble(const CString& text)
{
    return StrToDouble(text.view());
}
inline double StrToDouble(const char* text)
{
    return StrToDouble(std::string_view(text));
}
// Leading blanks and a sign accepted; reading stops at the first non-digit; clamped to the int range.
int StrToInt(const CString& text);
// Digits, signs and at most one decimal separator of the string table's language.
BOOL IsNumberStr(const CString& text);
BOOL IsYes(const CString& text);

// The spreadsheet letters of a 0-based column: 0 "A", 26 "AA".
CString ExcelColumnStr(int index);

// 0 to n.
int RandomInt(int n);
double Interpolate(int x, int x0, double y0, int x1, double y1);
double AbsValue(double value);
double NonNegative(double value);

class CTest_IntStr : public CSelfTestBase
{
public:
    BOOL Test_IntStr();
};

class CTest_TestDoubleStrPoint : public CSelfTestBase
{
public:
    BOOL Test_TestDoubleStrPoint();
};

class CTest_TextExcelColumnStr : public CSelfTestBase
{
public:
    BOOL Test_TextExcelColumnStr();
};
