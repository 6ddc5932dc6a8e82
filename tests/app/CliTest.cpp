// Runs the real program binary in a fresh folder, without a display, as a script or CI would.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatRegularExpression.h"

namespace fs = std::filesystem;

namespace
{
// Runs a program in the folder without a display, with the settings and data folders inside it.
qvtest::ProcessResult RunHeadlessProgram(const std::string& program, const qvtest::TempDir& dir,
                                         const std::vector<std::string>& args,
                                         const std::vector<std::string>& moreEnv = {})
{
    std::vector<std::string> env{"-DISPLAY", "-WAYLAND_DISPLAY", "XDG_CONFIG_HOME=" + (dir / "config").string(),
                                 "XDG_DATA_HOME=" + (dir / "data").string()};
    env.insert(env.end(), moreEnv.begin(), moreEnv.end());
    return qvtest::RunProgram(program, args, dir.Path(), env);
}

qvtest::ProcessResult RunHeadless(const qvtest::TempDir& dir, const std::vector<std::string>& args,
                                  const std::vector<std::string>& moreEnv = {})
{
    return RunHeadlessProgram(QUORVEL_EXE, dir, args, moreEnv);
}

std::string Describe(const qvtest::ProcessResult& r)
{
    return "exit " + std::to_string(r.exitCode) + "\nstdout:\n" + r.out + "\nstderr:\n" + r.err;
}

struct ProjectShape
{
    bool inputTable = true;
    bool exportTable = true;
    const char* exportName = "ausgabe.txt";
    const char* namePattern = nullptr;  // a regular-expression format on the "Name" column
    const char* secondInput = nullptr;  // the file of a second input table "Orte" (Ort, Land), when not null
};

// A project file with the input table "Kunden" (header line, ';', columns Nr, Name, Ort) and an export table that
// writes the columns "Ort" and "Name" of it, in that order.
void WriteProject(const fs::path& file, const ProjectShape& shape)
{
    CXML_Quorvel_Dokument document;
    CProjekt* project = document.GetProjekt();
    project->SetName("Kunden");
    if (shape.inputTable)
    {
        auto* table = new CAsciiTable;
        table->SetName("Kunden");
        table->SetHasHeader(TRUE);
        table->SetFilename("kunden.csv");
        for (const char* name : {"Nr", "Name", "Ort"})
            table->GetColumnNames().Add(name);
        CObArray* list = project->GetInputTables();
        table->AddToList(&list, project, FALSE);
    }
    if (shape.secondInput)
    {
        auto* table = new CAsciiTable;
        table->SetName("Orte");
        table->SetHasHeader(TRUE);
        table->SetFilename(shape.secondInput);
        for (const char* name : {"Ort", "Land"})
            table->GetColumnNames().Add(name);
        CObArray* list = project->GetInputTables();
        table->AddToList(&list, project, FALSE);
    }
    if (shape.exportTable)
    {
        auto* exportTable = new CAsciiExportTable;
        exportTable->SetFilename(shape.exportName);
        for (const char* name : {"Ort", "Name"})
        {
            auto* column = new CAsciiColumn;
            column->SetName(name);
            column->SetSource(CString("Kunden.") + name);
            if (shape.namePattern && CString(name) == "Name")
            {
                auto* format = new CColumnFormatRegularExpression;
                format->SetRegularExpression(shape.namePattern);
                format->SetNewExpression("$1");
                CObArray* formats = &column->GetFormats();
                format->AddToList(&formats, column, FALSE);
            }
            exportTable->AddColumn(column);
        }
        if (shape.secondInput)
        {
            auto* column = new CAsciiColumn;
            column->SetName("Land");
            column->SetSource("Orte.Land");
            exportTable->AddColumn(column);
        }
        CObArray* list = project->GetExportTables();
        exportTable->AddToList(&list, project, FALSE);
    }
    qvtest::WriteFile(file, document.BuildProjectXml().str());
}

const char* const kInput = "Nr;Name;Ort\n1;Meier;Bonn\n2;Schulz;Kiel\n";
const char* const kOutput = "Ort;Name\nBonn;Meier\nKiel;Schulz\n";

TEST(CliHeadless, UnattendedRunWithoutProjectFailsWithoutTouchingTheDisplay)
{
    qvtest::TempDir dir;
    for (const char* sw : {"-r", "/r", "/R"})
    {
        auto result = RunHeadless(dir, {sw});
        EXPECT_NE(result.exitCode, 0) << Describe(result);
        EXPECT_NE(result.err.find("Projekt"), std::string::npos) << Describe(result);
        EXPECT_EQ(result.err.find("Gtk"), std::string::npos) << Describe(result);
        EXPECT_EQ(result.err.find("cannot open display"), std::string::npos) << Describe(result);
    }
}

TEST(CliHeadless, SelfTestsRunWithoutADisplayAndEndWithTheirResult)
{
    qvtest::TempDir dir;
    auto result = RunHeadless(dir, {"-Test"});
    EXPECT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_NE(result.err.find(" passed, 0 failed\n"), std::string::npos) << Describe(result);
    EXPECT_EQ(result.err.find("ergab einen Fehler"), std::string::npos) << Describe(result);
    EXPECT_EQ(result.err.find("Gtk"), std::string::npos) << Describe(result);
}

TEST(CliUnattended, ConvertsPrintsTheLineAndLeavesTheProjectAsItWas)
{
    qvtest::TempDir dir;
    const fs::path folder = dir / "mit Leerzeichen";
    fs::create_directories(folder);
    WriteProject(folder / "p.quorv", {});
    const std::string projectBytes = qvtest::ReadFile(folder / "p.quorv");
    qvtest::WriteFile(folder / "ein gang.csv", kInput);
    const std::string source = (folder / "ein gang.csv").string();
    const std::string dest = (folder / "aus gang.csv").string();

    // Absolute paths with blanks, switches in either case and with either prefix.
    auto result = RunHeadless(dir, {(folder / "p.quorv").string(), "/S", source, "-d", dest, "-R"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(result.out, source + "->" + dest + "\n");
    EXPECT_EQ(qvtest::ReadFile(dest), kOutput);
    EXPECT_EQ(qvtest::ReadFile(folder / "p.quorv"), projectBytes);
    EXPECT_FALSE(fs::exists(folder / "p.xbak"));

    // Without "d" the export table's own name is used, relative to the working folder, and the line ends
    // right after "->".
    result = RunHeadless(dir, {(folder / "p.quorv").string(), "-s", source, "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(result.out, source + "->\n");
    EXPECT_EQ(qvtest::ReadFile(dir / "ausgabe.txt"), kOutput);

    // With "p" the output goes into that folder under the source's title and the configured extension.
    fs::create_directories(dir / "ziel");
    result = RunHeadless(dir, {(folder / "p.quorv").string(), "-s", source, "-p", (dir / "ziel").string(), "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dir / "ziel" / "ein gang.txt"), kOutput);
}

TEST(CliUnattended, EveryFailureIsOneSentenceNamingTheFileAndANonZeroExit)
{
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    WriteProject(dir / "ohne_eingabe.quorv", {false, true});
    WriteProject(dir / "ohne_export.quorv", {true, false});
    WriteProject(dir / "muster.quorv", {true, true, "ausgabe.txt", "(unclosed"});
    qvtest::WriteFile(dir / "kaputt.quorv", "kein XML <<<");
    qvtest::WriteFile(dir / "in.csv", kInput);
    const std::string in = (dir / "in.csv").string();

    struct Case
    {
        std::vector<std::string> args;
        int exitCode;
        std::string mentions;  // the file the message names
        std::string reason;
    };
    const std::string missing = (dir / "fehlt ganz.quorv").string();
    const std::string badDest = (dir / "kein/ordner/aus.csv").string();
    const Case cases[] = {
        {{missing, "-s", in, "-r"}, 2, missing, "nicht gefunden"},
        {{(dir / "kaputt.quorv").string(), "-s", in, "-r"}, 2, "kaputt.quorv", "nicht gelesen"},
        {{(dir / "ok.quorv").string(), "-s", (dir / "fehlt.csv").string(), "-r"}, 3, "fehlt.csv", "nicht gefunden"},
        {{(dir / "ok.quorv").string(), "-r"}, 3, "Quelldatei", "keine"},
        {{(dir / "ohne_eingabe.quorv").string(), "-s", in, "-r"}, 4, "ohne_eingabe.quorv", "keine Eingabetabelle"},
        {{(dir / "ohne_export.quorv").string(), "-s", in, "-r"}, 4, "ohne_export.quorv", "keine Exporttabelle"},
        {{(dir / "ok.quorv").string(), "-s", in, "-d", badDest, "-r"}, 5, badDest, "nicht geschrieben"},
        {{(dir / "muster.quorv").string(), "-s", in, "-d", (dir / "muster.csv").string(), "-r"},
         5,
         "muster.csv",
         "(unclosed"},
    };
    for (const Case& c : cases)
    {
        auto result = RunHeadless(dir, c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << Describe(result);
        EXPECT_EQ(result.out, "") << Describe(result);
        EXPECT_NE(result.err.find(c.mentions), std::string::npos) << Describe(result);
        EXPECT_NE(result.err.find(c.reason), std::string::npos) << Describe(result);
        EXPECT_EQ(result.err.find("Gtk"), std::string::npos) << Describe(result);
    }
    EXPECT_FALSE(fs::exists(badDest));
    // An invalid pattern fails the table before anything is written, instead of filling every cell with the error.
    EXPECT_FALSE(fs::exists(dir / "muster.csv"));
}

// The names in the folder that start with a point: the hidden temporary files of a replacement.
std::vector<std::string> HiddenEntries(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with("."))
            names.push_back(entry.path().filename().string());
    return names;
}

TEST(CliUnattended, ASourceThatIsThereButCannotBeReadFailsAndLeavesTheDestination)
{
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    qvtest::WriteFile(dir / "in.csv", kInput);
    fs::create_directories(dir / "ordner");
    const std::string dest = (dir / "aus.csv").string();
    struct Case
    {
        std::string source;
        std::string reason;
    };
    // The reasons are the C library's, in the German of the locale the program runs in, but for a folder, which is
    // named as the project file and the destination name it.
    const Case cases[] = {
        {(dir / "ordner").string(),
         (dir / "ordner").string() + " ist keine gew\xC3\xB6hnliche Datei, sondern ein Ordner"},
        {(dir / "in.csv" / "x.csv").string(), "Ist kein Verzeichnis"},
        // A regular file whose read fails, for root as for everybody: the first page of memory is never mapped.
        {"/proc/self/mem", "Eingabe-/Ausgabefehler"},
    };
    for (const Case& c : cases)
    {
        qvtest::WriteFile(dest, "alt\n");
        auto result = RunHeadless(dir, {(dir / "ok.quorv").string(), "-s", c.source, "-d", dest, "-r"});
        EXPECT_EQ(result.exitCode, 3) << Describe(result);
        EXPECT_EQ(result.out, "") << Describe(result);
        EXPECT_EQ(result.err, "Die Quelldatei " + c.source + " konnte nicht gelesen werden: " + c.reason + ".\n")
            << Describe(result);
        EXPECT_EQ(qvtest::ReadFile(dest), "alt\n") << c.source;
    }
}

// A quoted field that the source never closes, or one over lines closed by a quote that does not end it (a stray
// quote at the start of a field in a file that quotes nothing), would shift or swallow the lines after it.
TEST(CliUnattended, ASourceWithAQuoteLeftOpenOrAStrayQuoteFailsWithItsLinesAndLeavesTheDestination)
{
    const std::string quoteOpened =
        " mit einem Anf\xC3\xBChrungszeichen ge\xC3\xB6"
        "ffnete Feld wird ";
    struct Case
    {
        std::string text;
        std::string reason;
    };
    const Case cases[] = {
        {"Nr;Name;Ort\r\n1;\"Meier\r\njun.\";Bonn\r\n2;Schulz;\"Kiel\r\n3;Huber;Ulm\r\n",
         "Das in Zeile 4" + quoteOpened + "bis zum Dateiende nicht geschlossen."},
        {"Nr;Name;Alternativ\n1;Aksu;\"ksbridzh,aksabrija\n2;Bonn;Bonna\n3;Ulm;\"Ulma\" am See\n4;Kiel;\n",
         "Das in Zeile 2" + quoteOpened +
             "in Zeile 4 von einem Anf\xC3\xBChrungszeichen geschlossen, auf das weder ein Trennzeichen noch ein "
             "Zeilenende folgt."},
    };
    for (const Case& c : cases)
    {
        qvtest::TempDir dir;
        WriteProject(dir / "ok.quorv", {});
        const fs::path source = dir / "quelle.csv";
        qvtest::WriteFile(source, c.text);
        const std::string dest = (dir / "aus.csv").string();
        qvtest::WriteFile(dest, "alt\n");
        auto result = RunHeadless(dir, {(dir / "ok.quorv").string(), "-s", source.string(), "-d", dest, "-r"});
        EXPECT_EQ(result.exitCode, 3) << Describe(result);
        EXPECT_EQ(result.out, "") << Describe(result);
        EXPECT_EQ(result.err, "Die Quelldatei " + source.string() + " konnte nicht gelesen werden: " + c.reason + "\n")
            << Describe(result);
        EXPECT_EQ(qvtest::ReadFile(dest), "alt\n");
    }
}

TEST(CliUnattended, ADestinationThatIsNoRegularFileIsRefusedAndALinkIsWrittenThrough)
{
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    qvtest::WriteFile(dir / "in.csv", kInput);
    const std::string in = (dir / "in.csv").string();

    // A link stays a link; the file it names receives the output.
    fs::create_directories(dir / "echt");
    qvtest::WriteFile(dir / "echt" / "ziel.csv", "alt\n");
    fs::create_symlink("echt/ziel.csv", dir / "verweis.csv");
    const std::string link = (dir / "verweis.csv").string();
    auto result = RunHeadless(dir, {(dir / "ok.quorv").string(), "-s", in, "-d", link, "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(result.out, in + "->" + link + "\n");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(qvtest::ReadFile(dir / "echt" / "ziel.csv"), kOutput);

    ASSERT_EQ(::mkfifo((dir / "pipe.csv").c_str(), 0600), 0);
    const std::string socketPath = (dir / "sock.csv").string();
    const qvtest::SocketFile socket(socketPath);
    ASSERT_TRUE(socket.IsBound());
    struct Case
    {
        std::string dest;
        const char* kind;
    };
    const Case cases[] = {{(dir / "pipe.csv").string(), "eine Pipe"}, {socketPath, "ein Socket"}};
    for (const Case& c : cases)
    {
        result = RunHeadless(dir, {(dir / "ok.quorv").string(), "-s", in, "-d", c.dest, "-r"});
        EXPECT_EQ(result.exitCode, 5) << Describe(result);
        EXPECT_EQ(result.out, "") << Describe(result);
        EXPECT_EQ(result.err, "Die Zieldatei " + c.dest + " konnte nicht geschrieben werden: " + c.dest +
                                  " ist keine gewöhnliche Datei, sondern " + c.kind + ", und wird nicht ersetzt.\n")
            << Describe(result);
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe.csv"));
    EXPECT_TRUE(fs::is_socket(dir / "sock.csv"));
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());
}

// Every file in the folder with its content, so that a test can show that a run changed none of them.
std::vector<std::pair<std::string, std::string>> FolderContents(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> contents;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file())
            contents.emplace_back(entry.path().filename().string(), qvtest::ReadFile(entry.path()));
    std::sort(contents.begin(), contents.end());
    return contents;
}

TEST(CliUnattended, AnOutputThatWouldReplaceAnInputOrTheProjectFileIsRefusedAndEveryFileStays)
{
    qvtest::TempDir dir;
    for (const char* name : {"kunden.quorv", "kunden.csv"})
        fs::copy_file(fs::path(QUORVEL_SOURCE_DIR) / "examples" / name, dir / name);
    WriteProject(dir / "zwei.quorv", {.secondInput = "orte.csv"});
    qvtest::WriteFile(dir / "in.csv", kInput);
    qvtest::WriteFile(dir / "orte.csv", "Ort;Land\nBonn;DE\n");
    fs::create_directories(dir / "sub");
    fs::create_symlink("kunden.csv", dir / "verweis.csv");
    fs::create_hard_link(dir / "kunden.csv", dir / "zweiter-name.csv");
    const std::string otherSpelling = (dir / "sub" / ".." / "kunden.quorv").string();

    struct Case
    {
        std::vector<std::string> args;
        std::string output;  // the output file as the program names it
        std::string what;    // what that file is
    };
    const std::string kunden = "die Datei der Eingabetabelle Kunden";
    const Case cases[] = {
        // With "p" the output is named after the source: in the source's own folder it is the source.
        {{"kunden.quorv", "-s", "kunden.csv", "-p", ".", "-r"}, "./kunden.csv", kunden},
        {{"kunden.quorv", "-s", "kunden.csv", "-d", "kunden.quorv", "-r"}, "kunden.quorv", "die Projektdatei"},
        {{"kunden.quorv", "-s", "kunden.csv", "-d", otherSpelling, "-r"}, otherSpelling, "die Projektdatei"},
        {{"kunden.quorv", "-s", "kunden.csv", "-d", "./kunden.csv", "-r"}, "./kunden.csv", kunden},
        {{"kunden.quorv", "-s", "kunden.csv", "-d", "verweis.csv", "-r"}, "verweis.csv", kunden},
        {{"kunden.quorv", "-s", "zweiter-name.csv", "-d", "kunden.csv", "-r"}, "kunden.csv", kunden},
        {{"zwei.quorv", "-s", "in.csv", "-d", "orte.csv", "-r"}, "orte.csv", "die Datei der Eingabetabelle Orte"},
    };
    const auto before = FolderContents(dir.Path());
    for (const Case& c : cases)
    {
        auto result = RunHeadless(dir, c.args);
        EXPECT_EQ(result.exitCode, 5) << Describe(result);
        EXPECT_EQ(result.out, "") << Describe(result);
        EXPECT_EQ(result.err, "Die Zieldatei " + c.output + " konnte nicht geschrieben werden: " + c.output + " ist " +
                                  c.what + " und wird nicht durch die Ausgabe ersetzt.\n")
            << Describe(result);
        EXPECT_EQ(FolderContents(dir.Path()), before) << Describe(result);
    }
    EXPECT_TRUE(fs::is_symlink(dir / "verweis.csv"));
    EXPECT_EQ(fs::hard_link_count(dir / "kunden.csv"), 2u);
}

TEST(CliUnattended, AnotherInputTablesMissingFileFailsTheRunAndAnEmptyNameDoesNot)
{
    qvtest::TempDir dir;
    WriteProject(dir / "fehlt.quorv", {.secondInput = "orte-fehlt.csv"});
    WriteProject(dir / "leer.quorv", {.secondInput = ""});
    qvtest::WriteFile(dir / "in.csv", kInput);
    const fs::path dest = dir / "aus.csv";
    qvtest::WriteFile(dest, "alt\n");

    auto result = RunHeadless(dir, {"fehlt.quorv", "-s", "in.csv", "-d", "aus.csv", "-r"});
    EXPECT_EQ(result.exitCode, 3) << Describe(result);
    EXPECT_EQ(result.out, "") << Describe(result);
    EXPECT_EQ(result.err, "Die Quelldatei orte-fehlt.csv wurde nicht gefunden.\n") << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dest), "alt\n");
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());

    // A table without a file name yet yields no values, as in the window.
    result = RunHeadless(dir, {"leer.quorv", "-s", "in.csv", "-d", "aus.csv", "-r"});
    EXPECT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dest), "Ort;Name;Land\nBonn;Meier\nKiel;Schulz\n");
}

TEST(CliUnattended, AFileOfTheWrongKindIsNamedForWhatItIs)
{
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    WriteProject(dir / "ohne_name.quorv", {.exportName = ""});
    qvtest::WriteFile(dir / "in.csv", kInput);
    fs::create_directories(dir / "ordner.quorv");
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    const std::string folder = (dir / "ordner.quorv").string();
    const std::string pipe = (dir / "pipe").string();
    const std::string ok = (dir / "ok.quorv").string();
    const std::string noName = (dir / "ohne_name.quorv").string();
    const std::string in = (dir / "in.csv").string();
    const std::string slash = (dir / "fehlt").string() + "/";
    const std::string notRegular = " ist keine gewöhnliche Datei, sondern ";

    struct Case
    {
        std::vector<std::string> args;
        int exitCode;
        std::string err;
    };
    const Case cases[] = {
        {{folder, "-s", in, "-r"}, 2, "Die Projektdatei " + folder + notRegular + "ein Ordner."},
        {{pipe, "-s", in, "-r"}, 2, "Die Projektdatei " + pipe + notRegular + "eine Pipe."},
        {{"/dev/null", "-s", in, "-r"}, 2, "Die Projektdatei /dev/null" + notRegular + "ein Gerät."},
        {{ok, "-s", pipe, "-r"},
         3,
         "Die Quelldatei " + pipe + " konnte nicht gelesen werden: " + pipe + notRegular + "eine Pipe."},
        {{ok, "-s", "/dev/null", "-r"},
         3,
         "Die Quelldatei /dev/null konnte nicht gelesen werden: /dev/null" + notRegular + "ein Gerät."},
        {{ok, "-s", in, "-d", slash, "-r"},
         5,
         "Die Zieldatei " + slash + " konnte nicht geschrieben werden: " + slash +
             " bezeichnet einen Ordner, keine Datei."},
        {{ok, "-s", in, "-d", slash + "aus.csv", "-r"},
         5,
         "Die Zieldatei " + slash + "aus.csv konnte nicht geschrieben werden: Der Ordner " +
             slash.substr(0, slash.size() - 1) + " ist nicht vorhanden."},
        {{noName, "-s", in, "-r"},
         5,
         "Die Exporttabelle des Projekts " + noName +
             " hat keinen Dateinamen, und es wurde keine Zieldatei angegeben."},
    };
    for (const Case& c : cases)
    {
        auto result = RunHeadless(dir, c.args);
        EXPECT_EQ(result.exitCode, c.exitCode) << Describe(result);
        EXPECT_EQ(result.out, "") << Describe(result);
        EXPECT_EQ(result.err, c.err + "\n") << Describe(result);
    }
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));
    EXPECT_FALSE(fs::exists(dir / "fehlt"));
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());
}

