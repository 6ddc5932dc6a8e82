#pragma once
// The user's date conventions and the locale-bound reading and writing of date values that the date functions
// build on. The conventions come from our own tables for German (Germany), English (United States) and English
// (United Kingdom); the user's table is chosen from LC_ALL, LC_TIME or LANG, in that order, and is German when
// none is set or the value is C or POSIX. Nothing here depends on the C library's locale.

#include "platform/OleDateTime.h"
#include "platform/String.h"

// Locale ids as the date functions name them.
constexpr unsigned kLocaleUserDefault = 0x0400;
constexpr unsigned kLocaleGermanGermany = 0x0407;
constexpr unsigned kLocaleEnglishUS = 0x0409;
constexpr unsigned kLocaleEnglishUK = 0x0809;

// What a locale-bound read or write takes of the value.
enum DateValueFlags
{
    kDateAndTime = 0,
    kTimeValueOnly = 1,
    kDateValueOnly = 2
};

// The text the formatters give for a value whose status is invalid.
extern const char* const kInvalidDateTimeText;

struct DateLocaleInfo
{
    const char* name;               // "de-DE"
    bool monthFirst;                // the short date reads month, day, year
    char separator;                 // of the short date
    bool leadingZeros;              // day and month of the short date with two digits
    bool twelveHourClock;           // times as "1:05:09 PM"
    int firstDayOfWeek;             // 0 Monday .. 6 Sunday
    int firstWeekOfYear;            // 0 the week of 1 January, 1 the first full week, 2 the first week of four days
    const char* const* monthNames;  // 12 names, January first
    const char* const* monthShortNames;  // 12
    const char* const* dayNames;         // 7 names, Sunday first
    const char* const* dayShortNames;    // 7
};

// The user's conventions, read from the environment on every call.
const DateLocaleInfo& UserDateLocale();
// The conventions of a locale id; the user's for kLocaleUserDefault and for ids without a table.
const DateLocaleInfo& DateLocaleFor(unsigned localeId);

// The value in the locale's short date and time forms. With kDateAndTime a value on 30 December 1899 shows its
// time only and a value at midnight its date only. A null value gives the empty text, an invalid one
// kInvalidDateTimeText.
CString FormatDateLocale(const COleDateTime& value, int flags, unsigned localeId);

// Reads a date, a time, or a date followed by a time, in the locale's order of day and month. A date may use
// ".", "/" or "-" between its parts, leave out the year (the current one) or give it with two digits; a date
// that starts with a year of three or four digits reads as year, month, day. Times are "h:mm", "h:mm:ss",
// optionally followed by AM or PM. With kTimeValueOnly only the time is kept, with kDateValueOnly only the date.
// Text that does not read gives 0.0 with status invalid.
COleDateTime ParseDateLocale(const CString& text, int flags, unsigned localeId);

// strftime-style formatting in the user's language: %a %A %b %B %d %e %H %I %j %m %M %p %S %w %y %Y %%.
// A null value gives the empty text, an invalid one kInvalidDateTimeText.
CString FormatDatePattern(const COleDateTime& value, const CString& pattern);
