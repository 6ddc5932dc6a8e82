#include "foundation/containers/ListSort.h"

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "foundation/containers/ArraySort.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/GermanCase.h"

namespace
{
// A cell of a date type as a date; status invalid when it does not read as one.
COleDateTime CellDate(const CString& text, const char* emptyText)
{
    return ParseDateLocale(text.IsEmpty() ? CString(emptyText) : text, kDateAndTime, kLocaleUserDefault);
}

int Directed(BOOL ascending, bool before)
{
    const int direction = ascending ? 1 : -1;
    return direction * (before ? -1 : 1);
}

template <typename T>
int Ordered(BOOL ascending, T a, T b)
{
    // Compared, not subtracted: a difference of two large values would overflow.
    const int order = a < b ? -1 : (b < a ? 1 : 0);
    return ascending ? order : -order;
}

int CompareDates(BOOL ascending, COleDateTime a, COleDateTime b, const COleDateTime* reference)
{
    if (a.GetStatus() != COleDateTime::valid || b.GetStatus() != COleDateTime::valid)
        return 0;
    if (reference && reference->GetStatus() == COleDateTime::valid)
    {
        // Times before the reference belong to the next day, so a time-of-day column runs from the reference
        // time round to just before it.
        if (a.m_dt < reference->m_dt)
            a.m_dt += 1.0;
        if (b.m_dt < reference->m_dt)
            b.m_dt += 1.0;
    }
    return Directed(ascending, a.m_dt < b.m_dt);
}

char AsciiLower(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}
}  // namespace

double ListCellDecimalValue(const CString& text)
{
    CString number = text;
    const int lastPoint = number.ReverseFind('.');
    const int lastComma = number.ReverseFind(',');
    if (lastPoint > 0 && lastComma > 0)
        number.Remove(lastPoint < lastComma ? '.' : ',');
    number.Replace(',', '.');
    return StrToDouble(number);
}

long long ListCellIntegerValue(const CString& text)
{
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, 10);
    // Out of range reads as the nearest value that fits, so such cells still sort at the right end.
    return errno == ERANGE ? (value < 0 ? LLONG_MIN : LLONG_MAX) : value;
}

int CompareListCells(int sortType, const CString& a, const CString& b, BOOL ascending, const COleDateTime& reference)
{
    switch (sortType)
    {
        case kSortText:
        {
            const int order = a.Compare(b);
            return ascending ? order : -order;
        }
        case kSortTextNoCase:
        {
            const int order = a.CompareNoCase(b);
            return ascending ? order : -order;
        }
        case kSortInteger:
            return Ordered(ascending, ListCellIntegerValue(a), ListCellIntegerValue(b));
        case kSortDateTime:
        {
            // An empty cell is a date far in the future ascending and far in the past descending, so it ends last.
            const char* empty = ascending ? "1.1.2100" : "1.1.1900";
            return CompareDates(ascending, CellDate(a, empty), CellDate(b, empty), nullptr);
        }
        case kSortDecimal:
        {
            const double valueA = ListCellDecimalValue(a);
            const double valueB = ListCellDecimalValue(b);
            return Directed(ascending, valueA < valueB);
        }
        case kSortRelativeTime:
            return CompareDates(ascending, CellDate(a, "1.1.2100"), CellDate(b, "1.1.2100"), &reference);
        default:
            return 0;
    }
}

int CompareListTexts(const CString& a, const CString& b)
{
    const CString upperA = MakeUpperGerman(a);
    const CString upperB = MakeUpperGerman(b);
    const std::string& x = upperA.str();
    const std::string& y = upperB.str();
    for (std::size_t i = 0;; ++i)
    {
        const unsigned char cx = i < x.size() ? static_cast<unsigned char>(AsciiLower(x[i])) : 0;
        const unsigned char cy = i < y.size() ? static_cast<unsigned char>(AsciiLower(y[i])) : 0;
        if (cx != cy)
            return cx < cy ? -1 : 1;
        if (cx == 0)
            return 0;
    }
}

std::vector<int> ShellSortOrder(int count, const std::function<int(int, int)>& compare)
{
    std::vector<int> order;
    for (int i = 0; i < count; ++i)
        order.push_back(i);
    ShellSortPositions(
        count, [&](int later, int earlier) { return compare(order[later], order[earlier]); },
        [&](int a, int b) { std::swap(order[a], order[b]); });
    return order;
}
