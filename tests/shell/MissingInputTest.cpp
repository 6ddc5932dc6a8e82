// Whether an input table whose file is missing fails the conversion is answered where the conversion's source index
// is built. The unattended run, the window's conversion and the previews of a column ask there, so they give one
// answer for each shape of project.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/ModelLog.h"
#include "model/Projekt.h"
#include "model/TreeDocument.h"
#include "model/XML_Quorvel_Dokument.h"
#include "shell/MainApp.h"
#include "shell/UnattendedRun.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/SourceValues.h"
#include "tables/TableReadError.h"

namespace fs = std::filesystem;

namespace
{
// A project with the input tables "Kunden" (Nr, Name, Ort) and "Orte" (Ort, Land) and an export table of one column
// "Land" that reads the source; the files named as given.
void WriteTwoTableProject(const fs::path& file, const CString& kunden, const CString& orte, const CString& output,
                          const CString& source)
{
    CXML_Quorvel_Dokument document;
    CProjekt* project = document.GetProjekt();
    project->SetName("Zwei");
    const std::pair<CString, std::vector<const char*>> tables[] = {{"Kunden", {"Nr", "Name", "Ort"}},
                                                                   {"Orte", {"Ort", "Land"}}};
    for (const auto& [name, columns] : tables)
    {
        auto* table = new CAsciiTable;
        table->SetName(name);
        table->SetHasHeader(TRUE);
        table->SetFilename(CFilename(name == "Kunden" ? kunden : orte));
        for (const char* column : columns)
            table->GetColumnNames().Add(column);
        CObArray* list = project->GetInputTables();
        table->AddToList(&list, project, FALSE);
    }
    auto* exportTable = new CAsciiExportTable;
    exportTable->SetFilename(CFilename(output));
    auto* column = new CAsciiColumn;
    column->SetName("Land");
    column->SetSource(source);
    exportTable->AddColumn(column);
    CObArray* list = project->GetExportTables();
    exportTable->AddToList(&list, project, FALSE);
    qvtest::WriteFile(file, document.BuildProjectXml().str());
}

// The project as the window opens it, with its export table's column.
CAsciiColumn* OpenedColumn(const fs::path& project)
{
    if (!theApp.OpenDocumentFile(qvtest::PathString(project)))
        return nullptr;
    CTreeDocument* document = GetFirstTreeDocument();
    auto* root = document ? dynamic_cast<CProjekt*>(document->GetRootEntry()) : nullptr;
    auto* exportTable = root ? dynamic_cast<CAsciiExportTable*>(root->GetExportTables()->GetAt(0)) : nullptr;
    return exportTable ? dynamic_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(0)) : nullptr;
}
}  // namespace

// A missing input fails whatever reads it and whatever does not; only a table without a file name yet is an empty
// table. Each failure leaves the output as it was and is said in one sentence, the same on every path.
TEST(MissingInputTest, TheRunTheWindowsConversionAndThePreviewGiveTheIndexsAnswer)
{
    qvtest::TempDir dir;
    const fs::path kunden = dir / "kunden.csv";
    const fs::path output = dir / "aus.csv";
    const fs::path missing = dir / "orte-fehlt.csv";
    qvtest::WriteFile(kunden, "Nr;Name;Ort\n1;Meier;Bonn\n2;Schulz;Kiel\n");
    const std::string sentence = "Die Quelldatei " + missing.string() + " wurde nicht gefunden.";
    struct Case
    {
        const char* what;
        bool orteNamed;         // the table "Orte" names its missing file; else it has no file name
        const char* source;     // of the one output column
        const char* converted;  // the output; null: the conversion fails
    };
    const Case cases[] = {
        {"the missing table read by name", true, "Orte.Land", nullptr},
        {"the missing table read by position, which both tables answer", true, "#1", nullptr},
        {"the missing table not read", true, "Kunden.Name", nullptr},
        {"a table without a file name, read by position", false, "#1", "Land\nMeier\nSchulz\n"},
        {"a table without a file name, read by name", false, "Orte.Land", "Land\n"},
    };
    // The runs open the project through the program's template, which has to go before the program ends.
    struct TemplateDroppedAtEnd
    {
        ~TemplateDroppedAtEnd() { theApp.ExitInstance(); }
    } templateDroppedAtEnd;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const fs::path project = dir / "zwei.quorv";
        WriteTwoTableProject(project, qvtest::PathString(kunden), c.orteNamed ? qvtest::PathString(missing) : CString(),
                             qvtest::PathString(output), c.source);
        const std::string before = "alt\n";

        // The unattended run.
        qvtest::WriteFile(output, before);
        std::ostringstream out;
        std::ostringstream err;
        const int exitCode = RunUnattendedConversion(
            {qvtest::PathString(project), qvtest::PathString(kunden), qvtest::PathString(output)}, out, err);
        theApp.CloseAllDocuments();
        EXPECT_EQ(exitCode, c.converted ? kUnattendedOk : kUnattendedNoSource) << err.str();
        EXPECT_EQ(err.str(), c.converted ? std::string() : sentence + "\n");
        EXPECT_EQ(qvtest::ReadFile(output), c.converted ? c.converted : before);

        // The window's conversion of the whole project, as the ribbon starts it.
        qvtest::WriteFile(output, before);
        CAsciiColumn* column = OpenedColumn(project);
        ASSERT_NE(column, nullptr);
        std::vector<std::pair<CString, CString>> logged;
        const ModelLogSink previous =
            SetModelLogSink([&logged](const CString& type, const CString& text) { logged.emplace_back(type, text); });
        static_cast<CProjekt*>(GetFirstTreeDocument()->GetRootEntry())->StartExport();
        SetModelLogSink(previous);
        ASSERT_EQ(logged.size(), 1u);
        if (c.converted)
            EXPECT_EQ(logged[0].first, "Export");
        else
            EXPECT_EQ(logged[0], std::make_pair(CString(kFailureLogType), " Datei " + qvtest::PathString(output) +
                                                                              " nicht erstellt: " + sentence.c_str()));
        EXPECT_EQ(qvtest::ReadFile(output), c.converted ? c.converted : before);

        // The preview of the column, which gathers what the conversion gathers.
        std::string previewed = "Land\n";
        try
        {
            column->GatherSourceValues().ForEach([&previewed](std::string_view value)
                                                 { (previewed += value) += '\n'; });
            EXPECT_EQ(previewed, c.converted ? c.converted : "(failed)");
        }
        catch (const CTableReadError& error)
        {
            EXPECT_EQ(c.converted, nullptr) << "previewed nothing for what converts";
            EXPECT_EQ(error.GetErrorText().str(), sentence);
        }
        theApp.CloseAllDocuments();
    }
}
