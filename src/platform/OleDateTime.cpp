/*
 * Converts between stored date values and calendar parts, and does arithmetic on dates and spans.
 * Calendar conversion goes through a day count since 1970-01-01 (DaysFromCivil and CivilFromDays),
 * which kEpochDays shifts to the 30 December 1899 origin. Stored values before that origin are
 * mapped onto a straight time line by ToLinear before arithmetic or comparison, and back by
 * FromLinear. Results are range-checked against years 100 to 9999. Dates and spans both carry a
 * status that JoinStatus merges across operands.
 */
#include "platform/OleDateTime.h"

#include <cmath>

namespace
{
constexpr double kSecondsPerDay = 86400.0;
constexpr int kMinYear = 100;
constexpr int kMaxYear = 9999;

// Days from 1970-01-01 to the given day of the proleptic Gregorian calendar (negative before it).
constexpr long long DaysFromCivil(long long year, unsigned month, unsigned day)
{
    // Counting the year from March puts the leap day at the end of the year, so the day-of-year
    // formula below needs no leap test. An era is 400 years of 146097 days. Example for
    // 1970-01-01: year 1969, era 4, yearOfEra 369, dayOfYear 306, dayOfEra 135080; 4 * 146097 +
    // 135080 = 719468, so the result is 0.
    year -= month <= 2 ? 1 : 0;
    // Subtracting 399 makes the division round down for negative years, so yearOfEra stays within
    // 0..399.
    const long long era = (year >= 0 ? year : year - 399) / 400;
    const unsigned yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<long long>(dayOfEra) - 719468;
}

void CivilFromDays(long long days, int& year, int& month, int& day)
{
    // This is the inverse of DaysFromCivil. It works in March-based years within a 400-year era,
    // and the final line moves January and February back into the next civil year.
    days += 719468;
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const unsigned dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    year = static_cast<int>(static_cast<long long>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonthOf(int year, int month)
{
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The caller must check that month is within 1..12 before this is called, because kDays is
    // indexed by month - 1.
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Constants, not dynamically initialised, so that dates built by other static objects are right.
constexpr long long kEpochDays = DaysFromCivil(1899, 12, 30);
// kEpochDays works out to -25569 (1899-12-30 is 25569 days before 1970-01-01). The range is
// half-open: from 1 January 100 up to, but not including, 1 January 10000.
constexpr double kMinLinear = static_cast<double>(DaysFromCivil(kMinYear, 1, 1) - kEpochDays);
constexpr double kMaxLinear = static_cast<double>(DaysFromCivil(kMaxYear + 1, 1, 1) - kEpochDays);

// Stored dates before 30 December 1899 keep the time of day as a positive fraction (-1.25 is the 29th, 06:00),
// so they do not lie on one straight time line. Arithmetic and ordering use the straight line (-1.25 -> -0.75).
double ToLinear(DATE value)
{
    if (value >= 0.0)
        return value;
    const double whole = std::trunc(value);
    // Example: -1.25 gives whole -1 and remainder -0.25, so the result is -1 - (-0.25) = -0.75.
    return whole - (value - whole);
}

DATE FromLinear(double linear)
{
    if (linear >= 0.0)
        return linear;
    // This is the inverse of ToLinear. Example: -0.75 gives floor -1 and fraction 0.25, so the
    // stored value is -1.25, which is 29 December, 06:00.
    const double whole = std::floor(linear);
    const double fraction = linear - whole;
    return whole - fraction;
}

bool InRange(double linear)
{
    return linear >= kMinLinear && linear < kMaxLinear;
}

// Joins the statuses of two operands: valid only when both are; an invalid operand wins over a null one.
template <typename Status>
Status JoinStatus(Status a, Status b)
{
    // Status values 0, 1 and 2 mean valid, invalid and null in both status enums, so one template
    // serves dates and spans.
    if (a == Status(0) && b == Status(0))
        return Status(0);
    if (a == Status(1) || b == Status(1))
        return Status(1);
    return Status(2);
}
}  // namespace

bool OleDateToParts(DATE value, OleDateParts& parts)
{
    if (!std::isfinite(value))
        return false;
    const double linear = ToLinear(value);
    // Generous bounds first so that the conversion to an integer below cannot overflow.
    if (linear < kMinLinear - 1.0 || linear > kMaxLinear + 1.0)
        return false;
    // The instant is rounded to the nearest second before it is split, so 23:59:59.6 becomes
    // midnight of the next day.
    const long long seconds = static_cast<long long>(std::floor(linear * kSecondsPerDay + 0.5));
    long long dayIndex = seconds / 86400;
    long long secondOfDay = seconds % 86400;
    // Integer division truncates towards zero, so negative instants need this correction. Example:
    // -0.75 is -64800 s, which gives day 0 and second -64800; after the correction that is day -1
    // at second 21600, i.e. 29 December at 06:00.
    if (secondOfDay < 0)
    {
        secondOfDay += 86400;
        --dayIndex;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    CivilFromDays(dayIndex + kEpochDays, year, month, day);
    // The generous bound above leaves up to a day either side, which only this calendar check
    // rejects.
    if (year < kMinYear || year > kMaxYear)
        return false;
    parts.year = year;
    parts.month = month;
    parts.day = day;
    parts.hour = static_cast<int>(secondOfDay / 3600);
    parts.minute = static_cast<int>(secondOfDay / 60 % 60);
    parts.second = static_cast<int>(secondOfDay % 60);
    // 30 December 1899 was a Saturday.
    parts.dayOfWeek = static_cast<int>(((dayIndex + 6) % 7 + 7) % 7) + 1;
    // Example: day index 0 is Saturday, because (0 + 6) % 7 + 1 = 7. The double % 7 keeps negative
    // day indexes within 0..6.
    parts.dayOfYear = static_cast<int>(dayIndex + kEpochDays - DaysFromCivil(year, 1, 1)) + 1;
    return true;
}

bool OleDateFromParts(int year, int month, int day, int hour, int minute, int second, DATE& out)
{
    // The month range is tested before DaysInMonthOf is called, which keeps its table index valid.
    // For example, 29 February 1900 fails here because 1900 is not a leap year.
    if (year < kMinYear || year > kMaxYear || month < 1 || month > 12 || day < 1 || day > DaysInMonthOf(year, month))
        return false;
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return false;
    const double days =
        static_cast<double>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) - kEpochDays);
    const double fraction = (hour * 3600 + minute * 60 + second) / kSecondsPerDay;
    // Before the origin, the time of day is subtracted from the negative day count. This keeps the
    // stored form: 29 December 1899, 06:00 is -1 - 0.25 = -1.25.
    out = days >= 0.0 ? days + fraction : days - fraction;
    return true;
}

// --- COleDateTimeSpan ----------------------------------------------------------------------------------

COleDateTimeSpan::COleDateTimeSpan(double days) : m_span(days) {}

COleDateTimeSpan::COleDateTimeSpan(LONG days, int hours, int minutes, int seconds)
{
    SetDateTimeSpan(days, hours, minutes, seconds);
}

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds)
{
    // The parts are summed as fractions of a day, so out-of-range parts carry over. For example, 0
    // days and 36 hours gives 1.5.
    m_span = days + (static_cast<double>(hours) * 3600.0 + minutes * 60.0 + seconds) / kSecondsPerDay;
    m_status = valid;
}

double COleDateTimeSpan::GetTotalHours() const
{
    return m_span * 24.0;
}

double COleDateTimeSpan::GetTotalMinutes() const
{
    return m_span * 1440.0;
}

double COleDateTimeSpan::GetTotalSeconds() const
{
    return m_span * kSecondsPerDay;
}

namespace
{
long long RoundedSeconds(double days)
{
    // NaN fails the comparison below and becomes 0. The limit stays under the 64-bit maximum of
    // about 9.22e18, so the cast cannot overflow.
    const double seconds = std::round(days * kSecondsPerDay);
    // Spans beyond any date range are clamped rather than overflowing the integer.
    constexpr double kLimit = 9.0e18;
    if (!(seconds > -kLimit))
        return static_cast<long long>(std::isnan(seconds) ? 0.0 : -kLimit);
    if (seconds > kLimit)
        return static_cast<long long>(kLimit);
    return static_cast<long long>(seconds);
}
}  // namespace

LONG COleDateTimeSpan::GetDays() const
{
    // Division and % keep the sign of the span. Example: -1.5 days is -129600 s, which gives days
    // -1, hours -36 % 24 = -12, and minutes and seconds 0.
    return static_cast<LONG>(RoundedSeconds(m_span) / 86400);
}

LONG COleDateTimeSpan::GetHours() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) / 3600 % 24);
}