// Writes an input of the given number of rows for the project of WriteProject.
void WriteRows(const fs::path& file, std::size_t rows)
{
    std::ofstream in(file, std::ios::binary | std::ios::trunc);
    in << "Nr;Name;Ort\n";
    for (std::size_t i = 0; i < rows; ++i)
        in << i << ";Name " << i << ";Ort " << i << '\n';
}

TEST(CliUnattended, AConversionEndedByASignalLeavesNoTemporaryFileAndEndsByThatSignal)
{
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    fs::create_directories(dir / "ziel");
    const fs::path dest = dir / "ziel" / "aus.csv";
    for (const int signal : {SIGTERM, SIGHUP, SIGQUIT})
    {
        // The signal must come while the output is written: the hidden temporary file shows that. A run that
        // ends before it was seen is repeated with a larger input.
        bool killed = false;
        for (std::size_t rows = 200000; !killed && rows <= 3200000; rows *= 2)
        {
            WriteRows(dir / "in.csv", rows);
            fs::remove(dest);
            qvtest::StartedProgram run = qvtest::StartProgram(
                QUORVEL_EXE, {(dir / "ok.quorv").string(), "-s", (dir / "in.csv").string(), "-d", dest.string(), "-r"},
                dir.Path(),
                {"-DISPLAY", "-WAYLAND_DISPLAY", "XDG_CONFIG_HOME=" + (dir / "config").string(),
                 "XDG_DATA_HOME=" + (dir / "data").string()});
            ASSERT_GT(run.Pid(), 0);
            while (!run.HasEnded())
            {
                if (!HiddenEntries(dir / "ziel").empty())
                {
                    ASSERT_EQ(::kill(run.Pid(), signal), 0);
                    killed = true;
                    break;
                }
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            const qvtest::ProcessResult result = run.Wait();
            // The signal may still come after the last step: that run finished first, too.
            if (result.exitCode == 0)
                killed = false;
            else
                EXPECT_EQ(result.exitCode, 128 + signal) << Describe(result);
        }
        ASSERT_TRUE(killed) << "the conversion always ended before its output file appeared, signal " << signal;
        EXPECT_TRUE(HiddenEntries(dir / "ziel").empty()) << "signal " << signal;
    }
}

TEST(CliUnattended, AFileSizeLimitFailsTheWriteWithAMessageAndKeepsTheOldFile)
{
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    WriteRows(dir / "in.csv", 20000);
    fs::create_directories(dir / "ziel");
    const fs::path dest = dir / "ziel" / "aus.csv";
    qvtest::WriteFile(dest, "alt\n");
    qvtest::ProcessResult result;
    {
        // The limit goes to the program with the start; the program begins with SIGXFSZ at its default.
        const qvtest::ScopedFileSizeLimit limit(64 * 1024);
        result =
            RunHeadless(dir, {(dir / "ok.quorv").string(), "-s", (dir / "in.csv").string(), "-d", dest.string(), "-r"});
    }
    EXPECT_EQ(result.exitCode, 5) << Describe(result);
    EXPECT_EQ(result.out, "") << Describe(result);
    EXPECT_EQ(result.err.rfind("Die Zieldatei " + dest.string() + " konnte nicht geschrieben werden: ", 0), 0u)
        << Describe(result);
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << Describe(result);
    // The limit is named as what it is, not as a full disk.
    EXPECT_EQ(result.err, "Die Zieldatei " + dest.string() +
                              " konnte nicht geschrieben werden: Die Größenbeschränkung für Dateien ist erreicht.\n")
        << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dest), "alt\n");
    EXPECT_TRUE(HiddenEntries(dir / "ziel").empty());
}

