#pragma once
// CFeiertag: the dates of the German public and church holidays of one year: fixed dates, dates relative to
// Easter Sunday and dates relative to the first Sunday of Advent. There is no region: a caller picks the
// holidays that apply. Every date is at 00:00:00.

#include "platform/Object.h"
#include "platform/OleDateTime.h"

class CFeiertag : public CObject
{
public:
    CFeiertag() = default;
    explicit CFeiertag(int year) : m_year(year) {}
    ~CFeiertag() override = default;

    virtual int GetYear() const;
    virtual void SetYear(int year);

    COleDateTime Neujahr() const;
    COleDateTime HeiligeDreiKoenige() const;
    COleDateTime TagDerArbeit() const;
    COleDateTime MariaeHimmelfahrt() const;
    COleDateTime TagDerDeutschenEinheit() const;
    COleDateTime Reformationstag() const;
    COleDateTime Allerheiligen() const;
    COleDateTime Heiligabend() const;
    COleDateTime ErsterWeihnachtstag() const;
    COleDateTime ZweiterWeihnachtstag() const;
    COleDateTime Silvester() const;
    // Easter Sunday by the Gregorian computus.
    COleDateTime Ostersonntag() const;
    COleDateTime Rosenmontag() const;
    COleDateTime Aschermittwoch() const;
    COleDateTime Karfreitag() const;
    COleDateTime Ostermontag() const;
    COleDateTime ChristiHimmelfahrt() const;
    COleDateTime Pfingstsonntag() const;
    COleDateTime Pfingstmontag() const;
    COleDateTime Fronleichnam() const;
    // The fourth Sunday before Christmas Day.
    COleDateTime ErsterAdvent() const;
    COleDateTime ZweiterAdvent() const;
    COleDateTime DritterAdvent() const;
    COleDateTime VierterAdvent() const;
    COleDateTime BussUndBettag() const;

private:
    COleDateTime Fixed(int month, int day) const;
    COleDateTime EasterPlus(int days) const;
    COleDateTime AdventPlus(int days) const;

    int m_year = 0;
};
