#pragma once
// Date values as text: the user's short date, times, the pattern of the user's short date, weekday and month
// names, and the build date of the program.

#include "platform/OleDateTime.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

// The user's short date; "??.??.????" for an invalid value, "" for a null one.
CString DateToString(const COleDateTime& date);
// "" for an invalid value, else DateToString.
CString DateToStringOrEmpty(const COleDateTime& date);
// "hh:mm:ss".
CString TimeToString(const COleDateTime& date);
// DateToString, a blank and TimeToString.
CString DateTimeToString(const COleDateTime& date);
CString FormatDateTime(const COleDateTime& date);
// The current time in the user's form.
CString GetCurrentTimeText();
// The user's short date as a strftime-style pattern, such as "%d.%m.%Y" or "%m/%e/%Y"; built once.
CString GetDateFormatPattern();
// Forgets the pattern, so the next call reads the user's locale again (for tests and a change of locale).
void ResetDateFormatPattern();
// The user's short date without its year: "22.01".
CString DateToStringWithoutYear(const COleDateTime& date);
// The user's short date with a two-digit year: "22.01.99".
CString DateToShortYearString(const COleDateTime& date);
// "yyyymmdd".
CString DateToDigits(const COleDateTime& date);
// A number of hours as "hh:mm"; 1.5 gives "01:30".
CString HoursToText(double hours);
// "So" .. "Sa"; "" for a value that is not valid.
CString WeekdayShortName(const COleDateTime& date);
// "Sonntag" .. "Samstag"; "" for a value that is not valid.
CString WeekdayName(const COleDateTime& date);
// 0 "Montag" .. 6 "Sonntag", and 7 "Montag" again; "" for other numbers.
CString WeekdayNameByNumber(int number);
// 1 "Januar" .. 12 "Dezember"; "" for other numbers.
CString MonthName(int month);
// The compiler's build date ("Mar  7 2024") as "7.3.2024".
CString ConvertCompileDate(const CString& text);

class CTest_Datumsfunktionen : public CSelfTestBase
{
public:
    BOOL Test_Datumsfunktionen();
};