TEST(CliUnattended, RunningOutOfMemoryIsOneSentenceWithItsOwnExitCodeAndKeepsTheDestination)
{
    // A sparse file of two terabytes: the whole-table read asks for room for all of it at once, which no
    // machine grants. The address sanitizer, which ends the program on such a request, is told to refuse it.
#if !defined(__SANITIZE_ADDRESS__)
    if (qvtest::ReadFile("/proc/sys/vm/overcommit_memory").starts_with("1"))
        GTEST_SKIP() << "the kernel grants every allocation (vm.overcommit_memory = 1)";
#endif
    qvtest::TempDir dir;
    WriteProject(dir / "ok.quorv", {});
    const fs::path source = dir / "gross.csv";
    qvtest::WriteFile(source, "Nr;Name;Ort\n");
    std::error_code error;
    fs::resize_file(source, std::uintmax_t{2} << 40, error);
    if (error)
        GTEST_SKIP() << "no sparse file of two terabytes here: " << error.message();
    const fs::path dest = dir / "aus.csv";
    qvtest::WriteFile(dest, "alt\n");
    auto result = RunHeadless(dir, {(dir / "ok.quorv").string(), "-s", source.string(), "-d", dest.string(), "-r"},
                              {"ASAN_OPTIONS=allocator_may_return_null=1:detect_leaks=0"});
    EXPECT_EQ(result.exitCode, 7) << Describe(result);
    EXPECT_EQ(result.out, "") << Describe(result);
    // The address sanitizer warns of the refused request on a line of its own.
    std::string err = result.err;
    if (err.starts_with("==") && err.find('\n') != std::string::npos)
        err.erase(0, err.find('\n') + 1);
    EXPECT_EQ(err, "Die Quelldatei " + source.string() +
                       " konnte nicht gelesen werden: Der Arbeitsspeicher reicht nicht aus.\n")
        << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dest), "alt\n");
    EXPECT_TRUE(HiddenEntries(dir.Path()).empty());
}

