/*
 * Appends one line per call to a dated text file, with all work for a line done while holding one
 * mutex. WriteLog takes the current time and passes it to WriteLogAt. WriteLogAt escapes the text,
 * gets the day's path from GetLogFilePath, and creates the folder if needed. It then either
 * appends to the existing file or creates it. Every early return and every caught exception drops
 * the line without any report.
 */
#include "foundation/system/LogFile.h"

#include <filesystem>
#include <system_error>

#include "foundation/dates/DateFormat.h"
#include "foundation/desktop/BaseGlobals.h"
#include "foundation/files/PathJoin.h"
#include "foundation/files/WholeFileText.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/Lock.h"
#include "foundation/system/SystemFolders.h"
#include "platform/StdioFile.h"

namespace
{
// The folder of the program's own data below the user's data folder.
constexpr const char* kAppName = "quorvel";

// Held across the existence check, the open and the write, so two threads cannot both find the
// file missing and both take the create branch.
CMutex s_logMutex;

// The text is taken by value, so the caller's string keeps its real line breaks. Only these three
// characters are rewritten: "a\r\nb" becomes a, backslash, r, backslash, n, b.
CString EscapeLineBreaks(CString text)
{
    text.Replace("\r", "\\r");
    text.Replace("\t", "\\t");
    text.Replace("\n", "\\n");
    return text;
}

// The date and time that open a day's file.
CString FirstLineStamp(const COleDateTime& now)
{
    // A null moment gives an empty stamp, so that first line begins with the separating space.
    if (now.GetStatus() == COleDateTime::null)
        return CString();
    if (now.GetStatus() != COleDateTime::valid)
        return "Invalid DateTime";
    return DateTimeToString(now);
}
}  // namespace

CString GetLogFilePath(const COleDateTime& day)
{
    CString datePart = IntStr(day.GetYear(), 4) + "_" + IntStr(day.GetMonth(), 2) + "_" + IntStr(day.GetDay(), 2);
    // Any '.' or '/' is stripped from the date part so it cannot add a separator or an extra dot
    // to the file name.
    datePart.Remove('.');
    datePart.Remove('/');
    const CString folder = BuildFilename(GetAppDataFolder(), kAppName);
    return BuildFilename(folder, "log" + datePart + ".txt");
}

void WriteLog(const CString& text)
{
    WriteLogAt(text, COleDateTime::GetCurrentTime());
}

void WriteLogAt(const CString& text, const COleDateTime& now)
{
    // Tested before locking, so a disabled log costs no lock.
    if (!theLogFileFlag)
        return;
    // The guard locks now and unlocks on every way out, including the early returns and after a
    // caught exception.
    CScopeGuard guard([] { s_logMutex.Lock(); }, [] { s_logMutex.Unlock(); });

    // Without a home there is no data folder; the log would land wherever the program was started.
    if (GetAppDataFolder().IsEmpty())
        return;
    const CString line = EscapeLineBreaks(text);
    const CString path = GetLogFilePath(now);
    std::error_code ec;
    // The error code keeps a folder failure from throwing; the open below then fails and the line
    // is dropped.
    std::filesystem::create_directories(std::filesystem::path(path.str()).parent_path(), ec);
    try
    {
        CStdioFile file;
        if (FileExists(path))
        {
            if (!file.Open(path, CFile::modeWrite | CFile::typeText))
                return;
            // Opening without modeCreate leaves the content in place; seeking to the end makes the
            // write an append.
            file.SeekToEnd();
            file.WriteString(TimeToString(now) + " " + line + "\n");
        }
        else
        {
            if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText))
                return;
            file.WriteString(FirstLineStamp(now) + " " + line + "\n");
        }
        // Closing inside the try means an exception from the close is caught too.
        file.Close();
    }
    catch (const CException&)
    {
        // The program goes on without this line.
    }
}

void DeleteLogTxt()
{
    try
    {
        // This looks in the program folder, not in the data folder that holds the daily files.
        CFile::Remove(BuildFilename(GetProgramFolder(), "log.txt"));
    }
    catch (const CException&)
    {
    }
}
