// Measures the unattended conversion on the job of BenchJob.h against a hand-written single pass doing the same
// job (quorvel_handwritten) and against iconv on the same Windows-1252 file, checks that the conversion and the
// hand-written pass wrote the same bytes, and times a project with thousands of output columns.
//
//   quorvel_bench [work folder] [rows] [runs] [wide columns]
//
// QUORVEL_BENCH_PROGRAM in the environment names another build of the program to measure (an older one, to
// compare).
// The input (10 columns, quoted fields holding separators, umlauts) is generated from a fixed seed the first
// time and reused afterwards. Every program runs `runs` times (default 3); the best time counts, since the
// machine may be shared with other work. Exit status 1 when the outputs differ or a program fails.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "BenchJob.h"

// The process environment, which posix_spawnp hands unchanged to every child, so the measured
// programs see the benchmark's variables, PATH included.
extern char** environ;

namespace
{
namespace fs = std::filesystem;

// Windows-1252 texts.
const char* const kSurnames[] = {"M\xFCller", "B\xE4"
                                              "cker",
                                 "Meier",     "Schulz",
                                 "Schr\xF6"
                                 "der",
                                 "Wei\xDF",   "K\xF6hler", "J\xE4ger"};
const char* const kFirstNames[] = {"Paul", "J\xFCrgen", "Anna", "S\xF6ren", "K\xE4the", "Max"};
const char* const kStreets[] = {"Haupt", "Linden", "G\xE4rtner", "M\xFChlen", "Schlo\xDF", "Berg"};
const char* const kTowns[] = {"K\xF6ln", "M\xFCnchen", "D\xFCsseldorf", "Hamburg", "G\xF6rlitz"};
const char* const kNotes[] = {"Gr\xFC\xDF"
                              "e",
                              "\xC4rger", "neu", "", "R\xFC"
                                                 "ckruf"};

// Draws one entry with the caller's generator; N is deduced from the array, so lengthening a list
// needs no count changed elsewhere.
template <std::size_t N>
const char* Pick(std::mt19937& random, const char* const (&list)[N])
{
    return list[random() % N];
}

// Writes the job's input: a header from kInputNames, then `rows` CRLF lines of ten fields in that
// order, each non-empty except possibly the note; the fixed seed makes the generator draw the same
// numbers on each run.
void Generate(const fs::path& path, long rows)
{
    std::mt19937 random(20240601);
    std::ofstream out(path, std::ios::binary);
    std::string line;
    for (int c = 0; c < bench::kInputColumns; ++c)
        line += (c ? ";" : "") + std::string(bench::kInputNames[c]);
    out << line << "\r\n";
    for (long r = 0; r < rows; ++r)
    {
        line = std::to_string(r + 1);
        line += ';';
        line += Pick(random, kSurnames);
        line += ';';
        line += Pick(random, kFirstNames);
        line += ';';
        // Every third street is quoted and holds a separator.
        const bool quoted = random() % 3 == 0;
        line += quoted ? "\"" : "";
        line += Pick(random, kStreets);
        // A coin flip chooses between the two spellings of the street suffix; the house number
        // after the space is 1 to 200 and is what kStreetPattern captures as $2.
        line += random() % 2 ? "stra\xDF" "e " : "strasse ";
        line += std::to_string(random() % 200 + 1);
        line += quoted ? ";Hinterhaus\"" : "";
        line += ';';
        line += std::to_string(10000 + random() % 90000);
        line += ';';
        line += Pick(random, kTowns);
        line += ';';
        char date[16];
        // Day 1 to 28 exists in every month, month 1 to 12, year 1940 to 2019, all zero-padded so
        // the anchored kDatePattern matches; day 7, month 3, year 1985 print 07.03.1985, which
        // kDateFormat turns into 1985-03-07.
        std::snprintf(date, sizeof date, "%02u.%02u.%04u", static_cast<unsigned>(random() % 28 + 1),
                      static_cast<unsigned>(random() % 12 + 1), static_cast<unsigned>(random() % 80 + 1940));
        line += date;
        line += ';';
        // The fraction is 10 to 99, so every amount carries exactly two decimals; 4711,50 comes
        // out of the job's two-decimal format and comma-to-point replacement as 4711.50.
        line += std::to_string(random() % 100000) + "," + std::to_string(random() % 90 + 10);
        // The phone field is a 0, a three-digit area code from 100 to 999, a space and six digits.
        line += ";0";
        line += std::to_string(random() % 900 + 100) + " " + std::to_string(random() % 900000 + 100000);
        line += ';';
        line += Pick(random, kNotes);
        out << line << "\r\n";
    }
}

// One output column named like input column `column` and fed from Daten.<that name>; `formats` is
// raw XML placed after the source, empty for a plain copy.
void WriteColumn(std::ofstream& out, int column, const std::string& formats)
{
    out << "<AsciiColumn><Name>" << bench::kInputNames[column] << "</Name><Source>Daten." << bench::kInputNames[column]
        << "</Source>" << formats << "</AsciiColumn>\n";
}

std::string RegexFormat(const char* pattern, const char* format)
{
    return std::string("<AbstractColumnFormat TypeOf=\"ColumnFormatRegularExpression\"><RegularExpression>") +
           pattern + "</RegularExpression><NewExpression>" + format + "</NewExpression></AbstractColumnFormat>";
}

// The project of the job: input table "Daten" in Windows-1252, nine output columns in UTF-8 with their formats.
void WriteProject(const fs::path& project, const fs::path& input, const fs::path& output)
{
    // Rewritten on every run, unlike the input, so changes to BenchJob.h always reach the project.
    std::ofstream out(project, std::ios::binary);
    out << "<?xml version=\"1.0\" ?>\n<Root><Projekt>\n<AsciiTable iCodePage=\"1252\">";
    for (int c = 0; c < bench::kInputColumns; ++c)
        out << "<ColumnName>" << bench::kInputNames[c] << "</ColumnName>";
    out << "<Name>Daten</Name><Filename>" << input.string() << "</Filename></AsciiTable>\n";
    // Code page 65001 is UTF-8, the encoding of the hand-written pass, whose file is compared with
    // this output byte for byte.
    out << "<AsciiExportTable iCodePage=\"65001\"><Filename>" << output.string() << "</Filename>\n";
    for (int c = 0; c < bench::kOutputColumns; ++c)
    {
        std::string formats;
        // Only the four columns BenchJob.h names get formats; columns 0, 2, 4, 5 and 8 are written
        // without any.
        if (c == bench::kNameColumn)
            formats = "<AbstractColumnFormat TypeOf=\"ColumnFormatText\" FormatOption=\"1\"/>";
        else if (c == bench::kStreetColumn)
            formats = RegexFormat(bench::kStreetPattern, bench::kStreetFormat);
        else if (c == bench::kDateColumn)
            formats = RegexFormat(bench::kDatePattern, bench::kDateFormat);
        else if (c == bench::kAmountColumn)
            formats = "<AbstractColumnFormat TypeOf=\"ColumnFormatNumber\" FormatOption=\"0\" Nachkommastellen=\"" +
                      std::to_string(bench::kAmountDecimals) +
                      "\"/><AbstractColumnFormat "
                      "TypeOf=\"ColumnFormatReplace\"><Text>,</Text><ReplaceWith>.</ReplaceWith></AbstractColumnFormat>";
        WriteColumn(out, c, formats);
    }
    out << "</AsciiExportTable>\n</Projekt></Root>\n";
}

// A project whose input and output have `columns` columns each, every output column taking its own input column.
void WriteWideJob(const fs::path& folder, int columns, int rows)
{
    // Row 0 is the header s0;s1;…, followed by `rows` lines v0;v1;…: 3 columns and 2 rows give
    // s0;s1;s2 and then v0;v1;v2 twice. Both streams close when the function returns, before the
    // program reads them.
    std::ofstream data(folder / "wide.csv", std::ios::binary);
    for (int r = 0; r <= rows; ++r)
    {
        for (int c = 0; c < columns; ++c)
            data << (c ? ";" : "") << (r == 0 ? "s" : "v") << c;
        data << "\r\n";
    }
    std::ofstream out(folder / "wide.quorv", std::ios::binary);
    out << "<?xml version=\"1.0\" ?>\n<Root><Projekt>\n<AsciiTable iCodePage=\"1252\">";
    for (int c = 0; c < columns; ++c)
        out << "<ColumnName>s" << c << "</ColumnName>";
    out << "<Name>Breit</Name><Filename>" << (folder / "wide.csv").string() << "</Filename></AsciiTable>\n";
    out << "<AsciiExportTable iCodePage=\"65001\"><Filename>" << (folder / "wide-out.csv").string()
        << "</Filename>\n";
    for (int c = 0; c < columns; ++c)
        out << "<AsciiColumn><Name>s" << c << "</Name><Source>Breit.s" << c << "</Source></AsciiColumn>\n";
    out << "</AsciiExportTable>\n</Projekt></Root>\n";
}

// Status -1 means the child was never started; otherwise it is the raw wait status, so an exit
// code of 1 shows as 256 on Linux.
struct RunResult
{
    double seconds = 0;
    long peakKb = 0;
    int status = -1;
};

// Starts args[0], searched on PATH, with stdout sent to stdoutPath, which is truncated each time.
// The time includes process start-up, and ru_maxrss from wait4 is the child's peak resident size
// in kilobytes on Linux. The argv pointers point into args, which must outlive the call.
RunResult RunOnce(const std::vector<std::string>& args, const std::string& stdoutPath)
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

// The best time of several runs and the highest peak memory among them; the status of the first failure.
RunResult Run(const std::vector<std::string>& args, const std::string& stdoutPath, int runs)
{
    RunResult best;
    for (int i = 0; i < runs; ++i)
    {
        const RunResult one = RunOnce(args, stdoutPath);
        // A failure ends the series at once and returns that single run, so its status reaches the
        // caller.
        if (one.status != 0)
            return one;
        // The first run sets the time and later runs can only lower it: 2.1, 1.9 and 2.0 s give
        // 1.9 s.
        best.seconds = i == 0 ? one.seconds : std::min(best.seconds, one.seconds);
        best.peakKb = std::max(best.peakKb, one.peakKb);
        best.status = 0;
    }
    return best;
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Loads the whole file into memory; a file that cannot be opened reads as empty.
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// -1 when the files are equal, else the first differing byte.
long FirstDifference(const fs::path& a, const fs::path& b)
{
    const std::string x = ReadAll(a);
    const std::string y = ReadAll(b);
    // When one file is a prefix of the other, the result is the shorter length: abc against abd
    // gives 2, and ab against abc also gives 2.
    const auto mismatch = std::mismatch(x.begin(), x.end(), y.begin(), y.end());
    if (mismatch.first == x.end() && mismatch.second == y.end())
        return -1;
    return static_cast<long>(mismatch.first - x.begin());
}
}  // namespace

// Generates or reuses the input, rewrites the project, times iconv, the hand-written pass and the
// program in that order, compares the two outputs and then, optionally, times the wide project;
// exit status 1 marks any failure or difference.
int main(int argc, char** argv)
{
    const fs::path folder = fs::absolute(argc > 1 ? argv[1] : "bench-data");
    // atol yields 0 for text that is not a number, which gives an input holding only the header
    // line.
    const long rows = argc > 2 ? std::atol(argv[2]) : 1000000;
    const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
    // 0 or less skips the wide project.
    const int wideColumns = argc > 4 ? std::atoi(argv[4]) : 8000;
    fs::create_directories(folder);
    // The row count is part of the file name, so inputs of different sizes sit side by side and an
    // existing one is reused only for the same count.
    const fs::path input = folder / ("kunden-" + std::to_string(rows) + ".csv");
    if (!fs::exists(input))
        Generate(input, rows);
    const fs::path project = folder / "bench.quorv";
    const fs::path output = folder / "out.csv";
    const fs::path handOutput = folder / "hand.csv";
    WriteProject(project, input, output);
    const double inputMb = static_cast<double>(fs::file_size(input)) / (1024.0 * 1024.0);
    const std::string log = (folder / "stdout.txt").string();
    const char* other = std::getenv("QUORVEL_BENCH_PROGRAM");
    // An empty variable counts as unset; QUORVEL_EXE comes from the build.
    const std::string program = other && *other ? other : QUORVEL_EXE;

    // All runs send stdout to the same log; iconv writes its converted text there, so only its
    // time is used.
    const RunResult iconv = Run({"iconv", "-f", "CP1252", "-t", "UTF-8", input.string()}, log, runs);
    const RunResult hand = Run({QUORVEL_HANDWRITTEN_EXE, input.string(), handOutput.string()}, log, runs);
    const RunResult conversion =
        Run({program, project.string(), "-r", "-s", input.string(), "-d", output.string()}, log, runs);
    bool ok = true;
    if (conversion.status != 0 || iconv.status != 0 || hand.status != 0)
    {
        std::printf("FAILED: exit status quorvel %d, hand-written %d, iconv %d\n", conversion.status, hand.status,
                    iconv.status);
        ok = false;
    }
    // Compared even when a run failed above.
    const long difference = FirstDifference(output, handOutput);
    // The peak ratio printed below is peak over input size: 270 MB against a 90 MB input prints
    // 3.00 x.
    const double peakMb = static_cast<double>(conversion.peakKb) / 1024.0;
    std::printf("input        %.1f MB, %ld rows, best of %d runs\n", inputMb, rows, runs);
    std::printf("iconv        %.3f s\n", iconv.seconds);
    std::printf("hand-written %.3f s\n", hand.seconds);
    std::printf("conversion   %.3f s\n", conversion.seconds);
    // Both ratios divide the program's time by the reference's: 3.0 s against 2.0 s prints 1.50.
    std::printf("ratio        %.2f x hand-written (target 1.5), %.2f x iconv (target 3)\n",
                conversion.seconds / hand.seconds, conversion.seconds / iconv.seconds);
    std::printf("peak         %.1f MB = %.2f x input (target 3)\n", peakMb, peakMb / inputMb);
    if (difference < 0)
        std::printf("output       identical to the hand-written pass\n");
    else
    {
        std::printf("OUTPUT DIFFERS from the hand-written pass at byte %ld\n", difference);
        ok = false;
    }

    if (wideColumns > 0)
    {
        // Ten data rows only, so the time reflects the number of columns rather than the number of
        // rows.
        WriteWideJob(folder, wideColumns, 10);
        const RunResult wide = Run({program, (folder / "wide.quorv").string(), "-r", "-s",
                                    (folder / "wide.csv").string(), "-d", (folder / "wide-out.csv").string()},
                                   log, runs);
        if (wide.status != 0)
        {
            std::printf("FAILED: wide project, exit status %d\n", wide.status);
            ok = false;
        }
        std::printf("wide         %d output columns, 10 rows: %.3f s\n", wideColumns, wide.seconds);
    }
    return ok ? 0 : 1;
}