// The program binary that runs under a limit of its address space: the sanitizers reserve far more address
// space than any such limit leaves, so a sanitizer build uses the release build beside it when that is current.
std::string ProgramForAddressSpaceLimits()
{
#if defined(__SANITIZE_ADDRESS__)
    // make check builds the release program right before the tests and names it here.
    if (const char* named = std::getenv("QUORVEL_RELEASE_PROGRAM"); named && *named && fs::exists(named))
        return named;
    const fs::path release = fs::path(QUORVEL_SOURCE_DIR) / "build" / "release" / "quorvel";
    std::error_code error;
    const auto releaseTime = fs::last_write_time(release, error);
    if (error || releaseTime < fs::last_write_time(QUORVEL_EXE))
        return std::string();
    return release.string();
#else
    return QUORVEL_EXE;
#endif
}

TEST(CliUnattended, UnderAnyAddressSpaceLimitTheExampleEitherConvertsOrEndsWithTheMemoryExitCode)
{
    const std::string program = ProgramForAddressSpaceLimits();
    if (program.empty())
        GTEST_SKIP() << "a sanitizer build cannot start under an address space limit, and build/release/quorvel is "
                        "missing or older than this build (make build-release)";
    qvtest::TempDir dir;
    for (const char* name : {"kunden.quorv", "kunden.csv"})
        fs::copy_file(fs::path(QUORVEL_SOURCE_DIR) / "examples" / name, dir / name);
    const std::string source = qvtest::ReadFile(dir / "kunden.csv");
    int converted = 0;
    // From too little to start the program at all to enough for the whole conversion, in steps of 128 KiB: the
    // step at which memory runs out moves with each limit (the start-up, the project, the source, the output).
    for (int kib = 8192; kib <= 49152; kib += 128)
    {
        const std::string script = "ulimit -v " + std::to_string(kib) + " && exec \"$0\" \"$@\"";
        auto result = RunHeadlessProgram(
            "/bin/sh", dir,
            {"-c", script, program, "kunden.quorv", "-s", "kunden.csv", "-d", "kunden-export.csv", "-r"});
        // The loader of the shared libraries may fail before the program's own code runs ("error while loading
        // shared libraries", "out of memory"), and ends the process with 127: that is no run of the program.
        if (result.exitCode == 127)
            continue;
        EXPECT_EQ(result.err.find("terminate called"), std::string::npos) << kib << " KiB\n" << Describe(result);
        if (result.exitCode == 0)
        {
            ++converted;
            EXPECT_EQ(result.out, "kunden.csv->kunden-export.csv\n") << kib << " KiB";
        }
        else
        {
            EXPECT_EQ(result.exitCode, 7) << kib << " KiB\n" << Describe(result);
            EXPECT_EQ(result.out, "") << kib << " KiB";
            EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << kib << " KiB\n" << result.err;
            EXPECT_NE(result.err.find("Arbeitsspeicher"), std::string::npos) << kib << " KiB\n" << result.err;
            if (result.err.starts_with("Die Projektdatei"))
            {
                EXPECT_EQ(result.err,
                          "Die Projektdatei kunden.quorv konnte nicht gelesen werden: Der Arbeitsspeicher reicht nicht "
                          "aus.\n");
            }
            EXPECT_FALSE(fs::exists(dir / "kunden-export.csv")) << kib << " KiB";
        }
        EXPECT_EQ(qvtest::ReadFile(dir / "kunden.csv"), source);
        EXPECT_TRUE(HiddenEntries(dir.Path()).empty()) << kib << " KiB";
        fs::remove(dir / "kunden-export.csv");
    }
    EXPECT_GT(converted, 0) << "no limit up to 48 MiB left room for the conversion";
}

