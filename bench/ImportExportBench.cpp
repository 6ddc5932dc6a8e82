// The import and export benchmark: `quorvel_importexport_bench folder [records]` exports that many records
// (1,000,000 by default) from a record source into a text file, imports the file into a second source, checks
// that every record arrived, and prints the times and the peak memory after each run.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "foundation/numbers/NumberFormat.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/TestRecordSource.h"

namespace
{
// ru_maxrss is counted in kilobytes here, so dividing by 1024 gives megabytes. It is the peak of
// the whole process so far, so the figure printed after the import still includes the export's
// peak.
long PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

double SecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Creates the field on the heap and registers it in `list` under `parent`, then returns it so the
// caller can set its name or column.
template <typename T>
T* AddField(CTreeEntry& parent, CObArray* list)
{
    auto* field = new T;
    field->AddToList(&list, &parent, FALSE);
    return field;
}

// The export writes these fields in this order, and the import maps each name to column 1 to 4 in
// the same order.
const char* const kColumns[] = {"Nr", "Name", "Ort", "Betrag"};
}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s folder [records]\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const int count = argc > 2 ? std::atoi(argv[2]) : 1000000;
    std::filesystem::create_directories(folder);
    const CString file((folder / "records.csv").string());

    {
        CRunTestSource source;
        // The values contain quotes, a semicolon and a decimal comma, so the text quoting is
        // exercised. For example, i = 1000 gives Name `Name "23"`, Ort `Ort;8` and Betrag
        // `7000,5`.
        for (int i = 0; i < count; ++i)
            source.AddRecord({{"Nr", IntToStr(i)},
                              {"Name", "Name \"" + IntToStr(i % 977) + "\""},
                              {"Ort", "Ort;" + IntToStr(i % 31)},
                              {"Betrag", IntToStr(i * 7) + ",5"}});
        auto* definition = source.Add<CExport>();
        definition->SetDateiname(file);
        definition->SetKopfzeileErstellen(1);
        definition->SetTextfelderMitAnfuhrungsstrichen(1);
        for (const char* column : kColumns)
            AddField<CExport_Feld>(*definition, definition->GetExportFelder())->SetFeldname(column);
        // The clock starts after the records are built, so only RunExport is timed.
        const auto start = std::chrono::steady_clock::now();
        if (!definition->RunExport())
            return 1;
        std::printf("export: %d records, %.2f s, %ju bytes, peak memory %ld MB\n", count, SecondsSince(start),
                    static_cast<std::uintmax_t>(std::filesystem::file_size(folder / "records.csv")), PeakMegabytes());
    }
    {
        CRunTestSource target;
        auto* definition = target.Add<CImport_aus_Textdatei>();
        definition->SetDateiname(file);
        definition->SetTextdateiEnthaltKopfzeile(1);
        int column = 1;
        for (const char* name : kColumns)
        {
            auto* field = AddField<CImport_Feld>(*definition, definition->GetImportFelder());
            field->SetImportname(name);
            field->SetSpalte(column++);
        }
        const auto start = std::chrono::steady_clock::now();
        // If the record count differs or the import fails, the number of records that did arrive
        // is printed before exiting with 1.
        if (!definition->RunImport() || target.records.GetSize() != count)
        {
            std::fprintf(stderr, "import: %d of %d records\n", static_cast<int>(target.records.GetSize()), count);
            return 1;
        }
        std::printf("import: %d records, %.2f s, peak memory %ld MB\n", count, SecondsSince(start), PeakMegabytes());
    }
    return 0;
}
