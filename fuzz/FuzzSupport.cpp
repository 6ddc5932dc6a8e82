/*
 * Makes one private temporary folder per process, points the settings and data folders, the model
 * log and the user interface away from real ones once, and writes fuzz inputs to a scratch file
 * there. QuietProgram must run before WriteScratchFile is useful, and every call clears the
 * recorded interface requests.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "foundation/runtime/MessagePump.h"
#include "model/ModelLog.h"
#include "platform/UserInterface.h"

namespace fuzzsupport
{
namespace
{
std::filesystem::path PrivateFolder()
{
    static const std::filesystem::path folder = []
    {
        // Memory-backed when the system has such a folder: the readers that only take a path get a new file for
        // every input.
        std::error_code error;
        const std::filesystem::path shared("/dev/shm");
        const std::filesystem::path base =
            std::filesystem::is_directory(shared, error) && access(shared.c_str(), W_OK) == 0
                ? shared
                : std::filesystem::temp_directory_path();
        // mkdtemp replaces the XXXXXX, so parallel processes get separate folders; failing aborts,
        // as no input could run.
        std::string pattern = (base / "quorvel-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            std::abort();
        return std::filesystem::path(pattern);
    }();
    return folder;
}

CScriptedUserInterface& Ui()
{
    static CScriptedUserInterface ui;
    return ui;
}

void RemovePrivateFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(PrivateFolder(), ignored);
}
}  // namespace

void QuietProgram()
{
    // The static initialiser runs the setup on the first call only.
    static const bool done = []
    {
        RegisterMainThread();
        const std::filesystem::path folder = PrivateFolder();
        // Registered after the folder exists, so the exit handler removes it with everything
        // written inside.
        std::atexit(RemovePrivateFolder);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "data").c_str(), 1);
        SetModelLogSink([](const CString&, const CString&) {});
        SetUserInterface(&Ui());
        return true;
    }();
    (void)done;
    // The recording interface would otherwise grow with every input.
    Ui().ClearRequests();
}

const std::string& WriteScratchFile(const std::uint8_t* data, std::size_t size, const char* extension)
{
    static std::map<std::string, std::string> paths;
    // One path per extension, kept; each call overwrites that same file, so the returned reference
    // stays valid while its content changes.
    std::string& path = paths[extension];
    if (path.empty())
        path = (PrivateFolder() / (std::string("input") + extension)).string();
    std::FILE* file = std::fopen(path.c_str(), "wb");
    // Zero bytes give an empty file; any open, write or close failure aborts.
    if (!file || (size > 0 && std::fwrite(data, 1, size, file) != size) || std::fclose(file) != 0)
        std::abort();
    return path;
}
}  // namespace fuzzsupport