TEST(CliUnattended, AStartWritesTheSettingsTheAssociationAndWithLogTheLogFile)
{
    qvtest::TempDir dir;
    auto result = RunHeadless(dir, {"-r", "-LOG"});
    EXPECT_NE(result.exitCode, 0) << Describe(result);

    const std::string settings = qvtest::ReadFile(dir / "config" / "quorvel" / "user.reg");
    EXPECT_NE(settings.find("Quorvel 1.9"), std::string::npos);
    EXPECT_NE(settings.find("\"AutomatischStarten\"=\"N\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("\"ProjektTreeSizeX\"=dword:0000012c"), std::string::npos) << settings;
    EXPECT_NE(qvtest::ReadFile(dir / "data" / "applications" / "quorvel.desktop").find(QUORVEL_EXE), std::string::npos);
    EXPECT_TRUE(fs::exists(dir / "data" / "mime" / "packages" / "quorvel.xml"));

    std::string log;
    for (const auto& file : fs::directory_iterator(dir / "data" / "quorvel"))
    {
        if (file.path().filename().string().rfind("log", 0) == 0)
            log += qvtest::ReadFile(file.path());
    }
    const auto start = log.find("Start program");
    ASSERT_NE(start, std::string::npos) << log;
    EXPECT_NE(log.find("Exit program", start), std::string::npos) << log;
}
}  // namespace

