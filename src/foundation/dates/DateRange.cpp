/*
 * Keeps the two ends as COleDateTime values and reads them only through the virtual getters, so an
 * override of GetFrom or GetTo changes every result. The counts return 0 unless both ends are
 * valid. Intersect returns the overlap, or the default invalid range when there is none, and
 * CommonDays and CommonMonths count on that result. The registered self-tests check the counts and
 * the text against known calendar values.
 */
#include "foundation/dates/DateRange.h"

#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateParse.h"
#include "foundation/text/Placeholders.h"

IMPLEMENT_DYNAMIC(CDateRange, CObject)

REGISTER_SELFTEST(CTest_DateRangeDays, Test_DateRangeDays)
REGISTER_SELFTEST(CTest_DateRangeMonth, Test_DateRangeMonth)
REGISTER_SELFTEST(CTest_DateRangeCommonMonth, Test_DateRangeCommonMonth)
REGISTER_SELFTEST(CTest_DateRageCommon, Test_DateRageCommon)
REGISTER_SELFTEST(CTest_Datumsreihe, Test_Datumsreihe)

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    return MakeInvalidDate(date);
}

CDateRange Range(int y1, int m1, int d1, int y2, int m2, int d2)
{
    return CDateRange(MakeDate(y1, m1, d1), MakeDate(y2, m2, d2));
}
}  // namespace

// Both ends are invalid, so every count of a default range is 0.
CDateRange::CDateRange() : m_to(InvalidDate()), m_from(InvalidDate()) {}

CDateRange::CDateRange(const COleDateTime& from, const COleDateTime& to) : m_to(to), m_from(from) {}

CDateRange::CDateRange(const CDateRange& other) : CObject(other), m_to(other.GetTo()), m_from(other.GetFrom()) {}

CDateRange& CDateRange::operator=(const CDateRange& other)
{
    Assign(other);
    return *this;
}

COleDateTime CDateRange::GetTo() const
{
    return m_to;
}

void CDateRange::SetTo(const COleDateTime& to)
{
    m_to = to;
}

COleDateTime CDateRange::GetFrom() const
{
    return m_from;
}

void CDateRange::SetFrom(const COleDateTime& from)
{
    m_from = from;
}

int CDateRange::Assign(const CDateRange& other)
{
    m_from = other.GetFrom();
    m_to = other.GetTo();
    return 1;
}

BOOL CDateRange::IsValid() const
{
    return IsValidDate(GetFrom()) && IsValidDate(GetTo());
}

int CDateRange::GetDays() const
{
    if (!IsValid())
        return 0;
    // The days between the dates are nudged half a second away from zero before truncation, so
    // 1.9999999 still counts as 2. The added 1 counts both ends: 1 to 3 January gives 2 + 1 = 3,
    // while 3 to 1 January gives -2 + 1 = -1.
    double days = (GetTo() - GetFrom()).GetTotalDays();
    days += days >= 0 ? kHalfSecondInDays : -kHalfSecondInDays;
    return static_cast<int>(days) + 1;
}

int CDateRange::GetMonths() const
{
    if (!IsValid())
        return 0;
    int count = 0;
    // Jumps from the start to each next first of month until it passes the last day. 1 Jan 2015 to
    // 1 Jan 2016 counts the twelve months of 2015 plus January 2016, so 13.
    for (COleDateTime day = GetFrom(); IsValidDate(day) && CompareDays(day, GetTo()) < 1; ++count)
        day = FirstOfNextMonth(day);
    return count;
}

CDateRange CDateRange::Intersect(const CDateRange& other) const
{
    if (!IsValid() || !other.IsValid())
        return CDateRange();
    // Takes the later start and the earlier end, so ranges meeting on one day give a one-day
    // range. The whole of 2022 with 10 Apr 2022 to 31 Mar 2023 keeps 10 Apr to 31 Dec, 266 days.
    COleDateTime from = GetFrom() > other.GetFrom() ? GetFrom() : other.GetFrom();
    COleDateTime to = GetTo() < other.GetTo() ? GetTo() : other.GetTo();
    if (from > to)
        return CDateRange();
    return CDateRange(from, to);
}

int CDateRange::CommonDays(const CDateRange& other) const
{
    CDateRange common = Intersect(other);
    return common.IsValid() ? common.GetDays() : 0;
}

int CDateRange::CommonMonths(const CDateRange& other) const
{
    CDateRange common = Intersect(other);
    return common.IsValid() ? common.GetMonths() : 0;
}

CDateRange CDateRange::Following(const COleDateTime& newEnd) const
{
    // newEnd is not checked, so one before the new start gives a GetDays of 0 or less.
    return CDateRange(NextDay(GetTo()), newEnd);
}

CString CDateRange::ToString() const
{
    return FormatStr2("%1-%2", DateToString(GetFrom()), DateToString(GetTo()), TRUE);
}

BOOL CTest_DateRangeDays::Test_DateRangeDays()
{
    return Range(2015, 1, 1, 2016, 1, 1).GetDays() == 366 && Range(2015, 1, 1, 2015, 1, 3).GetDays() == 3;
}

BOOL CTest_DateRangeMonth::Test_DateRangeMonth()
{
    return Range(2015, 1, 1, 2016, 1, 1).GetMonths() == 13;
}

BOOL CTest_DateRangeCommonMonth::Test_DateRangeCommonMonth()
{
    CDateRange a = Range(2015, 1, 1, 2016, 1, 1);
    CDateRange b = Range(2015, 1, 1, 2015, 3, 1);
    return a.CommonMonths(b) == 3 && a.CommonDays(b) == 60;
}

BOOL CTest_DateRageCommon::Test_DateRageCommon()
{
    CDateRange a = Range(2022, 1, 1, 2022, 12, 31);
    return a.GetDays() == 365 && a.CommonDays(Range(2022, 2, 1, 2022, 2, 1)) == 1 &&
           a.CommonDays(Range(2022, 4, 10, 2023, 3, 31)) == 266;
}

BOOL CTest_Datumsreihe::Test_Datumsreihe()
{
    CDateRange range = Range(2022, 1, 1, 2022, 3, 31);
    CString text = range.ToString();
    // ToString follows the user's short date form, so the German, UK and US forms all pass.
    if (text != "01.01.2022-31.03.2022" && text != "01/01/2022-31/03/2022" && text != "1/1/2022-3/31/2022")
    {
        SetErrorText(
            FormatStr2("DateRange.ToString funktioniert nicht.Soll %1, aber %2.", "01.01.2022-31.03.2022", text));
        return FALSE;
    }
    text = range.Following(MakeDate(2022, 6, 30)).ToString();
    if (text != "01.04.2022-30.06.2022" && text != "01/04/2022-30/06/2022" && text != "4/1/2022-6/30/2022")
    {
        SetErrorText(
            FormatStr2("DateRange.ToString funktioniert nicht.Soll %1, aber %2.", "01.04.2022-30.06.2022", text));
        return FALSE;
    }
    return TRUE;
}
