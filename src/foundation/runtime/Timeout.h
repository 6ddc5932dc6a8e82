#pragma once
// Clocks: a time-out counted in whole seconds, a stopwatch, the program's start clock, and the exceptions a
// caller may throw for a time-out or a checksum error.

#include "platform/Exception.h"
#include "platform/OleDateTime.h"

// The current local time, to the millisecond.
COleDateTime PreciseCurrentTime();
// Whole seconds from start to end, rounded to the nearest second, halves away from zero.
int WholeSecondsBetween(const COleDateTime& start, const COleDateTime& end);

// Expires once more whole seconds than its limit have passed since it was started. A time-out that is not
// running never expires.
class CTimeout
{
public:
    CTimeout() : CTimeout(1000) {}
    explicit CTimeout(int limitSeconds);
    virtual ~CTimeout() = default;

    virtual COleDateTime GetStart() const { return m_start; }
    virtual void SetStart(const COleDateTime& start) { m_start = start; }
    virtual int GetLimit() const { return m_nLimit; }
    virtual void SetLimit(int limitSeconds) { m_nLimit = limitSeconds; }

    // Starts (or restarts) the count from now.
    void Start();
    void Start(int limitSeconds);
    void Stop();
    BOOL IsRunning() const { return m_nRunning; }
    BOOL IsExpired() const;
    int GetElapsedSeconds() const;

private:
    COleDateTime m_start;
    int m_nLimit;
    int m_nRunning = 0;
};

class CStoppuhr : public CObject
{
    DECLARE_DYNAMIC(CStoppuhr)

public:
    virtual int GetStopped() const { return m_nStopped; }
    virtual void SetStopped(int stopped) { m_nStopped = stopped; }
    virtual COleDateTimeSpan GetMeasured() const { return m_measured; }
    virtual void SetMeasured(const COleDateTimeSpan& measured) { m_measured = measured; }
    // Whole seconds since the start.
    virtual double GetElapsedSeconds() const;

    void Start();
    // Keeps the elapsed whole seconds as the measured span.
    void Stop();
    COleDateTime GetStart() const { return m_start; }

private:
    int m_nStopped = 0;
    COleDateTimeSpan m_measured;
    COleDateTime m_start;
};

class CProgrammZeit : public CObject
{
    DECLARE_DYNAMIC(CProgrammZeit)

public:
    CProgrammZeit();

    virtual ULONGLONG GetStartTick() const { return m_startTick; }
    virtual void SetStartTick(ULONGLONG tick) { m_startTick = tick; }
    virtual ULONGLONG GetLastTick() const { return m_lastTick; }
    virtual void SetLastTick(ULONGLONG tick) { m_lastTick = tick; }

    // The milliseconds since the start tick (at least four digits), then restarts the count.
    CString Lap();

private:
    ULONGLONG m_startTick;
    ULONGLONG m_lastTick;
};

// The program's start clock, made at start-up.
extern CProgrammZeit theProgrammZeit;

class CETimeout : public CException
{
    DECLARE_DYNAMIC(CETimeout)
};

class CCRCError : public CException
{
    DECLARE_DYNAMIC(CCRCError)
};
