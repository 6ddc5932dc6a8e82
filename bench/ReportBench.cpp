// Measures the report writers on a report whose table grows tenfold.
//
//   quorvel_report_bench [folder] [small rows] [large rows]
//
// Builds a report with a heading, a text and a five-column table of the given number of rows (10,000 and 100,000
// by default; bold cells, numbers, umlauts and markup characters mixed in) and writes it as HTML, RTF, LaTeX and
// plain text into the folder. Prints the best of seven rounds of each form and the ratio of the large to the small
// time; the writers are linear when the ratio stays near the ratio of the rows. Exits non-zero when a ratio
// exceeds 12.
//
// RTF and LaTeX come as one text each, which grows by doubling. On a virtual machine the page faults of every fresh
// piece of memory cost more than the writing itself, and the C library hands freed memory back to the system after
// every run; the bench keeps freed memory in the process so that the times compare the writers, not the kernel.

#include <malloc.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "report/B_Tabelle.h"
#include "report/Bericht.h"
#include "report/HTML_Seite.h"

namespace
{
namespace fs = std::filesystem;

void FillReport(CBericht& report, int rows)
{
    report.AddHeading("Umsätze je Kunde");
    report.AddText("Alle Beträge in Euro; \"offen\" heißt: noch nicht bezahlt <b>bis heute</b>.", 0, 5, 20);
    auto* table = new CB_Tabelle(5);
    table->SetColumnTitle(0, "Nr", "Nr");
    table->SetColumnTitle(1, "Kunde", "Kunde");
    table->SetColumnTitle(2, "Ort", "Ort");
    table->SetColumnTitle(3, "Betrag", "Betrag");
    table->SetColumnTitle(4, "Status", "Status");
    table->SetRightAligned("[3]");
    for (int row = 0; row < rows; ++row)
    {
        table->NewRow();
        table->SetCell(0, std::to_string(row + 1).c_str());
        table->SetCell(1, ("Kunde " + std::to_string(row % 997) + " & Söhne <GmbH>").c_str());
        table->SetCell(2, row % 3 == 0 ? "München" : "Köln {Süd}");
        table->SetCell(3, std::to_string((row * 37) % 100000).c_str());
        if (row % 10 == 0)
            table->SetBoldCell(4, "offen");
        else
            table->SetCell(4, "bezahlt 100% \\ ok");
    }
    report.AddTable(table, TRUE, "Liste", "keine Umsätze");
}

void WriteFile(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

constexpr int kRuns = 7;

// Writes the report: the HTML page streams into its file and answers nothing; the other forms answer their text,
// which the bench writes to the file outside the timed part, so that the disk's write-back does not count.
using Writer = std::function<std::string(CBericht&, const fs::path&)>;

struct Form
{
    const char* name;
    const char* extension;
    Writer write;
};

const Form forms[] = {
    {"HTML", "html",
     [](CBericht& report, const fs::path& file)
     {
         CHTML_Seite page(file.string().c_str(), "");
         report.WriteHtml(page);
         page.Close();
         return std::string();
     }},
    {"RTF", "rtf",
     [](CBericht& report, const fs::path&)
     {
         CString rtf;
         report.WriteRtf(rtf);
         return rtf.str();
     }},
    {"LaTeX", "tex",
     [](CBericht& report, const fs::path&)
     {
         CString latex;
         for (int i = 0; i < report.GetEntryCount(); ++i)
             report.GetEntry(i)->AppendLatex(latex);
         return latex.str();
     }},
    {"Text", "txt",
     [](CBericht& report, const fs::path&)
     {
         CStringArray lines;
         report.AppendTextLines(lines, 0);
         std::string text;
         for (const CString& line : lines)
             text.append(line.str()).append("\n");
         return text;
     }},
};

// The time of one writing of the report, the average of `times` writings in a row.
double Seconds(const Form& form, CBericht& report, const fs::path& file, int times = 1)
{
    double seconds = 0;
    for (int i = 0; i < times; ++i)
    {
        const auto start = std::chrono::steady_clock::now();
        const std::string text = form.write(report, file);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!text.empty())
            WriteFile(file, text);
    }
    return seconds / times;
}

// The best of several rounds of each size. The small report is written as many times per round as the large one
// has times its rows, so that a round of either size takes about as long and runs into other work on the machine
// as often; the rounds of the two sizes take turns, so that both see the same state of the machine. A first round
// that is not counted fills the caches and the kept memory.
std::pair<double, double> BestSeconds(const Form& form, CBericht& small, const fs::path& smallFile, CBericht& large,
                                      const fs::path& largeFile, int smallTimes)
{
    Seconds(form, small, smallFile, smallTimes);
    Seconds(form, large, largeFile);
    double bestSmall = 1e9;
    double bestLarge = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        bestSmall = std::min(bestSmall, Seconds(form, small, smallFile, smallTimes));
        bestLarge = std::min(bestLarge, Seconds(form, large, largeFile));
    }
    return {bestSmall, bestLarge};
}
}  // namespace

int main(int argc, char** argv)
{
    mallopt(M_MMAP_THRESHOLD, 256 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    const fs::path folder = argc > 1 ? fs::path(argv[1]) : fs::temp_directory_path() / "quorvel-report-bench";
    const int smallRows = argc > 2 ? std::atoi(argv[2]) : 10000;
    const int largeRows = argc > 3 ? std::atoi(argv[3]) : 100000;
    fs::create_directories(folder);

    CBericht small;
    CBericht large;
    FillReport(small, smallRows);
    FillReport(large, largeRows);

    bool linear = true;
    std::printf("report writers, table of %d and %d rows (best of %d):\n", smallRows, largeRows, kRuns);
    for (const Form& form : forms)
    {
        const fs::path smallFile = folder / (std::string("small.") + form.extension);
        const fs::path largeFile = folder / (std::string("large.") + form.extension);
        const auto [smallTime, largeTime] =
            BestSeconds(form, small, smallFile, large, largeFile, std::max(1, largeRows / std::max(1, smallRows)));
        const double ratio = largeTime / std::max(smallTime, 1e-6);
        std::printf("  %-6s %8.3f s  %8.3f s  ratio %5.2f  (%.1f MB)\n", form.name, smallTime, largeTime, ratio,
                    static_cast<double>(fs::file_size(largeFile)) / 1e6);
        linear = linear && ratio <= 12.0;
    }
    if (!linear)
    {
        std::printf("a writer grew by more than 12 times for 10 times the rows\n");
        return 1;
    }
    return 0;
}
