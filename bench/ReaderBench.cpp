// Times the input table's file reader (ReadTableFile) on the shapes of file whose reading once grew faster than
// the file: a long stretch without a line feed, and lines that end in a carriage return alone. Each file is read
// in UTF-8, which is converted in pieces cut at line ends, and the same bytes in Windows-1252, which are converted
// as they are split; the lines ending in a carriage return stand beside the same lines ending in a line feed.
//
//   quorvel_reader_bench [work folder] [megabytes] [runs]
//
// The stretch is read at half the size and at the full size (default 100 MB), so that a time growing faster than
// the file shows; the lines at the full size. Every read runs `runs` times (default 3) and the best time counts,
// since the machine may be shared with other work. The files are generated from a fixed seed the first time and
// reused afterwards. Exit status 1 when a file cannot be read, or when the lines ending in a carriage return do not
// give the rows of those ending in a line feed.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "tables/TableFileReader.h"

namespace
{
namespace fs = std::filesystem;

// UTF-8 texts: the umlauts are two bytes each, so the UTF-8 reading has sequences to keep whole.
const char* const kNames[] = {"M\xC3\xBCller", "Meier", "Sch\xC3\xB6n", "Wei\xC3\x9F", "Paul", "J\xC3\xBCrgen"};
const char* const kTowns[] = {"K\xC3\xB6ln", "Bonn", "M\xC3\xBCnchen", "Ulm", "G\xC3\xB6rlitz"};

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
    int rows = -1;  // -1: the file gave no cells
};

Timing Read(const fs::path& path, int codePage, int runs)
{
    Timing best;
    for (int run = 0; run < runs; ++run)
    {
        const auto start = std::chrono::steady_clock::now();
        const TableReadResult result = ReadTableFile(CString(path.string()), codePage, ';');
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!result.cells)
            return {};
        if (run == 0 || seconds < best.seconds)
            best = {seconds, result.cells->GetRowCount()};
    }
    return best;
}

// One line of the table: the file's shape and size, then UTF-8 and Windows-1252 side by side.
bool Row(const char* shape, const fs::path& path, int runs, int* rows = nullptr)
{
    const Timing utf8 = Read(path, 65001, runs);
    const Timing ansi = Read(path, 1252, runs);
    std::printf("%-32s %7.1f MB   UTF-8 %7.3f s   Windows-1252 %7.3f s   %9d rows\n", shape,
                static_cast<double>(fs::file_size(path)) / 1e6, utf8.seconds, ansi.seconds, utf8.rows);
    std::fflush(stdout);
    if (rows)
        *rows = utf8.rows;
    return utf8.rows >= 0 && ansi.rows >= 0;
}
}  // namespace

int main(int argc, char** argv)
{
    const fs::path dir = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "quorvel-reader-bench";
    const long megabytes = argc > 2 ? std::atol(argv[2]) : 100;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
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

    int lfRows = 0;
    int crRows = 0;
    bool ok = Row("no line feed (blanks only)", half, runs);
    ok = Row("no line feed (blanks only)", stretch, runs) && ok;
    ok = Row("lines ending in LF", lf, runs, &lfRows) && ok;
    ok = Row("lines ending in CR", cr, runs, &crRows) && ok;
    if (!ok)
        std::fprintf(stderr, "a file gave no cells\n");
    if (crRows != lfRows)
        std::fprintf(stderr, "the lines ending in CR gave %d rows, those ending in LF %d\n", crRows, lfRows);
    return ok && crRows == lfRows ? 0 : 1;
}
