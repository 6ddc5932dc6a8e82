#pragma once
// How the report lists order their rows by one column: the sort types of a column, the comparison of two cell
// texts under a type, and the text order of the plain column sort. Display-free, so the orders are the same
// wherever a list is sorted.

#include <functional>
#include <vector>

#include "platform/OleDateTime.h"
#include "platform/String.h"

// Sort types of a list column.
enum ListSortType : BYTE
{
    kSortText = 0,          // case-sensitive text
    kSortTextNoCase = 1,    // text, ignoring case
    kSortInteger = 2,       // the whole number the text starts with
    kSortDateTime = 3,      // date and time; an empty cell comes after all others
    kSortNone = 4,          // no order
    kSortDecimal = 5,       // decimal number with either decimal separator and optional thousands separators
    kSortRelativeTime = 6,  // date and time counted from a reference time
};
constexpr BYTE kLastListSortType = kSortRelativeTime;

// Below 0 when cell a goes before cell b, 0 when the type does not order them, above 0 otherwise; the
// direction is already applied. reference is used by kSortRelativeTime only.
int CompareListCells(int sortType, const CString& a, const CString& b, BOOL ascending, const COleDateTime& reference);

// The number a cell of type kSortDecimal counts as: of '.' and ',' (when both occur), the one whose last
// occurrence comes first is the thousands separator and is dropped, then ',' reads as the decimal point.
double ListCellDecimalValue(const CString& text);
// The whole number a cell of type kSortInteger counts as: leading blanks and a sign, then digits; 0 without
// digits.
long long ListCellIntegerValue(const CString& text);

// The order of the plain column sort: both texts upper-cased with the umlauts, then compared byte by byte
// without regard to ASCII case.
int CompareListTexts(const CString& a, const CString& b);

// Orders the indexes 0..count-1 by the comparator (a Shell sort with the gaps 1, 4, 13, ...; two entries change
// places only when the later one compares below the earlier one). Safe for comparators that are not a
// consistent order, such as the date types with texts that are not dates.
std::vector<int> ShellSortOrder(int count, const std::function<int(int, int)>& compare);
