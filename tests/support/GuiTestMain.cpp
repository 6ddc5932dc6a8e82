// gui_tests: starts wx once for all tests; returns 77 (skipped) when no display can be opened.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/init.h>
#include <wx/image.h>
#include <wx/log.h>

#include <string>

#include <cstdlib>
#include <cstring>

#include "foundation/MessagePump.h"
#include "support/TestSupport.h"

namespace
{
// A wx assertion fails the running test instead of opening a modal dialog that would stop the whole run.
void FailOnWxAssert(const wxString& file, int line, const wxString& func, const wxString& cond, const wxString& msg)
{
    ADD_FAILURE_AT(file.utf8_str(), line) << "wx assertion failed in " << func.utf8_str() << ": " << cond.utf8_str()
                                          << " " << msg.utf8_str();
}
}  // namespace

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
    wxApp::SetInstance(new wxApp());
    int wxArgc = 1;
    if (!wxEntryStart(wxArgc, argv))
        return 77;
    wxTheApp->CallOnInit();
    // wx's own log messages go to standard error: a modal log window would stop the test run.
    delete wxLog::SetActiveTarget(new wxLogStderr());
    wxSetAssertHandler(FailOnWxAssert);
    // Every picture format, once for all tests (screenshots are written as PNG).
    wxInitAllImageHandlers();
    int result = RUN_ALL_TESTS();
    wxEntryCleanup();
    return result;
}
