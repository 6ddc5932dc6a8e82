// Every writer that replaces a file, with one of its writes failed: the first, the second, ... until the writer
// needs no more. Each must report the failure and leave the old file whole, with nothing of its own left beside it.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <clocale>
#include <csignal>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/files/Filename.h"
#include "foundation/files/SafeFileWrite.h"
#include "foundation/files/WholeFileText.h"
#include "foundation/files/Zip.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/TestRecordSource.h"
#include "model/DocTemplate.h"
#include "model/ModelLog.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/RegistryStore.h"
#include "platform/StdioFile.h"
#include "platform/UserInterface.h"
#include "report/HTML_Seite.h"
#include "shell/MainApp.h"
#include "shell/UnattendedRun.h"
#include "support/FailingWrites.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace
{
namespace fs = std::filesystem;

std::set<std::string> FolderEntries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(entry.path().lexically_relative(folder).string());
    return names;
}

// One writer: it puts new content at the target and answers whether it reported success.
struct Writer
{
    const char* name;
    const char* target;
    std::function<void(const fs::path& folder)> prepare;
    std::function<bool(const fs::path& target)> write;
};

// The conversion of the example project, as the unattended run does it.
bool ConvertExample(const fs::path& target)
{
    const fs::path folder = target.parent_path();
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    bool converted = false;
    if (document->OnOpenDocument((folder / "kunden.quorv").c_str()))
    {
        CProjekt* project = document->GetProjekt();
        auto* input = DynamicDownCast<CAsciiTable>(project->GetInputTables()->GetAt(0));
        auto* output = DynamicDownCast<CAsciiExportTable>(project->GetExportTables()->GetAt(0));
        input->SetFilename(CFilename((folder / "kunden.csv").string()));
        output->SetFilename(CFilename(target.string()));
        try
        {
            output->WriteExportFile();
            converted = true;
        }
        catch (const std::exception& error)
        {
            EXPECT_NE(std::string(error.what()), "");
        }
    }
    delete document;
    return converted;
}

bool SaveProject(const fs::path& target)
{
    CScriptedUserInterface ui;
    IUserInterface* previousUi = SetUserInterface(&ui);
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    bool saved = document->OnNewDocument() && document->OnSaveDocument(target.c_str());
    // A failed save is told to the user.
    EXPECT_EQ(saved, ui.Requests().empty());
    delete document;
    SetUserInterface(previousUi);
    return saved;
}

bool StoreSetting(const fs::path& target)
{
    CRegistryStore store(target.parent_path());
    return store.SetValue(RegistryHive::CurrentUser, "Software\\Quorvel\\Einstellungen", "Zuletzt",
                          RegistryValue::String("neu"));
}

// The run logs what went wrong into the lines.
bool RunExportDefinition(const fs::path& target, std::vector<std::string>& log)
{
    CRunTestSource source;
    auto* definition = source.Add<CExport>();
    definition->SetDateiname(qvtest::PathString(target));
    definition->SetKopfzeileErstellen(1);
    auto* field = new CExport_Feld;
    field->SetFeldname("Name");
    CObArray* fields = definition->GetExportFelder();
    field->AddToList(&fields, definition, FALSE);
    for (int i = 0; i < 600; ++i)
        source.AddRecord({{"Name", "Datensatz " + CString(std::to_string(i))}});
    ModelLogSink previous = SetModelLogSink([&log](const CString&, const CString& text) { log.push_back(text.str()); });
    const bool ok = definition->RunExport();
    SetModelLogSink(previous);
    return ok;
}

bool RunExportDefinition(const fs::path& target)
{
    std::vector<std::string> log;
    return RunExportDefinition(target, log);
}

bool WriteHtmlPage(const fs::path& target)
{
    try
    {
        CHTML_Seite page(qvtest::PathString(target), CString());
        for (int i = 0; i < 3000; ++i)
            page.WriteCell("Zelle " + CString(std::to_string(i)) + " mit etwas Text, damit die Seite wächst");
        page.Close();
        return true;
    }
    catch (const CFileException& error)
    {
        EXPECT_FALSE(error.GetErrorText().IsEmpty());
        return false;
    }
}

