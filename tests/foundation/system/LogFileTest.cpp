/*
 * Tests the daily log. WriteLog and WriteLogAt append lines to a per-day file below the user's
 * data folder only while theLogFileFlag is set, and GetLogFilePath names that file. DeleteLogTxt
 * removes log.txt from the program folder. The fixture points XDG_DATA_HOME at a temporary folder
 * and fixes a German locale, so dates appear as day.month.year. A last test checks the registered
 * window messages and the file-name clipboard format.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "foundation/dates/DateTestLocale.h"
#include "foundation/desktop/BaseGlobals.h"
#include "foundation/system/LogFile.h"
#include "foundation/system/SystemFolders.h"
#include "platform/ClipboardFormat.h"
#include "platform/WindowMessages.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace
{
// Points the user's data folder at a fresh folder and restores the log flag afterwards.
class LogFileTest : public ::testing::Test
{
protected:
    // Members are built in declaration order: the temp folder exists before XDG_DATA_HOME points
    // at it, and m_savedFlag captures the global flag before any test body changes it.
    LogFileTest() : m_dataHome("XDG_DATA_HOME", m_dir.Path().c_str()), m_locale("de_DE.UTF-8") {}
    // theLogFileFlag is global, so restoring it keeps one test's setting from leaking into the
    // next.
    ~LogFileTest() override { theLogFileFlag = m_savedFlag; }

    fs::path LogFolder() const { return m_dir.Path() / "quorvel"; }

    qvtest::TempDir m_dir;
    qvtest::ScopedEnv m_dataHome;
    DateTestLocale m_locale;
    int m_savedFlag = theLogFileFlag;
};

TEST_F(LogFileTest, WithoutTheSwitchNothingIsWritten)
{
    theLogFileFlag = FALSE;
    WriteLog("Start program");
    // Not even the log folder may be created while the flag is off.
    EXPECT_FALSE(fs::exists(LogFolder()));
}

TEST_F(LogFileTest, FirstLineOfADayCarriesTheDateLaterLinesTheTime)
{
    theLogFileFlag = TRUE;
    const COleDateTime first(2025, 3, 12, 8, 5, 9);
    const COleDateTime second(2025, 3, 12, 17, 30, 0);
    WriteLogAt("Start program", first);
    // Control characters are written as backslash escapes, so one message stays one line. The
    // day's first line carries date and time, later lines only the time.
    WriteLogAt("Zeile 1\r\nZeile 2\tEnde", second);

    // The file name is log plus year_month_day of the given time, here log2025_03_12.txt.
    EXPECT_EQ(GetLogFilePath(first), CString((LogFolder() / "log2025_03_12.txt").string()));
    EXPECT_EQ(qvtest::ReadFile(LogFolder() / "log2025_03_12.txt"),
              "12.03.2025 08:05:09 Start program\r\n"
              "17:30:00 Zeile 1\\r\\nZeile 2\\tEnde\r\n");
}

TEST_F(LogFileTest, MidnightStartsANewFile)
{
    theLogFileFlag = TRUE;
    // Crossing midnight switches to the new day's file, whose first line again carries the date.
    WriteLogAt("vorher", COleDateTime(2024, 12, 31, 23, 59, 59));
    WriteLogAt("nachher", COleDateTime(2025, 1, 1, 0, 0, 1));
    EXPECT_EQ(qvtest::ReadFile(LogFolder() / "log2024_12_31.txt"), "31.12.2024 23:59:59 vorher\r\n");
    EXPECT_EQ(qvtest::ReadFile(LogFolder() / "log2025_01_01.txt"), "01.01.2025 00:00:01 nachher\r\n");
}

TEST_F(LogFileTest, WriteLogWritesOneLineForNow)
{
    theLogFileFlag = TRUE;
    WriteLog("Exit program");
    int files = 0;
    // WriteLog uses the current time, which is unknown here, so the test only requires exactly one
    // file ending with the message.
    for (const auto& entry : fs::directory_iterator(LogFolder()))
    {
        ++files;
        const std::string content = qvtest::ReadFile(entry.path());
        EXPECT_TRUE(content.ends_with(" Exit program\r\n")) << content;
    }
    EXPECT_EQ(files, 1);
}

TEST(LogFileDeleteTest, DeleteLogTxtRemovesTheFileInTheProgramFolder)
{
    const fs::path logTxt = fs::path(GetProgramFolder().str()) / "log.txt";
    qvtest::WriteFile(logTxt, "alt");
    DeleteLogTxt();
    EXPECT_FALSE(fs::exists(logTxt));
    // A second call on the now missing file only has to return normally.
    DeleteLogTxt();  // a missing file is no error
}

TEST(BaseGlobalsTest, MessagesAndFileNameFormatAreRegistered)
{
    const struct
    {
        UINT id;
        const char* name;
    } messages[] = {{theKestoPlusPressedMessage, "KESTOPLUSPRESSED"},
                    {theKestoModifiedMessage, "KESTOMODIFIED"},
                    {theKestoPostCreateWindowMessage, "KESTOPOSTCREATEWINDOW"},
                    {theKestoUpdateDocumentMessage, "KESTOUPDATEDOCUMENT"}};
    for (const auto& message : messages)
    {
        // Each id must lie at or above kFirstRegisteredMessage and map back to the name it was
        // registered under.
        EXPECT_GE(message.id, kFirstRegisteredMessage) << message.name;
        EXPECT_EQ(GetRegisteredMessageName(message.id), message.name);
    }

    ASSERT_TRUE(theFileNameFormatRegistered);
    const WORD first = theFileNameClipboardFormat;
    EXPECT_EQ(GetClipboardFormatName(first), "FileName");
    // Registering again must keep the format id already assigned.
    RegisterFileNameFormat();
    EXPECT_EQ(theFileNameClipboardFormat, first);
}
}  // namespace
