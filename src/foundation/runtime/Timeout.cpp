/*
 * Measures time as COleDateTime values, counted in days and read from the system clock to the
 * millisecond, for time-outs and stopwatches, and counts program ticks for lap texts. CTimeout and
 * CStoppuhr both turn the gap between a stored start and now into whole seconds through
 * WholeSecondsBetween.
 */
#include "foundation/runtime/Timeout.h"

#include <chrono>

#include "foundation/runtime/MessagePump.h"

IMPLEMENT_DYNAMIC(CStoppuhr, CObject)
IMPLEMENT_DYNAMIC(CProgrammZeit, CObject)
IMPLEMENT_DYNAMIC(CETimeout, CException)
IMPLEMENT_DYNAMIC(CCRCError, CException)

CProgrammZeit theProgrammZeit;

COleDateTime PreciseCurrentTime()
{
    using namespace std::chrono;
    long long ms = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    // Floor division keeps the remainder non-negative: -1500 ms gives -1 and -500, which are
    // corrected to -2 seconds and 500 ms.
    long long seconds = ms / 1000;
    long long rest = ms % 1000;
    if (rest < 0)
    {
        seconds -= 1;
        rest += 1000;
    }
    COleDateTime result = COleDateTime::FromLocalTime(static_cast<std::time_t>(seconds));
    // Dates after 1899 grow with time, so the fraction of the second adds on.
    if (result.GetStatus() == COleDateTime::valid && result.m_dt >= 0)
        result.m_dt += static_cast<double>(rest) / 86400000.0;
    return result;
}

int WholeSecondsBetween(const COleDateTime& start, const COleDateTime& end)
{
    double days = end.m_dt - start.m_dt;
    // Half a second in days (1/172800) is added away from zero so that the truncation below
    // rounds: 2.4 s becomes 2.9 and gives 2, and 2.6 s becomes 3.1 and gives 3.
    days += days >= 0 ? 1.0 / 172800.0 : -1.0 / 172800.0;
    return static_cast<int>(days * 86400.0);
}

CTimeout::CTimeout(int limitSeconds) : m_start(PreciseCurrentTime()), m_nLimit(limitSeconds) {}

void CTimeout::Start()
{
    m_start = PreciseCurrentTime();
    m_nRunning = 1;
}

void CTimeout::Start(int limitSeconds)
{
    m_start = PreciseCurrentTime();
    SetLimit(limitSeconds);
    m_nRunning = 1;
}

void CTimeout::Stop()
{
    m_nRunning = 0;
}

BOOL CTimeout::IsExpired() const
{
    if (!m_nRunning)
        return FALSE;
    // The comparison is strictly greater, so a limit of 10 expires only once 11 whole seconds have
    // passed.
    return GetElapsedSeconds() > GetLimit();
}

int CTimeout::GetElapsedSeconds() const
{
    return WholeSecondsBetween(m_start, PreciseCurrentTime());
}

double CStoppuhr::GetElapsedSeconds() const
{
    return WholeSecondsBetween(m_start, PreciseCurrentTime());
}

void CStoppuhr::Start()
{
    m_start = PreciseCurrentTime();
    m_nStopped = 0;
}

void CStoppuhr::Stop()
{
    COleDateTimeSpan measured;
    measured.SetDateTimeSpan(0, 0, 0, static_cast<int>(GetElapsedSeconds()));
    measured.SetStatus(COleDateTimeSpan::valid);
    m_measured = measured;
    SetStopped(1);
}

CProgrammZeit::CProgrammZeit() : m_startTick(GetTickCount64()), m_lastTick(m_startTick) {}

CString CProgrammZeit::Lap()
{
    ULONGLONG now = GetTickCount64();
    CString text;
    // The text is padded to four digits, so 42 ms reads "0042". The start tick then moves to now,
    // so the next lap counts from here.
    text.Format("%04llu", static_cast<unsigned long long>(now - m_startTick));
    m_startTick = now;
    return text;
}
