#pragma once
// Computing with date values: cutting to the day, comparing by day or by instant, moving by days, months and
// years, month boundaries, local time to UTC, and a date combined with a typed time. Two instants are equal
// when they lie less than half a second apart.

#include "platform/OleDateTime.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

// Half a second in days.
constexpr double kHalfSecondInDays = 5.787037037037037e-6;

// A valid value becomes 00:00:00 of its day, an invalid one 1 January 1999 (valid), a null one invalid.
void TruncateToDay(COleDateTime& date);
COleDateTime GetDateOnly(const COleDateTime& date);
// An invalid value becomes 1 January 1999 00:00:00, valid; valid and null values stay.
void ValidOrDefaultDate(COleDateTime& date);
// The day of the date with the time of the text (the current time when it does not read), as a date number;
// the current date and time when either cannot be used.
double CombineDateAndTime(const COleDateTime& date, const CString& timeText);

// 0 when both days are the same, 1 when a's day is later, -1 otherwise.
int CompareDays(const COleDateTime& a, const COleDateTime& b);
// from <= date <= to by day; an end that is not valid does not limit.
BOOL IsDayInRange(const COleDateTime& date, const COleDateTime& from, const COleDateTime& to);
BOOL IsStrictlyBetween(const COleDateTime& date, const COleDateTime& from, const COleDateTime& to);
// a earlier than b; a value that is not valid counts as older than any valid one.
BOOL IsOlder(const COleDateTime& a, const COleDateTime& b);
BOOL IsNewer(const COleDateTime& a, const COleDateTime& b);
BOOL IsNewerOrEqual(const COleDateTime& a, const COleDateTime& b);
BOOL IsOlderOrEqual(const COleDateTime& a, const COleDateTime& b);
// Both valid and less than half a second apart.
BOOL DateTimesEqual(const COleDateTime& a, const COleDateTime& b);
// Same status and, for usable values, the same year, month and day.
BOOL IsSameDay(const COleDateTime& a, const COleDateTime& b);
// Puts the candidate into the target when the target is not valid or earlier; TRUE when it did.
BOOL KeepLater(const COleDateTime& candidate, COleDateTime& target);
// Puts the candidate into the target when the target is not valid or later; TRUE when it did.
BOOL KeepEarlier(const COleDateTime& candidate, COleDateTime& target);
// TRUE for year 0; else the date lies in that year and month.
BOOL MatchesYearMonth(int year, int month, const COleDateTime& date);

COleDateTime NextDay(const COleDateTime& date);
COleDateTime PreviousDay(const COleDateTime& date);
COleDateTime AddDays(const COleDateTime& date, int days);
void AddDaysInPlace(double& dateNumber, int days);
// Moves by whole months, keeping the day (time 00:00:00); FALSE with status invalid when the day does not exist
// in the new month.
BOOL AddMonths(COleDateTime& date, int months);
BOOL ShiftMonths(COleDateTime& date, int months);
// FALSE with status invalid for 29 February of a year that has none.
BOOL AddYears(COleDateTime& date, int years);
// Months from a to b; one more when b lies in the second half of its month and a in the first half of its own.
int MonthsBetween(const COleDateTime& a, const COleDateTime& b);
COleDateTime FirstOfNextMonth(const COleDateTime& date);
COleDateTime FirstOfPreviousMonth(const COleDateTime& date);
COleDateTime LastOfMonth(const COleDateTime& date);
// 0 when the month does not exist.
int DaysInMonth(int year, int month);
// A local time as UTC, with the offset from UTC in force at that time (daylight saving included).
COleDateTime LocalToUtc(const COleDateTime& date);

class CTest_DateIsOlder : public CSelfTestBase
{
public:
    BOOL Test_DateIsOlder();
};
