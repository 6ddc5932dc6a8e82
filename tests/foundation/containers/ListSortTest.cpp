/*
 * Tests the sorting of list columns. Sorted runs ShellSortOrder over the cell indexes, using
 * CompareListCells with a column type and direction, and then rebuilds the cells in the returned
 * order. Further tests check the number parsers and the case-blind text compare on their own. The
 * date and number cases first install a German locale, because their cells use its day.month.year
 * dates and comma decimals.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "foundation/containers/ListSort.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateTestLocale.h"

namespace
{
// The cells in the order a column of the type sorts them.
std::vector<std::string> Sorted(int type, std::vector<std::string> cells, BOOL ascending,
                                const COleDateTime& reference = COleDateTime(0.0))
{
    // ShellSortOrder yields a permutation of indexes instead of moving the cells, and the lambda
    // maps each index back to its text.
    const std::vector<int> order =
        ShellSortOrder(static_cast<int>(cells.size()), [&](int a, int b)
                       { return CompareListCells(type, cells[a].c_str(), cells[b].c_str(), ascending, reference); });
    std::vector<std::string> result;
    for (int index : order)
        result.push_back(cells[index]);
    return result;
}

using Cells = std::vector<std::string>;
}  // namespace

TEST(ListSortTest, ColumnTypesOrderTheirCells)
{
    DateTestLocale german("de_DE.UTF-8");
    struct Case
    {
        int type;
        BOOL ascending;
        Cells cells;
        Cells sorted;
    };
    // Plain text compares by byte, so "B" comes before "a". An unreadable integer such as "x"
    // counts as 0, and "12abc" counts as 12. Empty date cells stay last in both directions, and
    // kSortNone keeps the input order.
    const Case cases[] = {
        {kSortText, TRUE, {"b", "B", "a"}, {"B", "a", "b"}},
        {kSortTextNoCase, TRUE, {"b", "Ärger", "A"}, {"A", "b", "Ärger"}},
        {kSortTextNoCase, FALSE, {"b", "c", "A"}, {"c", "b", "A"}},
        {kSortInteger, TRUE, {"12abc", "x", "-3", "7"}, {"-3", "x", "7", "12abc"}},
        {kSortInteger,
         TRUE,
         {"9223372036854775807", "-9223372036854775808", "0"},
         {"-9223372036854775808", "0", "9223372036854775807"}},
        {kSortInteger, FALSE, {"2147483647", "-2147483648", "5"}, {"2147483647", "5", "-2147483648"}},
        {kSortDateTime, TRUE, {"3.2.2020", "", "1.1.2019"}, {"1.1.2019", "3.2.2020", ""}},
        {kSortDateTime, FALSE, {"3.2.2020", "", "1.1.2019"}, {"3.2.2020", "1.1.2019", ""}},
        {kSortDateTime, TRUE, {"1.1.2019 12:00", "1.1.2019 08:30"}, {"1.1.2019 08:30", "1.1.2019 12:00"}},
        {kSortNone, TRUE, {"b", "a", "c"}, {"b", "a", "c"}},
        {kSortDecimal, TRUE, {"1.234,5", "999,9", "-1"}, {"-1", "999,9", "1.234,5"}},
        {kSortDecimal, FALSE, {"1,5", "1.234.567,8", "10"}, {"1.234.567,8", "10", "1,5"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Sorted(c.type, c.cells, c.ascending), c.sorted) << "type " << c.type;
}

TEST(ListSortTest, DecimalAndIntegerCellValues)
{
    // A dot for thousands with a comma for decimals, and the reverse, both read as 1234.5.
    EXPECT_DOUBLE_EQ(ListCellDecimalValue("1.234,5"), 1234.5);
    EXPECT_DOUBLE_EQ(ListCellDecimalValue("1,234.5"), 1234.5);
    EXPECT_DOUBLE_EQ(ListCellDecimalValue("999,9"), 999.9);
    EXPECT_EQ(ListCellIntegerValue("12Stück"), 12);
    EXPECT_EQ(ListCellIntegerValue("Stück"), 0);
    EXPECT_EQ(ListCellIntegerValue("  -4"), -4);
    // A value beyond the 64-bit range clamps to LLONG_MAX instead of wrapping.
    EXPECT_EQ(ListCellIntegerValue("99999999999999999999999"), LLONG_MAX);
}

TEST(ListSortTest, RelativeTimesRunFromTheReferenceRoundToMidnight)
{
    DateTestLocale german("de_DE.UTF-8");
    const COleDateTime reference = ParseDateLocale("08:00", kDateAndTime, kLocaleUserDefault);
    ASSERT_EQ(reference.GetStatus(), COleDateTime::valid);
    const Cells cells = {"07:00", "23:00", "09:00", "", "00:30"};
    // Times from 08:00 on come first, and earlier times follow as if they were on the next day:
    // 09:00 and 23:00, then 00:30 and 07:00, with the empty cell last.
    EXPECT_EQ(Sorted(kSortRelativeTime, cells, TRUE, reference), (Cells{"09:00", "23:00", "00:30", "07:00", ""}));
    // Without a reference the times keep their plain order; the empty cell is still a far date.
    COleDateTime none;
    none.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(Sorted(kSortRelativeTime, cells, TRUE, none), (Cells{"00:30", "07:00", "09:00", "23:00", ""}));
}

TEST(ListSortTest, CellsThatAreNoDatesDoNotBreakTheSort)
{
    DateTestLocale german("de_DE.UTF-8");
    Cells cells;
    // Every third cell cannot be read as a date, and the other cells are dates from 1 to 28 May
    // 2021. The check covers only that the sort returns as many cells as it was given.
    for (int i = 0; i < 60; ++i)
        cells.push_back(i % 3 == 0 ? "kein Datum" : std::to_string(i % 28 + 1) + ".5.2021");
    const Cells sorted = Sorted(kSortDateTime, cells, TRUE);
    EXPECT_EQ(sorted.size(), cells.size());
}

TEST(ListSortTest, CompareListTextsIgnoresCaseWithUmlauts)
{
    EXPECT_EQ(CompareListTexts("ärger", "ÄRGER"), 0);
    EXPECT_EQ(CompareListTexts("abc", "ABC"), 0);
    EXPECT_LT(CompareListTexts("Apfel", "birne"), 0);
    EXPECT_GT(CompareListTexts("zebra", "Affe"), 0);
    // Compared in lower case, as the desktop's case-blind order does: '_' comes before the letters.
    EXPECT_LT(CompareListTexts("_x", "a"), 0);
    // A prefix sorts before the longer text that starts with it.
    EXPECT_LT(CompareListTexts("ab", "abc"), 0);
}