bool WriteStdioFile(const fs::path& target)
{
    try
    {
        CStdioFile file(qvtest::PathString(target), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        for (int i = 0; i < 5000; ++i)
            file.WriteString("Zeile " + CString(std::to_string(i)) + "\n");
        file.Close();
        return true;
    }
    catch (const CFileException&)
    {
        return false;
    }
}

const Writer kWriters[] = {
    {"conversion output", "kunden-export.csv",
     [](const fs::path& folder)
     {
         for (const char* name : {"kunden.quorv", "kunden.csv"})
             fs::copy_file(fs::path(QUORVEL_SOURCE_DIR) / "examples" / name, folder / name);
     },
     ConvertExample},
    {"project save", "projekt.quorv", nullptr, SaveProject},
    {"settings store", "user.reg",
     [](const fs::path& folder)
     {
         ASSERT_TRUE(CRegistryStore(folder).SetValue(RegistryHive::CurrentUser, "Software\\Quorvel\\Einstellungen",
                                                     "Zuletzt", RegistryValue::String("alt")));
     },
     StoreSetting},
    {"export run", "export.csv", nullptr, [](const fs::path& target) { return RunExportDefinition(target); }},
    {"HTML page", "seite.htm", nullptr, WriteHtmlPage},
    {"text file", "text.txt", nullptr, WriteStdioFile},
    {"safe whole-file write", "ganz.txt", nullptr,
     [](const fs::path& target) { return WriteFileAtomically(target.string(), std::string(200000, 'n')) == 0; }},
    {"whole text file", "zeilen.txt", nullptr,
     [](const fs::path& target)
     {
         const CString text("neu\nneu\n");
         return WriteTextFile(qvtest::PathString(target), &text, TRUE, TRUE) == TRUE;
     }},
    {"empty zip archive", "leer.zip", nullptr,
     [](const fs::path& target)
     {
         CZip zip;
         return zip.Create(qvtest::PathString(target), "") && zip.GetArchive().Close();
     }},
    {"file copy", "kopie.txt", [](const fs::path& folder) { qvtest::WriteFile(folder / "quelle.txt", "neu"); },
     [](const fs::path& target)
     { return CopyFileContents((target.parent_path() / "quelle.txt").string(), target.string(), true) == 0; }},
};

constexpr const char* kOldContent = "alter Inhalt\n";

// A fresh folder with whatever the writer reads and an old file at its target (one that the writer can read,
// where it reads its target first); returns the old file's content.
std::string PrepareFolder(const Writer& writer, const fs::path& folder)
{
    if (writer.prepare)
        writer.prepare(folder);
    if (!fs::exists(folder / writer.target))
        qvtest::WriteFile(folder / writer.target, kOldContent);
    return qvtest::ReadFile(folder / writer.target);
}

// The archive writes through the zip library, which makes and renames its own temporary file beside the archive,
// past the write seam. A limit on the size of written files fails its writes instead, from the first byte on.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        // Without this the limit kills the process instead of failing the write.
        m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_previous;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousHandler)(int) = SIG_DFL;
};

bool WriteZip(const fs::path& target, CString* error)
{
    CZip zip;
    if (!zip.Create(qvtest::PathString(target), ""))
        return false;
    if (!zip.AddFile(qvtest::PathString(target.parent_path() / "inhalt.txt")))
        return false;
    const bool closed = zip.GetArchive().Close() == TRUE;
    *error = zip.GetArchive().GetLastError();
    return closed;
}
}  // namespace

