// Times the input table's file reader (ReadTableFile) on the shapes of file whose reading once grew faster than
// the file, and on the code pages that once took a slower way: a long stretch without a line feed, lines that end
// in a line feed and lines that end in a carriage return alone. Each file is read in UTF-8, which is converted in
// pieces cut at line ends, and the same bytes in Windows-1252, which are converted as they are split; the stretch
// and the lines ending in a line feed are read in code page 850 too, whose bytes should take the same way as those
// of Windows-1252 (the texts hold umlauts, so the bytes above 0x7F are read as well).
//
//   quorvel_reader_bench [work folder] [megabytes] [runs]
//
// The stretch is read at half the size and at the full size (default 100 MB), so that a time growing faster than
// the file shows; the lines at the full size. Every read runs in a child process of its own, so that each starts
// from the same fresh memory and its peak memory is its own; the reads that a gate compares take turns,
// `runs` times each (default 9), and the best time counts: the machine may be shared with other work, and with fewer
// reads the best times of the same code scatter by a tenth. The files are generated from a fixed seed the first time
// and reused afterwards.
//
// Exit status 1 when a file cannot be read, when the reads of the same lines give different rows, or when a gate
// fails: code page 850 must read the stretch and the lines ending in a line feed within 1.1 times the time of
// Windows-1252 and within 3 % of its peak memory (less the longer text that 850 makes of the bytes), and the lines
// ending in a carriage return must read within 1.1 times the time of those ending in a line feed (both Windows-1252).

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "tables/TableFileReader.h"

