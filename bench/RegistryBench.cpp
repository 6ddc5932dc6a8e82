// Measures the settings store on a large hive and the start-up's writing of the default settings.
//
//   quorvel_registry_bench [values]
//
// Part one writes a user hive whose one key holds the given number of values (200,000 by default) and times a
// fresh store's first read of it, a lookup of every value and one changed value written back. Part two starts
// from an empty settings folder and times the start-up's defaults, counting how often the hive's file was
// replaced while they were written.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/RegistryStore.h"
#include "shell/RegistryDefaults.h"
#include "support/FileReplacementCounter.h"

namespace
{
namespace fs = std::filesystem;

constexpr RegistryHive kUser = RegistryHive::CurrentUser;
constexpr const char* kKey = "Software\\Bench";

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

std::string ValueName(long i)
{
    char name[32];
    std::snprintf(name, sizeof name, "Wert%07ld", i);
    return name;
}

void WriteLargeHive(const fs::path& file, long values)
{
    std::ofstream out(file, std::ios::binary);
    out << "Quorvel Registry 1\n\n[HKEY_CURRENT_USER\\" << kKey << "]\n";
    char line[64];
    for (long i = 0; i < values; ++i)
    {
        std::snprintf(line, sizeof line, "\"%s\"=dword:%08lx\n", ValueName(i).c_str(), i);
        out << line;
    }
}

bool LargeHive(const fs::path& folder, long values)
{
    fs::create_directories(folder);
    WriteLargeHive(folder / "user.reg", values);
    CRegistryStore store(folder);

    auto start = std::chrono::steady_clock::now();
    std::optional<DWORD> last = store.GetDword(kUser, kKey, ValueName(values - 1));
    std::printf("first read of %ld values: %.3f s\n", values, SecondsSince(start));
    if (last != static_cast<DWORD>(values - 1))
        return false;

    start = std::chrono::steady_clock::now();
    for (long i = 0; i < values; ++i)
        if (store.GetDword(kUser, kKey, ValueName(i)) != static_cast<DWORD>(i))
            return false;
    std::printf("lookup of every value: %.3f s\n", SecondsSince(start));

    start = std::chrono::steady_clock::now();
    if (!store.SetDword(kUser, kKey, ValueName(values / 2), 0))
        return false;
    std::printf("one value changed and the hive written: %.3f s\n", SecondsSince(start));
    return true;
}

bool StartUpDefaults(const fs::path& configHome)
{
    const fs::path folder = configHome / "quorvel";
    fs::create_directories(folder);
    setenv("XDG_CONFIG_HOME", configHome.c_str(), 1);
    qvtest::FileReplacementCounter replacements(folder, "user.reg");
    if (!replacements.Watching())
        return false;

    auto start = std::chrono::steady_clock::now();
    int written = WriteRegistryDefaults();
    double seconds = SecondsSince(start);
    std::printf("start-up defaults: %d values written, the hive file replaced %d times, %.3f s\n", written,
                replacements.Count(), seconds);
    return written > 0;
}
}  // namespace

int main(int argc, char** argv)
{
    long values = argc > 1 ? std::atol(argv[1]) : 200000;
    if (values < 1)
    {
        std::fprintf(stderr, "usage: quorvel_registry_bench [values]\n");
        return 2;
    }
    char pattern[] = "/tmp/quorvel-registry-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const fs::path dir = pattern;
    bool ok = LargeHive(dir / "large", values) && StartUpDefaults(dir / "defaults");
    std::error_code ignored;
    fs::remove_all(dir, ignored);
    if (!ok)
        std::fprintf(stderr, "the store gave a wrong result\n");
    return ok ? 0 : 1;
}
