#pragma once
// Runs the program's built-in self-tests in their fixed order (SelfTestOrder), then any registered test that
// the order does not name. Each failure is reported as "Der Test <name> ergab einen Fehler" with the test's
// error text on a second line. A test that throws counts as failed; the others still run.

#include <iosfwd>
#include <vector>

#include "platform/SelfTest.h"
#include "platform/String.h"

class IUserInterface;

struct SelfTestRunResult
{
    int passed = 0;
    int failed = 0;
};

// The names of the tests in the order in which they run.
const std::vector<CString>& SelfTestOrder();
// The message of a failed test.
CString SelfTestFailureText(const CString& testName, const CString& errorText);
// The registry's tests: those of the fixed order that exist, then the others in registration order.
std::vector<const SelfTestEntry*> SelfTestsInOrder(const CSelfTestRegistry& registry);
// Shows each failure in a message box with an OK button and goes on with the next test.
SelfTestRunResult RunSelfTests(IUserInterface& ui, const CSelfTestRegistry& registry = CSelfTestRegistry::Instance());
// Writes each failure and then the line "N passed, N failed" to the stream.
SelfTestRunResult RunSelfTestsToStream(std::ostream& out,
                                       const CSelfTestRegistry& registry = CSelfTestRegistry::Instance());