LONG COleDateTimeSpan::GetMinutes() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) / 60 % 60);
}

LONG COleDateTimeSpan::GetSeconds() const
{
    return static_cast<LONG>(RoundedSeconds(m_span) % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan result(m_span + other.m_span);
    result.m_status = JoinStatus(m_status, other.m_status);
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan result(m_span - other.m_span);
    result.m_status = JoinStatus(m_status, other.m_status);
    return result;
}

COleDateTimeSpan& COleDateTimeSpan::operator+=(const COleDateTimeSpan& other)
{
    *this = *this + other;
    return *this;
}

COleDateTimeSpan& COleDateTimeSpan::operator-=(const COleDateTimeSpan& other)
{
    *this = *this - other;
    return *this;
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator*(int factor) const
{
    COleDateTimeSpan result(m_span * factor);
    result.m_status = m_status;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator/(int divisor) const
{
    COleDateTimeSpan result;
    // Division by zero yields a zero span marked invalid instead of an infinity.
    result.m_status = divisor == 0 ? invalid : m_status;
    result.m_span = divisor == 0 ? 0.0 : m_span / divisor;
    return result;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const
{
    // Equality takes status into account, but the ordering operators below compare only the stored
    // lengths.
    if (m_status == valid && other.m_status == valid)
        return m_span == other.m_span;
    return m_status == null && other.m_status == null;
}

bool COleDateTimeSpan::operator!=(const COleDateTimeSpan& other) const
{
    return !(*this == other);
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& other) const
{
    return m_span < other.m_span;
}

bool COleDateTimeSpan::operator>(const COleDateTimeSpan& other) const
{
    return m_span > other.m_span;
}

bool COleDateTimeSpan::operator<=(const COleDateTimeSpan& other) const
{
    return m_span <= other.m_span;
}

bool COleDateTimeSpan::operator>=(const COleDateTimeSpan& other) const
{
    return m_span >= other.m_span;
}

// --- COleDateTime --------------------------------------------------------------------------------------

COleDateTime::COleDateTime(DATE value) : m_dt(value) {}

COleDateTime::COleDateTime(int year, int month, int day, int hour, int minute, int second)
{
    SetDateTime(year, month, day, hour, minute, second);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    // std::time returns -1 when the clock is unavailable, and FromLocalTime then marks the result
    // invalid.
    return FromLocalTime(std::time(nullptr));
}

COleDateTime COleDateTime::FromLocalTime(std::time_t time)
{
    COleDateTime result;
    std::tm local{};
    // localtime_r is the POSIX reentrant form, so it writes into the local tm rather than into
    // shared static storage.
    if (time == static_cast<std::time_t>(-1) || localtime_r(&time, &local) == nullptr)
    {
        result.m_status = invalid;
        return result;
    }
    // A leap second (tm_sec 60) is read as the last second of its minute.
    result.SetDateTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                       local.tm_sec > 59 ? 59 : local.tm_sec);
    return result;
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    DATE value = 0.0;
    if (!OleDateFromParts(year, month, day, hour, minute, second, value))
    {
        m_dt = 0.0;
        m_status = invalid;
        // On failure the value is reset to 0 as well as marked invalid, so a stale date does not
        // survive.
        return 1;
    }
    m_dt = value;
    m_status = valid;
    return 0;
}

int COleDateTime::SetDate(int year, int month, int day)
{
    return SetDateTime(year, month, day, 0, 0, 0);
}

int COleDateTime::SetTime(int hour, int minute, int second)
{
    // 30 December 1899 is day 0, so the stored value is the time-of-day fraction alone.
    return SetDateTime(1899, 12, 30, hour, minute, second);
}

bool COleDateTime::GetParts(OleDateParts& parts) const
{
    // A valid status is not enough, because a value assigned directly can still lie outside the
    // date range.
    return m_status == valid && OleDateToParts(m_dt, parts);
}

int COleDateTime::GetYear() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.year : -1;
}

int COleDateTime::GetMonth() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.month : -1;
}

int COleDateTime::GetDay() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.day : -1;
}