namespace
{
namespace fs = std::filesystem;

// UTF-8 texts: the umlauts are two bytes each, so the UTF-8 reading has sequences to keep whole.
const char* const kNames[] = {"M\xC3\xBCller", "Meier", "Sch\xC3\xB6n", "Wei\xC3\x9F", "Paul", "J\xC3\xBCrgen"};
const char* const kTowns[] = {"K\xC3\xB6ln", "Bonn", "M\xC3\xBCnchen", "Ulm", "G\xC3\xB6rlitz"};

constexpr double kTimeGate = 1.1;
constexpr double kPeakGate = 1.03;

// Records of five fields, a quoted one with the separator among them, joined by `join` up to `bytes` bytes.
void Generate(const fs::path& path, std::size_t bytes, char join)
{
    if (fs::exists(path) && fs::file_size(path) >= bytes)
        return;
    std::mt19937 random(20250101);
    std::ofstream out(path, std::ios::binary);
    std::string record;
    std::size_t written = 0;
    for (long n = 1; written < bytes; ++n)
    {
        record = std::to_string(n) + ";" + kNames[random() % 6] + " " + kNames[random() % 6] + ";" +
                 kTowns[random() % 5] + ";\"Haupt;" + std::to_string(random() % 200) + "\";" +
                 std::to_string(random() % 10000) + "," + std::to_string(random() % 100) + join;
        out << record;
        written += record.size();
    }
}

struct Timing
{
    double seconds = 0;
    long peakKb = 0;
    int rows = -1;              // -1: the file gave no cells
    std::size_t textBytes = 0;  // the UTF-8 text of the cells
};

// One read in a child process: the child times the read and sends the time and the rows through a pipe; its peak
// memory comes from the kernel's account of the child.
Timing ReadOnce(const fs::path& path, int codePage)
{
    struct Report
    {
        double seconds;
        int rows;
        std::size_t textBytes;
    };
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    std::fflush(stdout);
    const pid_t pid = ::fork();
    if (pid < 0)
        return {};
    if (pid == 0)
    {
        ::close(channel[0]);
        const auto start = std::chrono::steady_clock::now();
        const TableReadResult result = ReadTableFile(CString(path.string()), codePage, ';');
        const Report report{std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                            result.cells ? result.cells->GetRowCount() : -1,
                            result.cells ? result.cells->GetTextBytes() : 0};
        const bool sent = ::write(channel[1], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    Report report{0, -1, 0};
    const bool received = ::read(channel[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report);
    ::close(channel[0]);
    int status = 0;
    rusage usage{};
    ::wait4(pid, &status, 0, &usage);
    if (!received || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return {report.seconds, usage.ru_maxrss, report.rows, report.textBytes};
}

struct Read
{
    fs::path path;
    int codePage;
};

// The best time and the highest peak of each read. The reads take turns, so that all of them meet the same state
// of the machine.
std::vector<Timing> ReadInTurns(const std::vector<Read>& reads, int runs)
{
    std::vector<Timing> best(reads.size());
    for (int run = 0; run < runs; ++run)
    {
        for (std::size_t i = 0; i < reads.size(); ++i)
        {
            const Timing one = ReadOnce(reads[i].path, reads[i].codePage);
            if (one.rows < 0)
                best[i].rows = -1;
            else if (run == 0 || best[i].rows >= 0)
                best[i] = {run == 0 ? one.seconds : std::min(best[i].seconds, one.seconds),
                           std::max(best[i].peakKb, one.peakKb), one.rows, one.textBytes};
        }
    }
    return best;
}

// One line of the table: the file's shape and size, then its reads (UTF-8, Windows-1252 and perhaps 850).
void PrintRow(const char* shape, const fs::path& path, const std::vector<Timing>& reads)
{
    std::printf("%-28s %6.1f MB", shape, static_cast<double>(fs::file_size(path)) / 1e6);
    for (const Timing& read : reads)
        std::printf("   %7.3f s %6.1f MB", read.seconds, static_cast<double>(read.peakKb) / 1024.0);
    std::printf("\n");
    std::fflush(stdout);
}

// A gate's line: the ratio of the two figures and whether it stays within the limit.
bool Gate(const char* what, double figure, double against, double limit)
{
    const double ratio = figure / std::max(against, 1e-9);
    const bool within = ratio <= limit;
    std::printf("  %-52s %6.3f  (limit %.2f)%s\n", what, ratio, limit, within ? "" : "  EXCEEDED");
    return within;
}
// The same bytes make a longer text in one code page than in another (a byte of 850 above 0x7F is more often three
// bytes of UTF-8 than one of Windows-1252 is), and the cells must hold it: the peak of a read counts without the
// text its code page makes beyond the other's, so that the gate compares what the reader needs besides the text.
bool PeakGate(const char* what, const Timing& read, const Timing& against)
{
    const double longer = static_cast<double>(read.textBytes) - static_cast<double>(against.textBytes);
    return Gate(what, static_cast<double>(read.peakKb) - longer / 1024.0, static_cast<double>(against.peakKb),
                kPeakGate);
}
}  // namespace

int main(int argc, char** argv)
{
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "quorvel-reader-bench";
    const long megabytes = argc > 2 ? std::atol(argv[2]) : 100;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 9;
    if (megabytes < 2)
    {
        std::fprintf(stderr, "usage: quorvel_reader_bench [work folder] [megabytes >= 2] [runs]\n");
        return 2;
    }
    fs::create_directories(dir);
    const std::size_t full = static_cast<std::size_t>(megabytes) * 1000 * 1000;
    const fs::path half = dir / ("stretch-" + std::to_string(megabytes / 2) + "mb.csv");
    const fs::path stretch = dir / ("stretch-" + std::to_string(megabytes) + "mb.csv");
    const fs::path lf = dir / ("lf-" + std::to_string(megabytes) + "mb.csv");
    const fs::path cr = dir / ("cr-" + std::to_string(megabytes) + "mb.csv");
    Generate(half, full / 2, ' ');
    Generate(stretch, full, ' ');
    Generate(lf, full, '\n');
    Generate(cr, full, '\r');

    // The reads that a gate compares take turns: the stretch in three code pages, and the lines ending in a line
    // feed and in a carriage return together.
    std::printf("best of %d reads: time and peak memory      UTF-8                Windows-1252         850\n", runs);
    const std::vector<Timing> halfReads = ReadInTurns({{half, 65001}, {half, 1252}}, runs);
    PrintRow("no line feed (blanks only)", half, halfReads);
    const std::vector<Timing> stretchReads = ReadInTurns({{stretch, 65001}, {stretch, 1252}, {stretch, 850}}, runs);
    PrintRow("no line feed (blanks only)", stretch, stretchReads);
    const std::vector<Timing> lines = ReadInTurns({{lf, 65001}, {lf, 1252}, {lf, 850}, {cr, 65001}, {cr, 1252}}, runs);
    const Timing& lfUtf8 = lines[0];
    const Timing& lfAnsi = lines[1];
    const Timing& lfOem = lines[2];
    const Timing& crAnsi = lines[4];
    PrintRow("lines ending in LF", lf, {lines.begin(), lines.begin() + 3});
    PrintRow("lines ending in CR", cr, {lines.begin() + 3, lines.end()});

    const auto failed = [](const std::vector<Timing>& reads)
    { return std::any_of(reads.begin(), reads.end(), [](const Timing& t) { return t.rows < 0; }); };
    if (failed(halfReads) || failed(stretchReads) || failed(lines))
    {
        std::fprintf(stderr, "a file gave no cells\n");
        return 1;
    }
    bool ok = true;
    for (const Timing& read : lines)
    {
        if (read.rows != lfUtf8.rows)
        {
            std::fprintf(stderr, "a read of the lines gave %d rows, UTF-8 with line feeds %d\n", read.rows,
                         lfUtf8.rows);
            ok = false;
        }
    }

    std::printf("gates:\n");
    const Timing& stretchAnsi = stretchReads[1];
    const Timing& stretchOem = stretchReads[2];
    ok = Gate("850 against Windows-1252, no line feed: time", stretchOem.seconds, stretchAnsi.seconds, kTimeGate) && ok;
    ok = PeakGate("850 against Windows-1252, no line feed: peak", stretchOem, stretchAnsi) && ok;
    ok = Gate("850 against Windows-1252, lines ending in LF: time", lfOem.seconds, lfAnsi.seconds, kTimeGate) && ok;
    ok = PeakGate("850 against Windows-1252, lines ending in LF: peak", lfOem, lfAnsi) && ok;
    ok = Gate("lines ending in CR against LF, Windows-1252: time", crAnsi.seconds, lfAnsi.seconds, kTimeGate) && ok;
    return ok ? 0 : 1;
}