TEST(FailedWrites, EveryWriterReportsTheFailureAndKeepsTheOldFile)
{
    for (const Writer& writer : kWriters)
    {
        std::string complete;
        {
            qvtest::TempDir folder;
            const std::string old = PrepareFolder(writer, folder.Path());
            ASSERT_TRUE(writer.write(folder / writer.target)) << writer.name;
            complete = qvtest::ReadFile(folder / writer.target);
            ASSERT_NE(complete, old) << writer.name;
        }
        bool struck = true;
        for (int k = 1; struck; ++k)
        {
            qvtest::TempDir folder;
            const std::string old = PrepareFolder(writer, folder.Path());
            const std::set<std::string> before = FolderEntries(folder.Path());
            bool written = false;
            {
                const qvtest::FailingWrites failing(k);
                written = writer.write(folder / writer.target);
                struck = failing.Struck();
            }
            if (!struck)
            {
                // The writer needs fewer writes than k: it went through. A writer that never reached the seam
                // would pass unseen.
                EXPECT_GT(k, 1) << writer.name << " writes past the write seam";
                EXPECT_TRUE(written) << writer.name << ", " << k - 1 << " writes";
                EXPECT_TRUE(qvtest::ReadFile(folder / writer.target) == complete) << writer.name;
                break;
            }
            EXPECT_FALSE(written) << writer.name << ", write " << k;
            EXPECT_TRUE(qvtest::ReadFile(folder / writer.target) == old) << writer.name << ", write " << k;
            EXPECT_EQ(FolderEntries(folder.Path()), before) << writer.name << ", write " << k;
        }
    }

    // The zip archive, under file-size limits below its full size in steps of 512 bytes.
    qvtest::TempDir folder;
    std::string payload;
    for (int i = 0; i < 2000; ++i)
        payload += std::to_string(i * 7919) + " ";
    qvtest::WriteFile(folder / "inhalt.txt", payload);
    CString error;
    const fs::path target = folder / "archiv.zip";
    ASSERT_TRUE(WriteZip(target, &error)) << error;
    const auto fullSize = fs::file_size(target);
    ASSERT_GT(fullSize, 1024u);
    qvtest::WriteFile(target, kOldContent);
    const std::set<std::string> before = FolderEntries(folder.Path());
    for (rlim_t limit = 0; limit < fullSize; limit += 512)
    {
        bool written = false;
        {
            const FileSizeLimit fileSize(limit);
            written = WriteZip(target, &error);
        }
        EXPECT_FALSE(written) << "zip archive, limit " << limit;
        EXPECT_FALSE(error.IsEmpty()) << "zip archive, limit " << limit;
        EXPECT_TRUE(qvtest::ReadFile(target) == kOldContent) << "zip archive, limit " << limit;
        EXPECT_EQ(FolderEntries(folder.Path()), before) << "zip archive, limit " << limit;
    }
}

namespace
{
// A path that writes a file and tells the user when it fails: it writes the target and gives the sentence it said.
struct ReportingPath
{
    const char* name;
    std::string (*sentenceStart)(const std::string& target);  // the path's words before the reason
    std::function<std::string(const fs::path& folder, const fs::path& target)> write;
};

// The unattended run converts the example project into the target and says why it could not on standard error.
std::string UnattendedRunSaying(const fs::path& folder, const fs::path& target)
{
    const UnattendedRequest request = {qvtest::PathString(folder / "kunden.quorv"),
                                       qvtest::PathString(folder / "kunden.csv"), qvtest::PathString(target)};
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(RunUnattendedConversion(request, out, err), kUnattendedNotWritten) << err.str();
    // The run leaves its project open; the next run would take the open one as it stands.
    theApp.CloseAllDocuments();
    std::string said = err.str();
    if (!said.empty() && said.back() == '\n')
        said.pop_back();
    return said;
}

// The export definition writes its file and logs why it could not.
std::string ExportDefinitionSaying(const fs::path&, const fs::path& target)
{
    std::vector<std::string> lines;
    EXPECT_FALSE(RunExportDefinition(target, lines));
    EXPECT_EQ(lines.size(), 1u);
    return lines.empty() ? std::string() : lines.back();
}

// The project is saved; the log and the error shown to the user say the same.
std::string ProjectSaveSaying(const fs::path&, const fs::path& target)
{
    std::vector<std::string> lines;
    const ModelLogSink previous =
        SetModelLogSink([&lines](const CString&, const CString& text) { lines.push_back(text.str()); });
    CScriptedUserInterface ui;
    IUserInterface* previousUi = SetUserInterface(&ui);
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    EXPECT_TRUE(document->OnNewDocument());
    EXPECT_FALSE(document->OnSaveDocument(qvtest::PathString(target)));
    delete document;
    SetUserInterface(previousUi);
    SetModelLogSink(previous);
    const std::string said = lines.empty() ? std::string() : lines.back();
    // The user sees what the log keeps.
    EXPECT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(ui.Requests().empty() ? std::string() : ui.Requests().back().text.str(), said);
    return said;
}

// The system's texts in German for the lifetime of the object, as a German user's program gets them.
class GermanSystemTexts
{
public:
    GermanSystemTexts() : m_previous(std::setlocale(LC_MESSAGES, nullptr)) {}
    ~GermanSystemTexts() { std::setlocale(LC_MESSAGES, m_previous.c_str()); }
    GermanSystemTexts(const GermanSystemTexts&) = delete;
    GermanSystemTexts& operator=(const GermanSystemTexts&) = delete;
    bool Use() { return std::setlocale(LC_MESSAGES, "de_DE.UTF-8") != nullptr; }

private:
    std::string m_previous;
};

const ReportingPath kReportingPaths[] = {
    {"unattended run",
     [](const std::string& target) { return "Die Zieldatei " + target + " konnte nicht geschrieben werden: "; },
     UnattendedRunSaying},
    {"export definition",
     [](const std::string& target) { return "Die Exportdatei " + target + " konnte nicht geschrieben werden: "; },
     ExportDefinitionSaying},
    {"project save",
     [](const std::string& target) { return "Projekt " + target + " konnte nicht gespeichert werden: "; },
     ProjectSaveSaying},
};
}  // namespace