int COleDateTime::GetHour() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.hour : -1;
}

int COleDateTime::GetMinute() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.minute : -1;
}

int COleDateTime::GetSecond() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.second : -1;
}

int COleDateTime::GetDayOfWeek() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.dayOfWeek : -1;
}

int COleDateTime::GetDayOfYear() const
{
    OleDateParts parts;
    return GetParts(parts) ? parts.dayOfYear : -1;
}

COleDateTime& COleDateTime::operator=(DATE value)
{
    m_dt = value;
    // The value is not range-checked here. Out-of-range values show up later as -1 parts or as
    // invalid arithmetic results.
    m_status = valid;
    return *this;
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    COleDateTime result;
    // The span's status is cast because both enums use the same numbers for the same meanings.
    const DateTimeStatus status = JoinStatus(m_status, static_cast<DateTimeStatus>(span.m_status));
    if (status != valid)
    {
        result.m_status = status;
        return result;
    }
    // The span is added on the straight time line. Example: -0.75 plus 1.0 is 0.25, stored as 0.25
    // (06:00 on 30 December), not -1.25 + 1.0.
    const double linear = ToLinear(m_dt) + span.m_span;
    if (!InRange(linear))
    {
        result.m_status = invalid;
        return result;
    }
    result.m_dt = FromLinear(linear);
    return result;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    // Subtraction reuses addition with a negated span, which keeps the span's status.
    return *this + (-span);
}

