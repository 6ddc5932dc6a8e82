/*
 * Turns field text into values and back. A time of day always passes through FormatTimeOfDay,
 * which reads in the user's locale and writes "%H:%M", so typed digits are first shaped into
 * "h:mm".
 */
#include "foundation/dates/TimeEditText.h"

#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/FieldSplitter.h"

CString StepTimeText(const CString& text, int hours, int minutes)
{
    // Reads fixed positions, so the text must be "hh:mm". There is a single carry and a single
    // wrap: "23:50" plus 15 minutes gives minute 65, then 05, and hour 24, then 0, so "00:05".
    int hour = StrToInt(CharMid(text, 0, 2)) + hours;
    int minute = StrToInt(CharMid(text, 3, 2)) + minutes;
    if (minute >= 60)
    {
        minute -= 60;
        ++hour;
    }
    else if (minute < 0)
    {
        minute += 60;
        --hour;
    }
    if (hour >= 24)
        hour = 0;
    else if (hour < 0)
        hour = 23;
    CString result;
    result.Format("%02d:%02d", hour, minute);
    return result;
}

CString HoursText(double hours)
{
    return HoursToText(hours);
}

double HoursFromText(const CString& text)
{
    if (text.IsEmpty())
        return 0.0;
    // A colon at the very start is not taken; "2:45" gives 2 + 45 / 60 = 2.75.
    if (text.Find(':') >= 1)
    {
        CStringArray parts;
        SplitFields(text, &parts, ':', 32000);
        int wholeHours = StrToInt(parts.GetAt(0));
        int minutes = parts.GetSize() > 1 ? StrToInt(parts.GetAt(1)) : 0;
        return wholeHours + minutes / 60.0;
    }
    return StrToDouble(text);
}

namespace
{
CString FormatTimeOfDay(const CString& text)
{
    COleDateTime time = ParseDateLocale(text, kTimeValueOnly, kLocaleUserDefault);
    return FormatDatePattern(time, "%H:%M");
}
}  // namespace

bool TimeOfDayFromInput(const CString& text, CString& value)
{
    if (text.IsEmpty())
    {
        value.Empty();
        return true;
    }
    if (text.Find(':') >= 1)
    {
        value = FormatTimeOfDay(text);
        return true;
    }
    int count = CharCount(text);
    CString typed;
    // Two digits or fewer are hours; three digits split after the first, four after the second.
    if (count <= 2)
        typed = text + ":00";
    else if (count == 3)
        typed = CharLeft(text, 1) + ":" + CharMid(text, 1, 2);
    else if (count == 4)
        typed = CharLeft(text, 2) + ":" + CharMid(text, 2, 2);
    else
        return false;
    value = FormatTimeOfDay(typed);
    return true;
}

CString TimeOfDayToText(const CString& value)
{
    return value.IsEmpty() ? CString() : FormatTimeOfDay(value);
}
