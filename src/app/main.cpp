// Quorvel's entry point. The command line is read before any GUI code runs, so the unattended conversion and the
// self-tests work on machines without a display. The window lives in a module beside the executable that is
// loaded only when the program opens its window.

#include <dlfcn.h>
#include <unistd.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/WindowEntry.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/system/CommandLine.h"
#include "platform/FileSizeSignal.h"
#include "shell/CommandLineArgs.h"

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
    SetCommandLineFromArgs(argc, argv);
    CCommandLineArgs args(argc, argv);
    int code = RunWithoutWindows(args, DisplayAvailable());
    if (code >= 0)
        return code;
    return RunWindow(argc, argv);
}
