// Measures the unattended conversion against iconv on the same Windows-1252 file.
//
//   quorvel_bench [work folder] [rows]
//
// The input (10 columns, quoted fields holding separators, umlauts) is generated from a fixed seed the first
// time and reused afterwards; the project converts it into UTF-8 through 9 columns.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BenchInput.h"

extern char** environ;

namespace
{
namespace fs = std::filesystem;

void WriteProject(const fs::path& folder)
{
    std::ofstream out(folder / "bench.quorv", std::ios::binary);
    out << "<?xml version=\"1.0\" ?>\n<Root><Projekt>\n<AsciiTable>";
    for (int c = 0; c < 10; ++c)
        out << "<ColumnName>c" << c << "</ColumnName>";
    out << "<Name>Daten</Name><Filename>" << (folder / "in.csv").string() << "</Filename></AsciiTable>\n";
    out << "<AsciiExportTable iCodePage=\"65001\"><Filename>" << (folder / "out.csv").string() << "</Filename>";
    for (int c = 1; c < 10; ++c)
        out << "<AsciiColumn><Name>s" << c << "</Name><Source>Daten.c" << c << "</Source></AsciiColumn>";
    out << "</AsciiExportTable>\n</Projekt></Root>\n";
}

struct RunResult
{
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

RunResult Run(const std::vector<std::string>& args, const std::string& stdoutPath)
{
    std::vector<char*> argv;
    for (const auto& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, stdoutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    RunResult result;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return result;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.peakKb = usage.ru_maxrss;
    result.status = status;
    posix_spawn_file_actions_destroy(&actions);
    return result;
}
}  // namespace

int main(int argc, char** argv)
{
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : "bench-data");
    const long rows = argc > 2 ? std::atol(argv[2]) : 1000000;
    fs::create_directories(folder);
    const fs::path input = folder / "in.csv";
    if (!fs::exists(input))
        GenerateBenchInput(input, rows);
    WriteProject(folder);
    const double inputMb = static_cast<double>(fs::file_size(input)) / (1024.0 * 1024.0);

    const RunResult iconv =
        Run({"iconv", "-f", "CP1252", "-t", "UTF-8", input.string()}, (folder / "iconv.out").string());
    const RunResult conversion = Run({QUORVEL_EXE, (folder / "bench.quorv").string(), "-r", "-s", input.string(), "-d",
                                      (folder / "out.csv").string()},
                                     (folder / "quorvel.out").string());
    if (conversion.status != 0 || iconv.status != 0)
        std::printf("warning: exit status quorvel %d, iconv %d\n", conversion.status, iconv.status);
    const double peakMb = static_cast<double>(conversion.peakKb) / 1024.0;
    std::printf("input      %.1f MB\n", inputMb);
    std::printf("iconv      %.3f s\n", iconv.seconds);
    std::printf("conversion %.3f s\n", conversion.seconds);
    std::printf("ratio      %.2f (limit 3)\n", conversion.seconds / iconv.seconds);
    std::printf("peak       %.1f MB = %.2f x input (limit 3)\n", peakMb, peakMb / inputMb);
    return 0;
}
