// A failed assertion of the toolkit, with the program's handler in place, opens no dialog: its place, condition
// and message go to standard error, and to the day's log file when logging is on.
#include <gtest/gtest.h>

#include <wx/debug.h>
#include <wx/string.h>

#include <filesystem>
#include <string>

#include "foundation/desktop/BaseGlobals.h"
#include "foundation/system/LogFile.h"
#include "platform/OleDateTime.h"
#include "shell/views/ToolkitAssertions.h"
#include "support/TestSupport.h"

namespace
{
TEST(ToolkitAssertions, GoToStandardErrorAndToTheLogFileWhenLogging)
{
    struct Case
    {
        int logging;
        const char* message;
    };
    const Case cases[] = {{0, "Nachricht ohne Protokoll"}, {1, "Nachricht mit Protokoll"}};
    const int previousFlag = theLogFileFlag;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.message);
        theLogFileFlag = c.logging;
        const wxAssertHandler_t previous = wxSetAssertHandler(ReportToolkitAssertion);
        ::testing::internal::CaptureStderr();
        wxASSERT_MSG(c.logging < 0, wxString::FromUTF8(c.message));
        const std::string err = ::testing::internal::GetCapturedStderr();
        wxSetAssertHandler(previous);
        theLogFileFlag = previousFlag;

        for (const std::string& part : {std::string(c.message), std::string("c.logging < 0"),
                                        std::string("ToolkitAssertionsTest.cpp"), std::string("Fensterbibliothek")})
            EXPECT_NE(err.find(part), std::string::npos) << part << " missing in: " << err;
        const std::filesystem::path log(GetLogFilePath(COleDateTime::GetCurrentTime()).str());
        const std::string logged = std::filesystem::exists(log) ? qvtest::ReadFile(log) : std::string();
        EXPECT_EQ(logged.find(c.message) != std::string::npos, c.logging == 1) << logged;
    }
}
}  // namespace
