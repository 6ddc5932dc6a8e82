// Quorvel's entry point. The command line is read before any GUI code runs, so the unattended conversion and the
// self-tests work on machines without a display. The window lives in a module beside the executable that is
// loaded only when the program opens its window.

#include <dlfcn.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <new>
#include <string>

#include "app/WindowEntry.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/system/CommandLine.h"
#include "platform/FileSizeSignal.h"
#include "shell/CommandLineArgs.h"
#include "shell/UnattendedRun.h"

namespace
{
bool DisplayAvailable()
{
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

// The folder of the running executable, with a trailing "/"; empty when the system does not say.
std::string ExecutableFolder()
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string exe(path, static_cast<std::size_t>(length));
    return exe.substr(0, exe.rfind('/') + 1);
}

// The last resort of a run without windows that runs out of memory where no code of its own can catch it: while
// the program's static objects are built, in a step that must not throw, or where even the exception object
// finds no memory (the C++ runtime then ends the program without an exception). Such a run ends with the memory
// sentence and the unattended run's exit code for memory instead of "terminate called" and an abort; every
// other end of that kind goes on to the previous handler. Nothing here allocates.
std::terminate_handler g_previousTerminate = nullptr;

bool OutOfMemory()
{
    if (const std::exception_ptr current = std::current_exception())
    {
        try
        {
            std::rethrow_exception(current);
        }
        catch (const std::bad_alloc&)
        {
            return true;
        }
        catch (...)
        {
            return false;
        }
    }
    void* probe = std::malloc(256);
    std::free(probe);
    return probe == nullptr;
}

[[noreturn]] void EndOnTerminate()
{
    if (OutOfMemory())
    {
        const ssize_t written = ::write(STDERR_FILENO, kNoMemoryForTheRun, sizeof kNoMemoryForTheRun - 1);
        static_cast<void>(written);
        ::_exit(kUnattendedOutOfMemory);
    }
    if (g_previousTerminate)
        g_previousTerminate();
    std::abort();
}

// Built before every other static object of the program, so that it also covers their construction.
struct TerminateOnLackOfMemory
{
    TerminateOnLackOfMemory() { g_previousTerminate = std::set_terminate(EndOnTerminate); }
} g_terminateOnLackOfMemory __attribute__((init_priority(101)));

int RunWindow(int argc, char** argv)
{
    const std::string module = ExecutableFolder() + QUORVEL_WINDOW_MODULE;
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!handle)
    {
        std::fprintf(stderr, "Das Programmfenster konnte nicht geladen werden: %s\n", dlerror());
        return 1;
    }
    auto entry = reinterpret_cast<QuorvelWindowEntry>(dlsym(handle, QUORVEL_WINDOW_ENTRY));
    if (!entry)
    {
        std::fprintf(stderr, "Das Programmfenster %s ist unvollständig: %s\n", module.c_str(), dlerror());
        return 1;
    }
    // The module stays loaded until the process ends: its static objects live as long as the program.
    return entry(argc, argv);
}
}  // namespace

int main(int argc, char** argv)
{
    IgnoreFileSizeSignal();
    RegisterMainThread();
    // Quoted system errors speak the user's language also when no window opens; the run's other locale
    // categories stay as they were.
    std::setlocale(LC_MESSAGES, "");
    try
    {
        SetCommandLineFromArgs(argc, argv);
        const CCommandLineArgs args(argc, argv);
        const int code = RunWithoutWindows(args, DisplayAvailable());
        if (code >= 0)
            return code;
    }
    catch (const std::bad_alloc&)
    {
        // The conversion itself reports its own lack of memory; this is the rest of a run without windows.
        return EndWithoutMemory(argc > 1 ? argv[1] : nullptr);
    }
    // The window keeps the runtime's own handling.
    std::set_terminate(g_previousTerminate);
    return RunWindow(argc, argv);
}
