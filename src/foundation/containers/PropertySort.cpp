/*
 * Implements the property sort. Sort and SortRange hand Compare to the Shell sort in ArraySort,
 * which swaps two entries only when the later one compares below the earlier one, so equal entries
 * keep their order. Compare reads the named property of both entries through IPropertySource and
 * swaps the two texts when kReverse is set. It then orders them by the kind held in the low four
 * bits of the flags. Copying, assignment, equality and Clone all go through serialization helpers,
 * and ReadPropertySort is the reader Clone passes for getting the object back out of the archive.
 */
#include "foundation/containers/PropertySort.h"

#include <cmath>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/containers/ArraySort.h"
#include "foundation/containers/PropertySource.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateParse.h"
#include "foundation/numbers/NumberFormat.h"
#include "platform/OleDateTime.h"

IMPLEMENT_SERIAL(CPropertySort, CObArray, 1)

namespace
{
// Half a second in days: dates closer than this are equal.
constexpr double kHalfSecond = 5.787037037037037e-6;

CString PropertyOf(const CObject* entry, const CString& name)
{
    const auto* source = dynamic_cast<const IPropertySource*>(entry);
    return source ? source->GetProperty(name) : CString();
}

// A date or time in the user's form; an empty text is the null date.
COleDateTime ReadUserDate(const CString& text, int flags)
{
    // Empty input yields a null date rather than a parse failure, so the time kinds can treat two
    // empty texts as equal.
    if (text.IsEmpty())
    {
        COleDateTime date;
        date.m_dt = 0.0;
        date.m_status = COleDateTime::null;
        return date;
    }
    return ParseDateLocale(text, flags, kLocaleUserDefault);
}

// Day counts before 1899-12-30 carry the time of day forwards; this makes them one linear scale.
double LinearTime(double d)
{
    // Values from just below zero upward are already linear and pass through unchanged.
    if (d > -kHalfSecond)
        return d;
    const double day = std::ceil(d);
    // For example, -1.25 maps to -0.75 and -1.75 maps to -0.25, so within that day the later time
    // gets the larger value.
    return day - (d - day);
}

int DateOrder(const COleDateTime& first, const COleDateTime& second)
{
    // Never returns 0, so each caller tests for equality before calling it.
    return LinearTime(first.m_dt) > LinearTime(second.m_dt) ? 1 : -1;
}

int MonthOrMinusOne(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid ? date.GetMonth() : -1;
}

int DayOrMinusOne(const COleDateTime& date)
{
    return date.GetStatus() == COleDateTime::valid ? date.GetDay() : -1;
}
}  // namespace

CPropertySort::CPropertySort(const CPropertySort& other) : CObArray()
{
    CopyBySerialize(other, *this);
}

CPropertySort& CPropertySort::operator=(const CPropertySort& other)
{
    CopyBySerialize(other, *this);
    return *this;
}

bool CPropertySort::operator==(const CPropertySort& other) const
{
    return EqualBySerialize(*this, other);
}

void CPropertySort::SortRange(int start, int count)
{
    // A start or count outside the array throws CInvalidArgException from ShellSortRange, while a
    // count of 0 or less returns before that check.
    ShellSortRange<CObject>(*this, start, count, [this](CObject* a, CObject* b) { return Compare(a, b); });
}

void CPropertySort::Reset()
{
    m_strProperty.Empty();
    m_nFlags = 0;
}

CPropertySort* CPropertySort::Clone() const
{
    return CloneBySerialize<CPropertySort>(*this, &ReadPropertySort);
}

void CPropertySort::Sort()
{
    SortRange(0, GetSize());
}

int CPropertySort::Compare(const CObject* a, const CObject* b) const
{
    CString first = PropertyOf(a, m_strProperty);
    CString second = PropertyOf(b, m_strProperty);
    // Swapping the texts reverses every kind at once, including the fixed -1 results of the time
    // kinds and the invalid dates of the day-of-year kind.
    if (m_nFlags & kReverse)
        std::swap(first, second);

    switch (m_nFlags & kindMask)
    {
        case kindText:
        {
            first.MakeUpper();
            second.MakeUpper();
            const int order = first.Compare(second);
            // Compare may return any magnitude, so the result is folded to -1, 0 or 1.
            return order == 0 ? 0 : (order < 0 ? -1 : 1);
        }
        case kindNumber:
        {
            const double x = StrToDouble(first);
            const double y = StrToDouble(second);
            if (x == y)
                return 0;
            return x > y ? 1 : -1;
        }
        case kindDate:
        {
            const COleDateTime x = ParseDateInput(first);
            const COleDateTime y = ParseDateInput(second);
            // An unreadable date on either side makes the pair equal, as does any gap under half a
            // second.
            if (x.GetStatus() != COleDateTime::valid || y.GetStatus() != COleDateTime::valid ||
                std::fabs(x.m_dt - y.m_dt) < kHalfSecond)
                return 0;
            return DateOrder(x, y);
        }
        case kindTime:
        case kindDateTime:
        {
            const int flags = (m_nFlags & kindMask) == kindTime ? kTimeValueOnly : kDateAndTime;
            const COleDateTime x = ReadUserDate(first, flags);
            const COleDateTime y = ReadUserDate(second, flags);
            if (x.GetStatus() == y.GetStatus())
            {
                if (x.GetStatus() == COleDateTime::null)
                    return 0;
                if (x.GetStatus() == COleDateTime::valid && std::fabs(x.m_dt - y.m_dt) < kHalfSecond)
                    return 0;
            }
            // When neither equality case above holds, a null or invalid date on either side
            // returns -1, whichever side it is on.
            if (x.GetStatus() != COleDateTime::valid || y.GetStatus() != COleDateTime::valid)
                return -1;
            return DateOrder(x, y);
        }
        case kindDayOfYear:
        {
            const COleDateTime x = ParseDateInput(first);
            const COleDateTime y = ParseDateInput(second);
            const int monthX = MonthOrMinusOne(x);
            const int monthY = MonthOrMinusOne(y);
            // The year is ignored: 3 March 2020 against 1 April 1990 compares month 3 with 4 and
            // gives -1. An unreadable date counts as month -1, so it goes before every readable
            // date.
            if (monthX != monthY)
                return monthX > monthY ? 1 : -1;
            const int dayX = DayOrMinusOne(x);
            const int dayY = DayOrMinusOne(y);
            if (dayX == dayY)
                return 0;
            return dayX > dayY ? 1 : -1;
        }
        default:
            return 0;
    }
}

void ReadPropertySort(CArchive& ar, CPropertySort*& sort)
{
    // Returns whatever object the archive holds, cast to CPropertySort without a further check.
    sort = static_cast<CPropertySort*>(ar.ReadObject(RUNTIME_CLASS(CPropertySort)));
}
