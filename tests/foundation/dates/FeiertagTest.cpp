/*
 * Checks CFeiertag, which gives the dates of fixed and movable days of a year as COleDateTime
 * values at midnight. Easter Sunday is compared with known dates and with an independent
 * computation for each year from 1583 to 2500. The other days are checked for 2025 through a table
 * of member-function pointers, with a few Advent and BussUndBettag cases for 2023 and 2024, and
 * years outside the representable range.
 */
#include <gtest/gtest.h>

#include "foundation/dates/Feiertag.h"

namespace
{
// Easter Sunday by the anonymous Gregorian algorithm, worked out independently.
void EasterOf(int year, int& month, int& day)
{
    // a places the year in the 19-year cycle of the moon, b and c split it into century and year
    // within the century, h counts the days from 21 March to the paschal full moon, l the days on
    // to the following Sunday, and m corrects a few late dates.
    int a = year % 19, b = year / 100, c = year % 100, d = b / 4, e = b % 4;
    int f = (b + 8) / 25, g = (b - f + 1) / 3, h = (19 * a + b - d - g + 15) % 30;
    int i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7, m = (a + 11 * h + 22 * l) / 451;
    // h + l - 7m + 114 encodes month and day together: dividing by 31 gives the month, and the
    // remainder plus one gives the day. For 2025 the sum is 143, so 143 / 31 = 4 and 143 % 31 + 1
    // = 20, which is 20 April.
    month = (h + l - 7 * m + 114) / 31;
    day = (h + l - 7 * m + 114) % 31 + 1;
}

// Holiday dates must be whole days: valid, on the given day and at hour zero.
void ExpectMidnightOfDay(const COleDateTime& value, int year, int month, int day, const char* what)
{
    ASSERT_EQ(value.GetStatus(), COleDateTime::valid) << what;
    EXPECT_EQ(value.GetYear(), year) << what;
    EXPECT_EQ(value.GetMonth(), month) << what;
    EXPECT_EQ(value.GetDay(), day) << what;
    EXPECT_EQ(value.GetHour(), 0) << what;
}
}  // namespace

TEST(FeiertagTest, EasterSunday)
{
    struct Case
    {
        int year, month, day;
    } cases[] = {{2000, 4, 23}, {2024, 3, 31}, {2025, 4, 20}, {2026, 4, 5},
                 {2028, 4, 16}, {1981, 4, 19}, {1954, 4, 18}};
    for (const Case& c : cases)
        ExpectMidnightOfDay(CFeiertag(c.year).Ostersonntag(), c.year, c.month, c.day, "Ostersonntag");

    // Every year from the first full Gregorian year to 2500 must agree with EasterOf; ASSERT stops
    // at the first mismatch so one error does not flood the output.
    for (int year = 1583; year <= 2500; ++year)
    {
        int month = 0, day = 0;
        EasterOf(year, month, day);
        COleDateTime easter = CFeiertag(year).Ostersonntag();
        ASSERT_EQ(easter.GetMonth(), month) << year;
        ASSERT_EQ(easter.GetDay(), day) << year;
    }
}

TEST(FeiertagTest, HolidaysOf2025And2024)
{
    // SetYear on a default object selects the year for all following calls.
    CFeiertag h;
    h.SetYear(2025);
    EXPECT_EQ(h.GetYear(), 2025);
    struct Case
    {
        COleDateTime (CFeiertag::*holiday)() const;
        int month, day;
        const char* name;
    } cases[] = {
        {&CFeiertag::Neujahr, 1, 1, "Neujahr"},
        {&CFeiertag::HeiligeDreiKoenige, 1, 6, "HeiligeDreiKoenige"},
        {&CFeiertag::Rosenmontag, 3, 3, "Rosenmontag"},
        {&CFeiertag::Aschermittwoch, 3, 5, "Aschermittwoch"},
        {&CFeiertag::Karfreitag, 4, 18, "Karfreitag"},
        {&CFeiertag::Ostermontag, 4, 21, "Ostermontag"},
        {&CFeiertag::TagDerArbeit, 5, 1, "TagDerArbeit"},
        {&CFeiertag::ChristiHimmelfahrt, 5, 29, "ChristiHimmelfahrt"},
        {&CFeiertag::Pfingstsonntag, 6, 8, "Pfingstsonntag"},
        {&CFeiertag::Pfingstmontag, 6, 9, "Pfingstmontag"},
        {&CFeiertag::Fronleichnam, 6, 19, "Fronleichnam"},
        {&CFeiertag::MariaeHimmelfahrt, 8, 15, "MariaeHimmelfahrt"},
        {&CFeiertag::TagDerDeutschenEinheit, 10, 3, "TagDerDeutschenEinheit"},
        {&CFeiertag::Reformationstag, 10, 31, "Reformationstag"},
        {&CFeiertag::Allerheiligen, 11, 1, "Allerheiligen"},
        {&CFeiertag::BussUndBettag, 11, 19, "BussUndBettag"},
        {&CFeiertag::ErsterAdvent, 11, 30, "ErsterAdvent"},
        {&CFeiertag::ZweiterAdvent, 12, 7, "ZweiterAdvent"},
        {&CFeiertag::DritterAdvent, 12, 14, "DritterAdvent"},
        {&CFeiertag::VierterAdvent, 12, 21, "VierterAdvent"},
        {&CFeiertag::Heiligabend, 12, 24, "Heiligabend"},
        {&CFeiertag::ErsterWeihnachtstag, 12, 25, "ErsterWeihnachtstag"},
        {&CFeiertag::ZweiterWeihnachtstag, 12, 26, "ZweiterWeihnachtstag"},
        {&CFeiertag::Silvester, 12, 31, "Silvester"},
    };
    // Each entry calls its member through the pointer on the same 2025 object. With Easter on 20
    // April, Rosenmontag is 48 days earlier (3 March), Karfreitag 2 days earlier,
    // ChristiHimmelfahrt 39 days later (29 May), Pfingstsonntag 49 days later and Fronleichnam 60
    // days later (19 June).
    for (const Case& c : cases)
        ExpectMidnightOfDay((h.*c.holiday)(), 2025, c.month, c.day, c.name);

    // In 2024 the first Advent is 1 December and BussUndBettag is the Wednesday eleven days
    // earlier, 20 November; in 2025 the same gap gives 30 November and 19 November.
    CFeiertag y2024(2024);
    ExpectMidnightOfDay(y2024.ErsterAdvent(), 2024, 12, 1, "ErsterAdvent 2024");
    ExpectMidnightOfDay(y2024.BussUndBettag(), 2024, 11, 20, "BussUndBettag 2024");
    // 24 December 2023 is a Sunday: the fourth Advent falls on it.
    ExpectMidnightOfDay(CFeiertag(2023).ErsterAdvent(), 2023, 12, 3, "ErsterAdvent 2023");
    ExpectMidnightOfDay(CFeiertag(2023).VierterAdvent(), 2023, 12, 24, "VierterAdvent 2023");

    // Years 0 and 10000 lie outside what COleDateTime can hold, so the dates come back invalid.
    EXPECT_EQ(CFeiertag(0).Neujahr().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(CFeiertag(10000).Ostersonntag().GetStatus(), COleDateTime::invalid);
}