// One failure is one sentence on every path that writes a file for the user: the program's own words, with the
// full stop, where the system's German text would say "Auf dem Gerät ist kein Speicherplatz mehr verfügbar".
TEST(FailedWrites, OneFailureIsOneSentenceOnEveryPath)
{
    GermanSystemTexts german;
    ASSERT_TRUE(german.Use()) << "de_DE.UTF-8 is not installed: scripts/install-deps.sh generates it";
    enum class Fault
    {
        None,
        DiskFull,       // every write from the first on finds no room
        FileSizeLimit,  // the limit on the size of files (ulimit -f) stops the first write past 16 bytes
    };
    struct Case
    {
        const char* what;
        Fault fault;
        const char* target;    // below the folder
        bool targetIsAFolder;  // a folder stands at the target
        std::string (*reason)(const fs::path& folder, const std::string& target);
    };
    const Case cases[] = {
        {"a full disk", Fault::DiskFull, "ziel.csv", false,
         [](const fs::path&, const std::string&) -> std::string { return "Der Datenträger ist voll."; }},
        {"the file-size limit", Fault::FileSizeLimit, "ziel.csv", false,
         [](const fs::path&, const std::string&) -> std::string
         { return "Die Größenbeschränkung für Dateien ist erreicht."; }},
        {"a missing folder", Fault::None, "fehlt/ziel.csv", false,
         [](const fs::path& folder, const std::string&)
         { return "Der Ordner " + (folder / "fehlt").string() + " ist nicht vorhanden."; }},
        {"a folder at the target", Fault::None, "ordner", true,
         [](const fs::path&, const std::string& target)
         { return target + " ist keine gewöhnliche Datei, sondern ein Ordner, und wird nicht ersetzt."; }},
    };
    // The unattended run opens the project through the program's template, which has to go before the program ends.
    struct TemplateDroppedAtEnd
    {
        ~TemplateDroppedAtEnd() { theApp.ExitInstance(); }
    } templateDroppedAtEnd;
    for (const ReportingPath& path : kReportingPaths)
    {
        for (const Case& c : cases)
        {
            qvtest::TempDir folder;
            for (const char* name : {"kunden.quorv", "kunden.csv"})
                fs::copy_file(fs::path(QUORVEL_SOURCE_DIR) / "examples" / name, folder / name);
            const fs::path target = folder / c.target;
            if (c.targetIsAFolder)
                fs::create_directory(target);
            std::string said;
            {
                std::optional<qvtest::FailingWrites> fullDisk;
                std::optional<qvtest::ScopedFileSizeLimit> sizeLimit;
                if (c.fault == Fault::DiskFull)
                    fullDisk.emplace(1, true);
                if (c.fault == Fault::FileSizeLimit)
                    sizeLimit.emplace(16);
                said = path.write(folder.Path(), target);
            }
            EXPECT_EQ(said, path.sentenceStart(target.string()) + c.reason(folder.Path(), target.string()))
                << path.name << ", " << c.what;
            EXPECT_EQ(fs::is_directory(target), c.targetIsAFolder) << path.name << ", " << c.what;
        }
    }
}