COleDateTime& COleDateTime::operator+=(const COleDateTimeSpan& span)
{
    *this = *this + span;
    return *this;
}

COleDateTime& COleDateTime::operator-=(const COleDateTimeSpan& span)
{
    *this = *this - span;
    return *this;
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    // A non-valid result keeps a zero length, so the difference of meaningless values is never
    // used as a number.
    COleDateTimeSpan result(ToLinear(m_dt) - ToLinear(other.m_dt));
    const DateTimeStatus status = JoinStatus(m_status, other.m_status);
    if (status != valid)
    {
        result.m_span = 0.0;
        result.m_status = static_cast<COleDateTimeSpan::DateTimeSpanStatus>(status);
    }
    return result;
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    if (m_status == valid && other.m_status == valid)
        return ToLinear(m_dt) == ToLinear(other.m_dt);
    return m_status == null && other.m_status == null;
}

bool COleDateTime::operator!=(const COleDateTime& other) const
{
    return !(*this == other);
}

// These orderings ignore status and compare on the straight line, so stored negative values order
// by instant.
bool COleDateTime::operator<(const COleDateTime& other) const
{
    return ToLinear(m_dt) < ToLinear(other.m_dt);
}

bool COleDateTime::operator>(const COleDateTime& other) const
{
    return ToLinear(m_dt) > ToLinear(other.m_dt);
}

bool COleDateTime::operator<=(const COleDateTime& other) const
{
    return ToLinear(m_dt) <= ToLinear(other.m_dt);
}

bool COleDateTime::operator>=(const COleDateTime& other) const
{
    return ToLinear(m_dt) >= ToLinear(other.m_dt);
}
