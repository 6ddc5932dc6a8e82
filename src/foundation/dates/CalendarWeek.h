#pragma once
// Calendar weeks under the user's rules: the first day of the week and which week counts as the first of a
// year. German and British conventions: weeks start on Monday and the week of 4 January is week 1.

#include "platform/OleDateTime.h"

// The week of the year the date lies in, 1..53; 0 for a value that is not valid.
int WeekOfYear(const COleDateTime& date);
// The year that the date's week belongs to: 31 December can lie in week 1 of the next year and 1 January in
// the last week of the year before. -1 for a value that is not valid.
int YearOfWeek(const COleDateTime& date);
// A day of a week counted with Monday as its first day: dayOffset 0 is the Monday of that week.
COleDateTime DateOfWeekday(int year, int week, int dayOffset);
// Monday 0 .. Sunday 6 of a weekday counted Sunday 1 .. Saturday 7.
int DaysSinceMonday(int weekday);
