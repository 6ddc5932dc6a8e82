/*
 * Builds the run order from the fixed name list and the registry, runs each test with exceptions
 * caught, counts passes and failures, and hands each failure text to a caller-supplied sink.
 * RunSelfTests and RunSelfTestsToStream differ only in that sink: either a message box per
 * failure, or one line on the stream followed by a summary.
 */
#include "shell/SelfTestRunner.h"

#include <exception>
#include <functional>
#include <ostream>
#include <set>

#include "foundation/text/Placeholders.h"
#include "platform/SelfTest.h"
#include "platform/UserInterface.h"

namespace
{
// Turns any exception into a failed result so that a throwing test does not stop the run. A
// std::exception yields "Ausnahme: " plus its what() text; anything else yields "Unbekannte
// Ausnahme".
SelfTestResult RunGuarded(const SelfTestEntry& entry)
{
    try
    {
        return entry.run();
    }
    catch (const std::exception& e)
    {
        return {FALSE, CString("Ausnahme: ") + e.what()};
    }
    catch (...)
    {
        return {FALSE, "Unbekannte Ausnahme"};
    }
}

// Reports failures one by one, in run order, as they happen, so a message box blocks the next test
// until it is closed.
SelfTestRunResult RunAll(const CSelfTestRegistry& registry, const std::function<void(const CString&)>& reportFailure)
{
    SelfTestRunResult counts;
    for (const SelfTestEntry* entry : SelfTestsInOrder(registry))
    {
        SelfTestResult result = RunGuarded(*entry);
        if (result.passed)
        {
            ++counts.passed;
            continue;
        }
        ++counts.failed;
        reportFailure(SelfTestFailureText(entry->name, result.error));
    }
    return counts;
}
}  // namespace

std::vector<const SelfTestEntry*> SelfTestsInOrder(const CSelfTestRegistry& registry)
{
    std::vector<const SelfTestEntry*> tests;
    // Every name of the fixed order is remembered even when the registry lacks it, so the second
    // pass adds only tests the order does not name. An order name with no registered test is left
    // out without any report.
    std::set<CString> named;
    for (const CString& name : SelfTestOrder())
    {
        named.insert(name);
        if (const SelfTestEntry* entry = registry.Find(name))
            tests.push_back(entry);
    }
    for (const SelfTestEntry& entry : registry.Entries())
    {
        if (!named.count(entry.name))
            tests.push_back(&entry);
    }
    return tests;
}

const std::vector<CString>& SelfTestOrder()
{
    static const std::vector<CString> order = {
        "Test_TestIs",
        "Test_StringParam",
        "Test_Directory",
        "Test_RelativePath",
        "Test_TestGetCPU",
        "Test_ScopeGuard",
        "Test_Swap",
        "Test_ThreadUsingMutex",
        "Test_Locale",
        "Test__atof",
        "Test_BuildFilename",
        "Test_TestBuildFilename",
        "Test_TestSortedArray",
        "Test_TestSortString",
        "Test_LIFO",
        "Test_Stack",
        "Test_TestQuickSort",
        "Test_TestSortObArray",
        "Test_FirstItem",
        "Test_ItemAt",
        "Test_Dictionary",
        "Test_IndexArray",
        "Test_Unique",
        "Test_UniqueStr",
        "Test_TestCSV",
        "Test_RegExFind",
        "Test_RegExMatch",
        "Test_RegExRebuild",
        "Test_RegExReplace",
        "Test_ConvertMultiByteToUTF8",
        "Test_ConvertUTF8ToUnicode",
        "Test_Unicode",
        "Test_Utf8",
        "Test_Test_BezeichnerStr",
        "Test_IntStr",
        "Test_TestDoubleStrPoint",
        "Test_TextExcelColumnStr",
        "Test_FormatStr",
        "Test_Shift",
        "Test_TrimLeftSpace",
        "Test_Find",
        "Test_Split",
        "Test_HtmlString",
        "Test_AsciiDrawing",
        "Test_Datumsfunktionen",
        "Test_DateIsOlder",
        "Test_DateRageCommon",
        "Test_DateRangeCommonMonth",
        "Test_DateRangeDays",
        "Test_DateRangeMonth",
        "Test_Datumsreihe",
        "Test_NurText",
        "Test_NurZahl",
        "Test_true",
        "Test_false",
        "Test_Null",
        "Test_Objekt",
        "Test_Array",
        "Test_ArrayGemischt",
    };
    return order;
}

CString SelfTestFailureText(const CString& testName, const CString& errorText)
{
    return FormatStr2("Der Test %1 ergab einen Fehler\n%2", testName, errorText);
}

SelfTestRunResult RunSelfTests(IUserInterface& ui, const CSelfTestRegistry& registry)
{
    return RunAll(registry, [&ui](const CString& text) { ui.MessageBox(text, "Quorvel", MB_OK); });
}

SelfTestRunResult RunSelfTestsToStream(std::ostream& out, const CSelfTestRegistry& registry)
{
    SelfTestRunResult counts = RunAll(registry, [&out](const CString& text) { out << text.GetString() << '\n'; });
    // The summary follows the failure lines, for example "57 passed, 2 failed"; the flush pushes
    // it out before the caller continues.
    out << counts.passed << " passed, " << counts.failed << " failed\n";
    out.flush();
    return counts;
}
