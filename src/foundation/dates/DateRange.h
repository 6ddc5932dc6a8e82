#pragma once
// CDateRange: a closed range of calendar days, with its day and month counts, the overlap with another range,
// the range that follows it, and its text form. A range counts only when both of its dates are valid.

#include "platform/Object.h"
#include "platform/OleDateTime.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

class CDateRange : public CObject
{
    DECLARE_DYNAMIC(CDateRange)

public:
    CDateRange();
    CDateRange(const COleDateTime& from, const COleDateTime& to);
    CDateRange(const CDateRange& other);
    CDateRange& operator=(const CDateRange& other);
    ~CDateRange() override = default;

    // The last day of the range.
    virtual COleDateTime GetTo() const;
    virtual void SetTo(const COleDateTime& to);
    // The first day of the range.
    virtual COleDateTime GetFrom() const;
    virtual void SetFrom(const COleDateTime& from);

    int Assign(const CDateRange& other);
    BOOL IsValid() const;
    // Days from the first to the last, both counted; 0 when not valid.
    int GetDays() const;
    // The months the range touches, the first one counted; 0 when not valid.
    int GetMonths() const;
    // The days both ranges hold; a range of two invalid dates when they hold none.
    CDateRange Intersect(const CDateRange& other) const;
    int CommonDays(const CDateRange& other) const;
    int CommonMonths(const CDateRange& other) const;
    // From the day after this range up to newEnd.
    CDateRange Following(const COleDateTime& newEnd) const;
    // "first-last" in the user's short date.
    CString ToString() const;

private:
    COleDateTime m_to;
    COleDateTime m_from;
};

class CTest_DateRangeDays : public CSelfTestBase
{
public:
    BOOL Test_DateRangeDays();
};

class CTest_DateRangeMonth : public CSelfTestBase
{
public:
    BOOL Test_DateRangeMonth();
};

class CTest_DateRangeCommonMonth : public CSelfTestBase
{
public:
    BOOL Test_DateRangeCommonMonth();
};

class CTest_DateRageCommon : public CSelfTestBase
{
public:
    BOOL Test_DateRageCommon();
};

class CTest_Datumsreihe : public CSelfTestBase
{
public:
    BOOL Test_Datumsreihe();
};
