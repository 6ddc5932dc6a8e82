#pragma once
// The text side of the time fields and of the hours exchange: stepping a "hh:mm" text, completing a typed time
// of day, and hours as "hh:mm" and back.

#include "platform/String.h"

// The text "hh:mm" with hours and minutes moved: a minute step past 59 or below 0 carries into the hour, and
// an hour past 23 becomes 0, one below 0 becomes 23.
CString StepTimeText(const CString& text, int hours, int minutes);

// Hours as "hh:mm", both parts truncated: 1.5 gives "01:30".
CString HoursText(double hours);
// The inverse of HoursText for what the user types: "1:30" gives 1.5, a text without a colon reads as a
// number, the empty text as 0.
double HoursFromText(const CString& text);

// A typed time of day as the stored "hh:mm": "8" is 08:00, "830" 08:30, "1745" 17:45; the empty text stays
// empty and a text that does not read as a time gives the invalid date-time text. Returns false, leaving
// value alone, for a text of five or more characters without a colon.
bool TimeOfDayFromInput(const CString& text, CString& value);
// A stored time of day as the field shows it: "hh:mm", or the empty text for an empty value.
CString TimeOfDayToText(const CString& value);
