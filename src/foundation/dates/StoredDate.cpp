/*
 * Writes with fixed patterns. Reads by trying the German date-time form, then the user's date-time
 * form, then the ParseDateText forms, and returns the first valid result.
 */
#include "foundation/dates/StoredDate.h"

#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateParse.h"

CString DateToStoredText(const COleDateTime& date, BOOL withTime)
{
    // Invalid is tested first and gives the placeholder; only null gives the empty text.
    if (date.GetStatus() == COleDateTime::invalid)
        return "??.??.????";
    if (date.GetStatus() == COleDateTime::null)
        return CString();
    CString text = FormatDatePattern(date, "%d.%m.%Y");
    if (withTime)
        text += FormatDatePattern(date, " %H:%M:%S");
    return text;
}

COleDateTime ParseStoredDateText(const CString& text)
{
    CString trimmed = text;
    trimmed.Trim();
    // "2024-03-05T10:20:30": the ISO time separator.
    if (trimmed.GetLength() > 10 && trimmed[10] == 'T' && trimmed[4] == '-')
        trimmed.SetAt(10, ' ');
    COleDateTime date = ParseDateLocale(trimmed, kDateAndTime, kLocaleGermanGermany);
    if (IsValidDate(date))
        return date;
    date = StringToDateTime(trimmed);
    if (IsValidDate(date))
        return date;
    date = ParseDateText(trimmed);
    if (IsValidDate(date))
        return date;
    // Every failure ends as the one invalid date of MakeInvalidDate.
    return MakeInvalidDate(date);
}
