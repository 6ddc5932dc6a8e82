#pragma once
// The text side of the date fields: which date part stands under the caret, stepping that part, and the
// hint a date field shows above itself (weekday, the full date, days from today). Everything runs on the
// date text alone, so the fields only read and write their text.

#include "platform/OleDateTime.h"
#include "platform/String.h"

// One character per character of the shown date: "d" day, "m" month, "y" year, anything else a separator.
// Day and month shrink to one character when the shown date writes them with one digit.
CString GetDateStepPattern(const COleDateTime& date);
// The pattern for dates shown with two-digit days and months.
CString GetFixedDateStepPattern();
// The pattern's character at a caret position, or 0 beyond either end.
char DatePartAt(const CString& pattern, int position);

// The date moved by step in one part: 'd' by days, 'm' by months (the year follows across December and
// January), 'y' by years; month and year keep the day and give an invalid date when the new month lacks
// it. Any other part leaves the date as it is.
COleDateTime StepDatePart(const COleDateTime& date, char part, int step);

// The current date at 00:00.
COleDateTime TodayAtMidnight();

// Checks a typed date. Valid: the hint is the weekday, the full date when the text is written differently,
// and the distance in days from today (" [+5] ", " [-7] ", nothing for today); returns 1. Not a date: the
// hint is "Ungültiges Datum", errorStart and errorEnd mark the whole text; returns 0.
int ValidateDateText(const CString& text, const COleDateTime& today, CString& hint, int& errorStart, int& errorEnd);
