/*
 * Starts programs from command lines without a shell. StartProgram splits the line, spawns the
 * child with standard handles either on the null device or inherited, and then waits for it or
 * hands it to ReapChildLater. The wrappers pick the work folder through WorkFolderFor. Capturing
 * output is the one path that uses /bin/sh: the script goes into a temporary file, and the shell's
 * standard output goes into a second one. After the shell ends, that file is read back as "\r\n"
 * lines, and both files are deleted.
 */
#include "foundation/processes/ProcessStart.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "foundation/processes/ChildProcess.h"
#include "foundation/system/SystemFolders.h"

namespace
{
// The result is an exit code only with wait; it is 0 otherwise and when spawning fails, and
// *started is what tells those cases apart.
int StartProgram(bool* started, const CString& commandLine, const CString& workFolder, bool hidden, BOOL wait)
{
    *started = false;
    std::vector<CString> argv = SplitCommandLine(commandLine);
    int error = 0;
    const int standard = hidden ? kNullDevice : kInheritHandle;
    pid_t pid = SpawnChild(argv, workFolder, standard, standard, standard, &error);
    if (pid < 0)
        return 0;
    *started = true;
    if (!wait)
    {
        // Without wait the caller gets 0 at once and the child is left to ReapChildLater.
        ReapChildLater(pid);
        return 0;
    }
    int exitCode = 0;
    WaitForChild(pid, -1, &exitCode);
    return exitCode;
}

// The folder of the command line's program part, with its trailing slash; empty when the part names none.
CString ProgramFolderOf(const CString& commandLine)
{
    CString program = ParseCommandProgram(commandLine);
    // Example: "/usr/bin/tool -x" gives the program "/usr/bin/tool" and the folder "/usr/bin/". A
    // bare "tool" gives an empty folder.
    int slash = program.ReverseFind('/');
    return slash >= 0 ? program.Left(slash + 1) : CString();
}

CString WorkFolderFor(const CString& commandLine, const CString& workFolder)
{
    // A given work folder always wins. If none is given and the program part has no folder, the
    // result is empty.
    return workFolder.IsEmpty() ? ProgramFolderOf(commandLine) : workFolder;
}

CString ReadDescriptor(int fd)
{
    std::string text;
    char buffer[8192];
    // The child wrote through the same descriptor, so its offset sits at the end; reading starts
    // from 0. A failed seek gives empty text.
    if (lseek(fd, 0, SEEK_SET) < 0)
        return CString();
    for (;;)
    {
        // Reads until end of file or an error, retrying reads that a signal interrupted.
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, static_cast<std::size_t>(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    return CString(text);
}

// A fresh file in the program's private temporary folder, opened for reading and writing.
CString MakeOpenTempFile(const CString& extension, int* fd)
{
    *fd = -1;
    CString path = MakeTempFileName(extension);
    if (path.IsEmpty())
        return path;
    *fd = open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (*fd < 0)
    {
        // A file that cannot be opened is removed at once, so a failure leaves nothing behind.
        unlink(path.c_str());
        return CString();
    }
    return path;
}

// Runs a script file with /bin/sh, its standard output going into a private file, and gives that output
// once the script has ended. Both files are gone afterwards.
CString RunScriptCapture(const CString& script, const CString& folder)
{
    int scriptFd = -1;
    CString scriptPath = MakeOpenTempFile("sh", &scriptFd);
    if (scriptPath.IsEmpty())
        return CString();
    int outputFd = -1;
    CString outputPath = MakeOpenTempFile("txt", &outputFd);
    if (outputPath.IsEmpty())
    {
        // The second file failed, so the first one is closed and removed before giving up.
        close(scriptFd);
        unlink(scriptPath.c_str());
        return CString();
    }

    CString output;
    if (WriteToPipe(scriptFd, script.c_str(), static_cast<std::size_t>(script.GetLength()), 0))
    {
        // The script is closed before /bin/sh starts. scriptFd = -1 keeps the cleanup below from
        // closing it a second time.
        close(scriptFd);
        scriptFd = -1;
        int error = 0;
        // Standard input and error go to the null device; only standard output lands in the
        // captured file.
        pid_t pid = SpawnChild({"/bin/sh", scriptPath}, folder, kNullDevice, outputFd, kNullDevice, &error);
        if (pid >= 0)
        {
            int exitCode = 0;
            WaitForChild(pid, -1, &exitCode);
            // The exit code is not looked at: whatever the script printed is returned, even when
            // it failed.
            output = CapturedTextLines(ReadDescriptor(outputFd));
        }
    }
    if (scriptFd >= 0)
        close(scriptFd);
    close(outputFd);
    // Both temporary files are removed on every path that reaches this point.
    unlink(scriptPath.c_str());
    unlink(outputPath.c_str());
    return output;
}
}  // namespace

int RunProcess(bool* started, const CString* commandLine, CString workFolder, int show, BOOL wait)
{
    // Shown or minimised, the program stays visible: only RunProcessHidden hides it.
    (void)show;
    // Never hidden here, whatever show says.
    return StartProgram(started, *commandLine, workFolder, false, wait);
}

int RunProcessHidden(bool* started, const CString* commandLine, CString workFolder, BOOL wait)
{
    return StartProgram(started, *commandLine, workFolder, true, wait);
}

CString ParseCommandProgram(const CString& commandLine)
{
    // Example: "\"/opt/my app/run\" -v" gives /opt/my app/run. Without a closing quote, everything
    // after the opening quote is the program.
    if (commandLine.GetLength() > 0 && commandLine[0] == '"')
    {
        CString rest = commandLine.Mid(1);
        int quote = rest.Find('"');
        return quote >= 0 ? rest.Left(quote) : rest;
    }
    int blank = commandLine.Find(' ');
    // A blank at index 0 does not count, so " x" is returned whole. Example: "ls -l" gives "ls".
    return blank >= 1 ? commandLine.Left(blank) : commandLine;
}

BOOL RunCommandLine(CString commandLine, BOOL wait, CString workFolder)
{
    if (commandLine.IsEmpty())
        return FALSE;
    bool started = false;
    // Only whether the program started is reported; the exit code is dropped.
    StartProgram(&started, commandLine, WorkFolderFor(commandLine, workFolder), false, wait);
    return started ? TRUE : FALSE;
}

int RunCommandLineShown(CString commandLine, CString workFolder)
{
    if (commandLine.IsEmpty())
        return 0;
    bool started = false;
    CString folder = WorkFolderFor(commandLine, workFolder);
    // Always shown and always waited for, so the result is the program's exit code.
    return RunProcess(&started, &commandLine, folder, 1, TRUE);
}

bool RunCommandLineHidden(CString commandLine, CString workFolder, BOOL wait)
{
    if (commandLine.IsEmpty())
        return false;
    bool started = false;
    CString folder = WorkFolderFor(commandLine, workFolder);
    RunProcessHidden(&started, &commandLine, folder, wait);
    return started;
}

CString RunCommandCaptureOutput(CString command)
{
    // The trailing line feed ends the script's last line. The empty folder leaves the work folder
    // up to SpawnChild.
    return RunScriptCapture(command + "\n", CString());
}

CString RunBatchCaptureOutput(CString program, CString arguments)
{
    // Program and arguments are each shell-quoted, so /bin/sh takes them literally. Example: a'b
    // stays one argument.
    CString line = ShellQuote(program);
    for (const CString& argument : SplitCommandLine(arguments))
        line += " " + ShellQuote(argument);
    return RunScriptCapture(line + "\n", GetProgramFolder());
}
