/*
 * Every date derives from the virtual GetYear. Fixed days go through Fixed to MakeDate. The
 * moveable feasts are offsets through EasterPlus from Ostersonntag, and the Advent Sundays and
 * BussUndBettag are offsets through AdventPlus from ErsterAdvent.
 */
#include "foundation/dates/Feiertag.h"

#include "foundation/dates/DateArithmetic.h"
#include "foundation/dates/DateParse.h"

int CFeiertag::GetYear() const
{
    return m_year;
}

void CFeiertag::SetYear(int year)
{
    m_year = year;
}

COleDateTime CFeiertag::Fixed(int month, int day) const
{
    return MakeDate(GetYear(), month, day);
}

COleDateTime CFeiertag::EasterPlus(int days) const
{
    return AddDays(Ostersonntag(), days);
}

COleDateTime CFeiertag::AdventPlus(int days) const
{
    return AddDays(ErsterAdvent(), days);
}

COleDateTime CFeiertag::Neujahr() const
{
    return Fixed(1, 1);
}

COleDateTime CFeiertag::HeiligeDreiKoenige() const
{
    return Fixed(1, 6);
}

COleDateTime CFeiertag::TagDerArbeit() const
{
    return Fixed(5, 1);
}

COleDateTime CFeiertag::MariaeHimmelfahrt() const
{
    return Fixed(8, 15);
}

COleDateTime CFeiertag::TagDerDeutschenEinheit() const
{
    return Fixed(10, 3);
}

COleDateTime CFeiertag::Reformationstag() const
{
    return Fixed(10, 31);
}

COleDateTime CFeiertag::Allerheiligen() const
{
    return Fixed(11, 1);
}

COleDateTime CFeiertag::Heiligabend() const
{
    return Fixed(12, 24);
}

COleDateTime CFeiertag::ErsterWeihnachtstag() const
{
    return Fixed(12, 25);
}

COleDateTime CFeiertag::ZweiterWeihnachtstag() const
{
    return Fixed(12, 26);
}

COleDateTime CFeiertag::Silvester() const
{
    return Fixed(12, 31);
}

COleDateTime CFeiertag::Ostersonntag() const
{
    int year = GetYear();
    int golden = year % 19 + 1;
    int century = year / 100 + 1;
    int skippedLeapDays = 3 * century / 4 - 12;
    int moonCorrection = (8 * century + 5) / 25 - 5;
    int sunday = 5 * year / 4 - skippedLeapDays - 10;
    // C++ % keeps a negative sign, hence the correction after it. The two bumped cases move day =
    // 44 - epact one day earlier.
    int epact = (11 * golden + 20 + moonCorrection - skippedLeapDays) % 30;
    if (epact < 0)
        epact += 30;
    if (epact == 24 || (epact == 25 && golden > 11))
        ++epact;
    // day counts from 1 March and runs past 31 into April. For 2024: golden 11, century 21,
    // skipped 3, correction 1, sunday 2517, epact 19, day 25, then 25 + 7 - 2542 % 7 = 31, so 31
    // March.
    int day = 44 - epact;
    if (day < 21)
        day += 30;
    // Moves 1 to 7 days ahead to a Sunday, a full week when day already is one.
    day = day + 7 - (sunday + day) % 7;
    return day > 31 ? Fixed(4, day - 31) : Fixed(3, day);
}

COleDateTime CFeiertag::Rosenmontag() const
{
    return EasterPlus(-48);
}

COleDateTime CFeiertag::Aschermittwoch() const
{
    return EasterPlus(-46);
}

COleDateTime CFeiertag::Karfreitag() const
{
    return EasterPlus(-2);
}

COleDateTime CFeiertag::Ostermontag() const
{
    return EasterPlus(1);
}

COleDateTime CFeiertag::ChristiHimmelfahrt() const
{
    return EasterPlus(39);
}

COleDateTime CFeiertag::Pfingstsonntag() const
{
    return EasterPlus(49);
}

COleDateTime CFeiertag::Pfingstmontag() const
{
    return EasterPlus(50);
}

COleDateTime CFeiertag::Fronleichnam() const
{
    return EasterPlus(60);
}

COleDateTime CFeiertag::ErsterAdvent() const
{
    COleDateTime christmasEve = Fixed(12, 24);
    // GetDayOfWeek counts Sunday as 1. 24 Dec 2023 is a Sunday, so 1 + 20 days back gives 3 Dec;
    // 24 Dec 2022, a Saturday (7), gives 27 Nov.
    return AddDays(christmasEve, -christmasEve.GetDayOfWeek() - 20);
}

COleDateTime CFeiertag::ZweiterAdvent() const
{
    return AdventPlus(7);
}

COleDateTime CFeiertag::DritterAdvent() const
{
    return AdventPlus(14);
}

COleDateTime CFeiertag::VierterAdvent() const
{
    return AdventPlus(21);
}

COleDateTime CFeiertag::BussUndBettag() const
{
    // Eleven days before the first Advent, a Wednesday: 22 Nov 2023.
    return AdventPlus(-11);
}
