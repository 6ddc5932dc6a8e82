#pragma once
// Dates as values: COleDateTime is a day count since 30 December 1899 with the time of day as fraction
// (dates before that day are negative, their fraction still the time of day counted forwards: -1.25 is
// 29 December 1899, 06:00), plus a status. COleDateTimeSpan is a signed length of time in days.
// Only years 100 to 9999 are dates; the parts of a date are read rounded to the nearest second.

#include <ctime>

#include "platform/Types.h"

// Calendar parts of a date value, rounded to the nearest second.
struct OleDateParts
{
    int year = 0;
    int month = 0;      // 1..12
    int day = 0;        // 1..31
    int hour = 0;       // 0..23
    int minute = 0;     // 0..59
    int second = 0;     // 0..59
    int dayOfWeek = 0;  // 1 = Sunday .. 7 = Saturday
    int dayOfYear = 0;  // 1..366
};

// Splits a date value into its parts; false when the value lies outside years 100 to 9999 or is not a number.
bool OleDateToParts(DATE value, OleDateParts& parts);
// Builds a date value from its parts; false (and out untouched) when a part is out of range, e.g. 31 April.
bool OleDateFromParts(int year, int month, int day, int hour, int minute, int second, DATE& out);

class COleDateTimeSpan
{
public:
    enum DateTimeSpanStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days);
    COleDateTimeSpan(LONG days, int hours, int minutes, int seconds);

    // Sets days, hours, minutes and seconds, which may each be of any sign and size.
    void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);
    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const;
    double GetTotalMinutes() const;
    double GetTotalSeconds() const;
    // The span is rounded to the nearest second and split into whole days (truncated towards zero) and the
    // hours, minutes and seconds left over, each with the sign of the span (-23..23, -59..59).
    LONG GetDays() const;
    LONG GetHours() const;
    LONG GetMinutes() const;
    LONG GetSeconds() const;

    operator double() const { return m_span; }

    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other);
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other);
    COleDateTimeSpan operator-() const;
    COleDateTimeSpan operator*(int factor) const;
    COleDateTimeSpan operator/(int divisor) const;

    bool operator==(const COleDateTimeSpan& other) const;
    bool operator!=(const COleDateTimeSpan& other) const;
    bool operator<(const COleDateTimeSpan& other) const;
    bool operator>(const COleDateTimeSpan& other) const;
    bool operator<=(const COleDateTimeSpan& other) const;
    bool operator>=(const COleDateTimeSpan& other) const;

    double m_span = 0.0;
    DateTimeSpanStatus m_status = valid;
};

class COleDateTime
{
public:
    enum DateTimeStatus
    {
        valid = 0,
        invalid = 1,
        null = 2
    };

    COleDateTime() = default;
    COleDateTime(DATE value);
    // Status invalid when the parts do not make a date between the years 100 and 9999.
    COleDateTime(int year, int month, int day, int hour, int minute, int second);

    // The current local time in whole seconds; status invalid when the clock cannot be converted.
    static COleDateTime GetCurrentTime();
    // A point of the C runtime clock as local time, to the second; status invalid when it cannot be converted.
    static COleDateTime FromLocalTime(std::time_t time);

    // These return 0 on success and 1 on failure, which also sets the status to invalid.
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day);
    // Sets a time of day on 30 December 1899 (value 0).
    int SetTime(int hour, int minute, int second);

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }

    // The parts are -1 when the status is not valid or the value is not a date.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;
    int GetDayOfYear() const;
    // All parts at once; false when the status is not valid or the value is not a date.
    bool GetParts(OleDateParts& parts) const;

    operator DATE() const { return m_dt; }
    COleDateTime& operator=(DATE value);

    // Arithmetic works on the time line, so it crosses 30 December 1899 correctly. A result outside the
    // years 100 to 9999 is invalid; an operand that is not valid makes the result take its status.
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span);
    COleDateTime& operator-=(const COleDateTimeSpan& span);
    COleDateTimeSpan operator-(const COleDateTime& other) const;

    // Comparisons order instants; they mean something only for valid dates. Two null dates are equal, and an
    // invalid date equals nothing.
    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const;
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const;
    bool operator<=(const COleDateTime& other) const;
    bool operator>=(const COleDateTime& other) const;

    DATE m_dt = 0.0;
    DateTimeStatus m_status = valid;
};