TEST(CliUnattended, TheExampleProjectConvertsAsTheReadmeShows)
{
    qvtest::TempDir dir;
    for (const char* name : {"kunden.quorv", "kunden.csv"})
        fs::copy_file(fs::path(QUORVEL_SOURCE_DIR) / "examples" / name, dir / name);
    auto result = RunHeadless(dir, {"kunden.quorv", "-s", "kunden.csv", "-d", "kunden-export.csv", "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(result.out, "kunden.csv->kunden-export.csv\n");
    // UTF-8 with its signature, names upper-cased, dates in the US form, amounts with a decimal point.
    EXPECT_EQ(qvtest::ReadFile(dir / "kunden-export.csv"),
              "\xEF\xBB\xBFNr;NAME;Ort;Geboren;Umsatz\n"
              "1001;MÜLLER;Köln;04/03/1975;1,234.50\n"
              "1002;GROßMANN;München;11/17/1982;987.00\n"
              "1003;ÖZDEMIR;Düsseldorf;02/29/1988;12,000.75\n"
              "1004;SCHRÖDER;Straßburg;01/01/1990;0.99\n");
}

// Spreadsheets still write "CSV (Macintosh)", whose lines end in a carriage return alone: the example written so
// converts to the very bytes it converts to with its CR LF.
TEST(CliUnattended, TheExampleWithCarriageReturnLineEndsConvertsAsWithCrLf)
{
    qvtest::TempDir dir;
    fs::copy_file(fs::path(QUORVEL_SOURCE_DIR) / "examples" / "kunden.quorv", dir / "kunden.quorv");
    const std::string crLf = qvtest::ReadFile(fs::path(QUORVEL_SOURCE_DIR) / "examples" / "kunden.csv");
    std::string cr;
    for (std::size_t i = 0; i < crLf.size(); ++i)
        if (!(crLf[i] == '\r' && i + 1 < crLf.size() && crLf[i + 1] == '\n'))
            cr += crLf[i] == '\n' ? '\r' : crLf[i];
    ASSERT_EQ(std::count(cr.begin(), cr.end(), '\n'), 0);
    ASSERT_EQ(std::count(cr.begin(), cr.end(), '\r'), 5);
    qvtest::WriteFile(dir / "kunden.csv", crLf);
    auto result = RunHeadless(dir, {"kunden.quorv", "-s", "kunden.csv", "-d", "aus-crlf.csv", "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    qvtest::WriteFile(dir / "kunden.csv", cr);
    result = RunHeadless(dir, {"kunden.quorv", "-s", "kunden.csv", "-d", "aus-cr.csv", "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(result.out, "kunden.csv->aus-cr.csv\n");
    EXPECT_EQ(result.err, "");
    const std::string expected = qvtest::ReadFile(dir / "aus-crlf.csv");
    EXPECT_EQ(std::count(expected.begin(), expected.end(), '\n'), 5);
    EXPECT_EQ(qvtest::ReadFile(dir / "aus-cr.csv"), expected);

    // The last line in CR LF, as some writers end a file, changes nothing.
    qvtest::WriteFile(dir / "kunden.csv", cr.substr(0, cr.size() - 1) + "\r\n");
    result = RunHeadless(dir, {"kunden.quorv", "-s", "kunden.csv", "-d", "aus-cr-crlf.csv", "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dir / "aus-cr-crlf.csv"), expected);

    // A spreadsheet writes a line break inside a cell as a line feed, in quotes: it stays in the value.
    qvtest::WriteFile(dir / "mac.csv",
                      "Kundennummer;Name;Ort;Geburtsdatum;Umsatz\r1001;\"M\xfcller\nund Sohn\";K\xf6ln;03.04.1975;"
                      "1.234,50\r1002;Gro\xdfmann;M\xfcnchen;17.11.1982;987,00\r");
    result = RunHeadless(dir, {"kunden.quorv", "-s", "mac.csv", "-d", "mac-out.csv", "-r"});
    ASSERT_EQ(result.exitCode, 0) << Describe(result);
    EXPECT_EQ(qvtest::ReadFile(dir / "mac-out.csv"),
              "\xEF\xBB\xBFNr;NAME;Ort;Geboren;Umsatz\n"
              "1001;\"MÜLLER\nUND SOHN\";Köln;04/03/1975;1,234.50\n"
              "1002;GROßMANN;München;11/17/1982;987.00\n");
}
