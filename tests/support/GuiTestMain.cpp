// gui_tests: starts wx once for all tests; returns 77 (skipped) when no display can be opened.
#include <gtest/gtest.h>

#include <glib.h>

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/log.h>

#include <string>
#include <vector>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "foundation/runtime/MessagePump.h"
#include "support/StderrWatch.h"
#include "support/TestSupport.h"

namespace
{
// Criticals (and reports on standard error) and assertions that came while no test was running; they fail the run
// at its end.
int theCriticalsOutsideTests = 0;
int theAssertionsOutsideTests = 0;

// A wx assertion fails the running test, or the run when no test is running, instead of opening a modal dialog
// that would stop the whole run.
void FailOnWxAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    const std::string text = "wx assertion \"" + cond.utf8_string() + "\" failed in " + func.utf8_string() + "() at " +
                             file.utf8_string() + ":" + std::to_string(line) + ": " + msg.utf8_string();
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE_AT(file.utf8_str(), line) << text;
    else
    {
        std::fprintf(stderr, "%s\n", text.c_str());
        ++theAssertionsOutsideTests;
    }
}

// A GTK or GLib critical is a programming error (a zero-sized window, a call on a destroyed widget): it fails
// the running test, or the run when no test is running, instead of passing by as a line on standard error.
void FailOnCritical(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer /*data*/)
{
    const std::string text = std::string(domain ? domain : "") + "-CRITICAL: " + (message ? message : "");
    g_log_default_handler(domain, level, message, nullptr);
    if (::testing::UnitTest::GetInstance()->current_test_info())
        ADD_FAILURE() << text;
    else
        ++theCriticalsOutsideTests;
}

void InstallCriticalHandlers()
{
    // A handler is found by domain; these are the libraries under wx that report criticals.
    for (const char* domain : {"Gtk", "Gdk", "GLib", "GLib-GObject", "GLib-GIO", "GdkPixbuf", "Pango", "Atk"})
        g_log_set_handler(domain, static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_FLAG_FATAL), FailOnCritical,
                          nullptr);
}

// The drawing libraries under GTK report a programming error (pixman: a region of negative size) on standard error
// directly, past GLib's handlers: such a report fails the test in which it was written, as a critical does.
qvtest::StderrWatch theStderrWatch;

int CountReportsOutsideTests()
{
    const std::vector<std::string> reports = theStderrWatch.TakeReports();
    for (const std::string& report : reports)
        std::fprintf(stderr, "standard error outside the tests: %s\n", report.c_str());
    return static_cast<int>(reports.size());
}

class StderrReportListener : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { theCriticalsOutsideTests += CountReportsOutsideTests(); }

    // Listeners hear of a test's end in the reverse order of their adding, so this failure still counts for the
    // test before the result printer reports it.
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (const std::string& report : theStderrWatch.TakeReports())
            ADD_FAILURE() << "on standard error: " << report;
    }
};
}  // namespace

qvtest::StderrWatch& qvtest::GuiTestStderrWatch()
{
    return theStderrWatch;
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    RegisterMainThread();
    for (int i = 1; i < argc; ++i)
    {
        if (std::strcmp(argv[i], "--gtest_list_tests") == 0)
            return RUN_ALL_TESTS();
    }
    qvtest::TempDir home;
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return 77;
    // Before the toolkit starts its threads: the watch forks its forwarder.
    if (theStderrWatch.Start())
        ::testing::UnitTest::GetInstance()->listeners().Append(new StderrReportListener);
    InstallCriticalHandlers();
    wxSetAssertHandler(FailOnWxAssert);
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 77;
    wxTheApp->CallOnInit();
    // wx's own log messages go to standard error: a modal log window would stop the test run.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    // Every picture format, once for all tests (screenshots are written as PNG).
    wxInitAllImageHandlers();
    int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    theCriticalsOutsideTests += CountReportsOutsideTests();
    theStderrWatch.Stop();
    if (theCriticalsOutsideTests > 0)
    {
        std::fprintf(stderr, "%d GTK or GLib critical(s) or reports on standard error outside the tests\n",
                     theCriticalsOutsideTests);
        result = 1;
    }
    if (theAssertionsOutsideTests > 0)
    {
        std::fprintf(stderr, "%d wx assertion(s) outside the tests\n", theAssertionsOutsideTests);
        result = 1;
    }
    return result;
}
