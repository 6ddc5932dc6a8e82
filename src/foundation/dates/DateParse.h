#pragma once
// Date values made from parts and read from text: the stored and typed forms of dates and times. No function
// throws; text that cannot be read gives a value whose status is invalid.

#include "platform/OleDateTime.h"
#include "platform/String.h"

// The invalid date of the program: 0.0 with status invalid.
COleDateTime& MakeInvalidDate(COleDateTime& date);
BOOL IsValidDate(const COleDateTime& date);
// That day at 00:00:00; status invalid when the day does not exist.
COleDateTime MakeDate(int year, int month, int day);
COleDateTime& SetDate(COleDateTime& date, int year, int month, int day);

// A date in the user's form, or in the German, US, UK or year-month-day form; time 00:00:00.
COleDateTime ParseDateText(const CString& text);
// What the user types into a date field: any ParseDateText form, a bare day of the current month, day and month
// or day, month and year as digits in the user's order, "+n" for n days from now and "-n" for n days back.
COleDateTime ParseDateInput(const CString& text);
// A date and time in the user's form.
COleDateTime StringToDateTime(const CString& text);
// A typed time of day ("12:30:15", "12 : 30", empty for now) on 30 December 1899. Minutes and seconds outside
// 0-59 read as 0; the hour is not limited, so an hour past 23 gives status invalid.
void ParseTimeInput(const CString& text, COleDateTime& out);
// ParseTimeInput as "hhmmss".
CString TimeInputToDigits(const CString& text);
// A typed time without a colon gets one: "9" becomes "9:00", "930" becomes "9:30".
CString CompleteTimeText(const CString& text);
// Hours times 60 plus minutes of a time in the user's form; -61 when it does not read.
double TimeTextToMinutes(const CString& text);
// A time in the user's form, written again with a strftime-style pattern.
CString FormatTimeText(const CString& timeText, const CString& pattern);
