/*
 * Answers questions about the machine and turns values into text. GetCpuLoad takes two /proc/stat
 * samples through ReadCpuTimes, waits 100 ms between them, and reports the busy share of the
 * difference. GetCpuCoreCount keeps its answer in an atomic. The ValueToText overloads hand their
 * value to the number, date and placeholder formatters, and two self tests are registered at the
 * end.
 */
#include "foundation/system/SystemQueries.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "foundation/dates/DateFormat.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"

namespace
{
std::atomic<int> s_coreCount{0};

struct CpuTimes
{
    unsigned long long busy = 0;
    unsigned long long total = 0;
};

// The summed times of all processors from the first line of /proc/stat; FALSE when it cannot be read.
BOOL ReadCpuTimes(CpuTimes& times)
{
    std::ifstream stat("/proc/stat");
    std::string line;
    if (!std::getline(stat, line) || line.compare(0, 4, "cpu ") != 0)
        return FALSE;
    // "cpu " with its blank matches only the summed line, not the per-processor "cpu0" lines. A
    // line with fewer than eight fields is summed as far as it goes.
    std::istringstream fields(line.substr(4));
    unsigned long long value = 0;
    times = CpuTimes();
    // user nice system idle iowait irq softirq steal; guest times are already part of user and nice.
    for (int index = 0; index < 8 && fields >> value; ++index)
    {
        times.total += value;
        // Idle and iowait count toward the total only, so busy time is everything else.
        if (index != 3 && index != 4)
            times.busy += value;
    }
    return times.total > 0;
}
}  // namespace

BOOL HasGermanResources()
{
    return IsGermanResources();
}

int GetCpuLoad()
{
    CpuTimes first;
    if (!ReadCpuTimes(first))
        return 0;
    WaitWithMessages(100);
    CpuTimes second;
    // A total that did not grow would divide by zero, and a shrinking busy count would wrap the
    // unsigned difference.
    if (!ReadCpuTimes(second) || second.total <= first.total || second.busy < first.busy)
        return 0;
    unsigned long long total = second.total - first.total;
    unsigned long long busy = second.busy - first.busy;
    // Rounded to the nearest percent: busy 37 of total 400 gives (3700 + 200) / 400 = 9.
    return static_cast<int>((busy * 100 + total / 2) / total);
}

int GetCpuCoreCount()
{
    int cached = s_coreCount.load();
    if (cached != 0)
        return cached;
    long online = sysconf(_SC_NPROCESSORS_ONLN);
    int count = online > 0 ? static_cast<int>(online) : 0;
    s_coreCount.store(count);
    return count;
}

// Each overload reads through its pointer, so none may be given null.
CString ValueToText(const int* value)
{
    return IntStr(*value, 0);
}

CString ValueToText(const double* value, int decimals, const CString& unit)
{
    return DoubleStr(*value, decimals) + unit;
}

CString ValueToText(const CString* value)
{
    return *value;
}

CString ValueToText(const COleDateTime* value)
{
    return DateToString(*value);
}

CString ValueToText(const CRect* value)
{
    return FormatStr4("(%1,%2)-(%3,%4)", IntStr(value->left, 0), IntStr(value->top, 0), IntStr(value->right, 0),
                      IntStr(value->bottom, 0));
}

CString ValueToText(const CSize* value)
{
    return FormatStr2("cx=%1, cy=%2", IntStr(value->cx, 0), IntStr(value->cy, 0));
}

BOOL CTest_TestGetCPU::Test_TestGetCPU()
{
    GetCpuLoad();
    return TRUE;
}

BOOL CTest_Swap::Test_Swap()
{
    int a = 1;
    int b = 2;
    std::swap(a, b);
    if (a == 2 && b == 1)
        return TRUE;
    SetErrorText("std::swap");
    return FALSE;
}

REGISTER_SELFTEST(CTest_TestGetCPU, Test_TestGetCPU)
REGISTER_SELFTEST(CTest_Swap, Test_Swap)
