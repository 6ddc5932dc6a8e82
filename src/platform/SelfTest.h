#pragma once
// The program's built-in self-tests. Each is a class CTest_<name> with an error text and a test member
// Test_<name>() that returns TRUE when the test passed. A class makes itself known with
// REGISTER_SELFTEST(CTest_<name>, Test_<name>) in its source file; the shell runs them in its own order
// and the test suite runs every one that is registered.

#include <functional>
#include <vector>

#include "platform/Object.h"
#include "platform/String.h"

// Base of the self-test classes: holds the text a test fills to explain a failure.
class CSelfTestBase : public CObject
{
public:
    virtual CString GetErrorText() const { return m_strError; }
    virtual void SetErrorText(const CString& text) { m_strError = text; }

private:
    CString m_strError;
};

struct SelfTestResult
{
    BOOL passed = FALSE;
    CString error;
};

struct SelfTestEntry
{
    CString name;  // "Test_" followed by the test's name
    std::function<SelfTestResult()> run;
};

class CSelfTestRegistry
{
public:
    static CSelfTestRegistry& Instance();
    void Add(const CString& name, std::function<SelfTestResult()> run);
    const std::vector<SelfTestEntry>& Entries() const { return m_entries; }
    // The test registered under the name, or null.
    const SelfTestEntry* Find(const CString& name) const;

private:
    std::vector<SelfTestEntry> m_entries;
};

struct CSelfTestRegistrar
{
    CSelfTestRegistrar(const char* name, std::function<SelfTestResult()> run)
    {
        CSelfTestRegistry::Instance().Add(name, std::move(run));
    }
};

// Runs one self-test class: makes the object, runs the test, reads the error text.
template <typename T, BOOL (T::*Method)()>
SelfTestResult RunSelfTest()
{
    T test;
    SelfTestResult result;
    result.passed = (test.*Method)();
    result.error = test.GetErrorText();
    return result;
}

#define REGISTER_SELFTEST(class_name, method_name)                                 \
    static const CSelfTestRegistrar s_selftest_##class_name(                       \
        #method_name, &RunSelfTest<class_name, &class_name::method_name>);
