#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "foundation/runtime/MessagePump.h"
#include "foundation/system/CommandLine.h"
#include "model/ModelFixtures.h"
#include "model/ModelLog.h"
#include "model/StartExport.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/TreeImageList.h"
#include "platform/File.h"
#include "platform/Menu.h"
#include "platform/SystemErrorText.h"
#include "platform/UserInterface.h"
#include "shell/LogEvent.h"
#include "shell/LogManager.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"
#include "tables/AbstractColumnFormat.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatRegularExpression.h"
#include "tables/ColumnFormatReplace.h"
#include "tables/ColumnFormatText.h"
#include "tables/ColumnTestFormats.h"
#include "tables/JobCheckToExport.h"
#include "tables/TableFileReader.h"
#include "tables/TableReadError.h"

namespace
{
using modeltest::ModelEnvironment;
namespace fs = std::filesystem;

// One input table "In" and one export table in an open test document.
struct ExportFixture
{
    ExportFixture()
    {
        input = new CAsciiTable;
        input->SetName("In");
        input->SetFilename(CFilename((dir / "in.csv").string()));
        input->AddToList(&env.document->Root()->m_pLeft, env.document->Root(), FALSE);
        output = new CAsciiExportTable;
        output->SetFilename(CFilename((dir / "out.csv").string()));
        output->AddToList(&env.document->Root()->m_pRight, env.document->Root(), FALSE);
    }
    void Input(const std::string& text)
    {
        qvtest::WriteFile(dir / "in.csv", text);
        input->TakeOverColumnNames();
    }
    void Column(const CString& name, const CString& source)
    {
        auto* column = new CAsciiColumn;
        column->SetName(name);
        column->SetSource(source);
        output->AddColumn(column);
    }
    std::string Written() { return qvtest::ReadFile(dir / "out.csv"); }

    ModelEnvironment env;
    qvtest::TempDir dir;
    CAsciiTable* input;
    CAsciiExportTable* output;
};

void Age(const fs::path& path, int seconds)
{
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
}

// Reads delimited text by the usual rule: a double quote opens a quoted field only at the start of a field, inside
// quotes two double quotes stand for one, and every line ends with a line feed.
std::vector<std::vector<std::string>> ReadDelimited(const std::string& text, char separator)
{
    std::vector<std::vector<std::string>> rows(1);
    std::string field;
    bool fieldStart = true;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        const char c = text[i];
        if (quoted)
        {
            if (c != '"')
                field += c;
            else if (i + 1 < text.size() && text[i + 1] == '"')
                field += text[i++];
            else
                quoted = false;
            continue;
        }
        if (c == '"' && fieldStart)
        {
            quoted = true;
            fieldStart = false;
            continue;
        }
        fieldStart = c == separator || c == '\n';
        if (!fieldStart)
        {
            field += c;
            continue;
        }
        rows.back().push_back(field);
        field.clear();
        if (c == '\n')
            rows.emplace_back();
    }
    rows.pop_back();
    return rows;
}

void AddReplaceFormat(CAsciiColumn* column, const CString& text, const CString& replaceWith)
{
    auto* format = new CColumnFormatReplace;
    format->SetText(text);
    format->SetReplaceWith(replaceWith);
    CObArray* formats = &column->GetFormats();
    format->AddToList(&formats, column, FALSE);
}
}  // namespace

TEST(AsciiExportTableTest, WritesHeaderAndRowsWithLineFeeds)
{
    ExportFixture f;
    f.Input("Name;PLZ\nMeier;12345\n\nSchulz;54321\n");
    f.Column("Name", "In.Name");
    f.Column("PLZ", "#1");
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "Name;PLZ\nMeier;12345\nSchulz;54321\n");
}

// A Separator setting that names no separator writes at ';', as 0 does.
TEST(AsciiExportTableTest, SeparatorSettingGivesTheCharacterBetweenFields)
{
    const std::pair<int, const char*> cases[] = {
        {0, "A;B\n1;a\n"}, {1, "A,B\n1,a\n"}, {2, "A\tB\n1\ta\n"}, {3, "A;B\n1;a\n"}, {-1, "A;B\n1;a\n"},
    };
    for (const auto& [separator, expected] : cases)
    {
        ExportFixture f;
        f.Input("A;B\n1;a\n");
        f.Column("A", "In.A");
        f.Column("B", "In.B");
        f.output->SetCreateHeader(TRUE);
        f.output->SetSeparator(separator);
        f.output->WriteExportFile();
        EXPECT_EQ(f.Written(), expected) << separator;
    }
}

TEST(AsciiExportTableTest, ShapesOfRows)
{
    struct Case
    {
        const char* input;
        int letzteZeile;
        int header;
        const char* expected;
        const char* expectedFormatted;  // with a format that appends "!" on column B
    };
    const Case cases[] = {
        // A first cell that is empty starts the line with the separator; a value with the separator is quoted.
        {"A;B\n;x\n\"1;2\";y\n", 0, 0, ";x\n\"1;2\";y\n", ";x!\n\"1;2\";y!\n"},
        {"A;B\n1;a\n2;b\n3;c\n", 1, 0, "1;a\n2;b\n", "1;a!\n2;b!\n"},
        // Columns of different lengths: the shorter gives empty fields.
        {"A;B\n1;a\n2\n3\n", 0, 1, "A;B\n1;a\n2;\n3;\n", "A;B\n1;a!\n2;!\n3;!\n"},
        // The same with the columns swapped and the last row left out.
        {"B;A\n1;a\n2\n3\n", 1, 0, "a;1\n;2\n", "a;1!\n;2!\n"},
    };
    for (const Case& c : cases)
    {
        // Formatted cells are converted while the file is written; the result must be the same as for cells
        // kept whole.
        for (const bool formatted : {false, true})
        {
            ExportFixture f;
            f.Input(c.input);
            f.Column("A", "In.A");
            f.Column("B", "In.B");
            if (formatted)
            {
                auto* column = static_cast<CAsciiColumn*>(f.output->GetColumns()->GetAt(1));
                CObArray* formats = &column->GetFormats();
                (new columntest::CSuffixFormat("!"))->AddToList(&formats, column, FALSE);
            }
            f.output->SetLetzteZeileDerDateiNichtKonvertieren(c.letzteZeile);
            f.output->SetCreateHeader(c.header);
            f.output->WriteExportFile();
            EXPECT_EQ(f.Written(), formatted ? c.expectedFormatted : c.expected) << c.input << formatted;
        }
    }
}

// A sound pattern that backtracks without end on one value stops the conversion with a message that says so,
// naming the column and the row, and no file is written.
TEST(AsciiExportTableTest, PatternThatGivesUpOnAValueStopsTheConversion)
{
    ExportFixture f;
    f.Input("Name;Wert\nkurz;aab\nlang;" + std::string(40, 'a') + "b\n");
    f.Column("Name", "In.Name");
    f.Column("Wert", "In.Wert");
    auto* column = static_cast<CAsciiColumn*>(f.output->GetColumns()->GetAt(1));
    auto* format = new CColumnFormatRegularExpression;
    format->SetRegularExpression("(a+)+$");
    format->SetNewExpression("x");
    CObArray* formats = &column->GetFormats();
    format->AddToList(&formats, column, FALSE);
    try
    {
        f.output->WriteExportFile();
        FAIL() << "the conversion must stop";
    }
    catch (const CException& error)
    {
        const std::string message = error.GetErrorText().str();
        EXPECT_NE(message.find("Der regul\xC3\xA4re Ausdruck \"(a+)+$\" der Spalte Wert ist g\xC3\xBCltig"),
                  std::string::npos)
            << message;
        EXPECT_NE(message.find("in Zeile 2 aufgegeben"), std::string::npos) << message;
    }
    EXPECT_FALSE(fs::exists(f.dir / "out.csv"));
}

TEST(AsciiExportTableTest, NoColumnsWritesOneLineFeed)
{
    ExportFixture f;
    f.Input("A\n1\n");
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "\n");
}

TEST(AsciiExportTableTest, CodePagesOfTheOutput)
{
    ExportFixture f;
    f.Input("Name\nM\xFCller\n\xE2\x82\xAC\n");  // read as 1252: "Müller", "â‚¬"
    f.input->SetCodePage(65001);
    ASSERT_FALSE(f.input->Reload());
    f.Column("Name", "#0");
    f.output->SetCodePage(65001);
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "\xEF\xBB\xBFName\nM\xEF\xBF\xBDller\n\xE2\x82\xAC\n");

    f.output->SetCodePage(28591);  // Latin-1 has no euro sign
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "Name\nM#ller\n#\n");
}

TEST(AsciiExportTableTest, FailedWriteKeepsThePreviousFile)
{
    ExportFixture f;
    f.Input("A\n1\n");
    f.Column("A", "#0");
    f.output->WriteExportFile();
    std::string rows = "A\n";
    for (int i = 0; i < 1000; ++i)
        rows += "1234567890\n";
    f.Input(rows);
    {
        // More output than the file size limit allows: the write fails for every user, root included.
        qvtest::ScopedFileSizeLimit limit(4096);
        EXPECT_THROW(f.output->WriteExportFile(), CFileException);
    }
    EXPECT_EQ(f.Written(), "A\n1\n");
    EXPECT_EQ(qvtest::FolderNames(f.dir.Path()), (std::vector<std::string>{"in.csv", "out.csv"}));
}

TEST(AsciiExportTableTest, AnOutputThatIsNoRegularFileIsRefusedAndALinkIsWrittenThrough)
{
    ExportFixture f;
    f.Input("A\n1\n");
    f.Column("A", "#0");
    fs::create_directories(f.dir / "real");
    qvtest::WriteFile(f.dir / "real" / "target.csv", "old\n");
    fs::create_symlink("real/target.csv", f.dir / "link.csv");
    f.output->SetFilename(CFilename((f.dir / "link.csv").string()));
    f.output->WriteExportFile();
    EXPECT_TRUE(fs::is_symlink(f.dir / "link.csv"));
    EXPECT_EQ(qvtest::ReadFile(f.dir / "real" / "target.csv"), "A\n1\n");

    ASSERT_EQ(::mkfifo((f.dir / "fifo").c_str(), 0600), 0);
    fs::create_directories(f.dir / "folder.csv");
    for (const char* name : {"fifo", "folder.csv"})
    {
        const std::string path = (f.dir / name).string();
        f.output->SetFilename(CFilename(path));
        try
        {
            f.output->WriteExportFile();
            ADD_FAILURE() << "written to " << path;
        }
        catch (const CFileException& error)
        {
            EXPECT_NE(error.GetErrorText().str().find(path + " ist keine gewöhnliche Datei"), std::string::npos)
                << error.GetErrorText().str();
        }
    }
    EXPECT_TRUE(fs::is_fifo(f.dir / "fifo"));
    EXPECT_TRUE(fs::is_directory(f.dir / "folder.csv"));
    EXPECT_EQ(qvtest::FolderNames(f.dir.Path()),
              (std::vector<std::string>{"fifo", "folder.csv", "in.csv", "link.csv", "real"}));
}

TEST(AsciiExportTableTest, AnInputThatIsThereButCannotBeReadFailsTheExportAndKeepsTheOutput)
{
    struct Case
    {
        std::string input;  // relative to the fixture's folder
        int error;
        std::string reason;  // after the file's name; empty: the system's text for the error
    };
    const Case cases[] = {
        {"folder", EISDIR, " ist keine gewöhnliche Datei, sondern ein Ordner"},
        {"plain.csv/in.csv", ENOTDIR, ""},
    };
    for (const Case& c : cases)
    {
        ExportFixture f;
        f.Input("A\n1\n");
        f.Column("A", "#0");
        f.output->WriteExportFile();
        fs::create_directories(f.dir / "folder");
        qvtest::WriteFile(f.dir / "plain.csv", "A\n2\n");
        const std::string input = (f.dir / c.input).string();
        f.input->SetFilename(CFilename(input));
        const std::string sentence = "Die Quelldatei " + input + " konnte nicht gelesen werden: " +
                                     (c.reason.empty() ? SystemErrorText(c.error) : input + c.reason) + ".";
        try
        {
            f.output->WriteExportFile();
            ADD_FAILURE() << "converted " << input;
        }
        catch (const CTableReadError& error)
        {
            EXPECT_EQ(error.GetErrorText().str(), sentence);
        }
        EXPECT_EQ(f.Written(), "A\n1\n");
        // The window's conversion reports it in the log, as every failed export.
        CLogEvent* last = theLog.GetAt(theLog.GetCount() - 1);
        ASSERT_NE(last, nullptr);
        EXPECT_NE(last->GetDescription().str().find(sentence), std::string::npos) << last->GetDescription().str();
        // The previews show the table empty instead.
        EXPECT_EQ(f.input->Reload().osError, c.error);
        EXPECT_EQ(f.input->GetCells()->GetRowCount(), 0);
    }
}

// The window's log line of a failed export ("Datei X nicht erstellt: ...") takes only the reason of a failed write;
// an input that could not be read is said whole, even when its error number is one a write can give too.
TEST(AsciiExportTableTest, AReadFailureIsSaidWholeAfterASentenceAboutWriting)
{
    const CTableReadError error("in.csv", TableReadFailure{.osError = EFBIG});
    EXPECT_EQ(WriteFailureText(error), error.GetErrorText());
    EXPECT_EQ(error.GetErrorText().str().rfind("Die Quelldatei in.csv konnte nicht gelesen werden: ", 0), 0u);
}

// A value or a column name that holds the separator, a carriage return or a line feed, or that begins with a double
// quote, is written between double quotes with its own double quotes doubled, so that every reader of the file finds
// the row's fields; every other value is written exactly as it is, double quotes inside it too.
TEST(AsciiExportTableTest, ValuesThatWouldSplitTheRowAreQuotedAndReadBackWhole)
{
    struct Case
    {
        std::string value;  // "{S}" stands for the separator of the output
        std::string semicolon;
        std::string comma;
        std::string tab;
    };
    const Case cases[] = {
        {"1.234{S}50", "\"1.234;50\"", "\"1.234,50\"", "\"1.234\t50\""},
        {"1.234,50", "1.234,50", "\"1.234,50\"", "1.234,50"},
        {"Meier; Sohn", "\"Meier; Sohn\"", "Meier; Sohn", "Meier; Sohn"},
        {"Zeile\rEnde", "\"Zeile\rEnde\"", "\"Zeile\rEnde\"", "\"Zeile\rEnde\""},
        {"Zeile\nEnde", "\"Zeile\nEnde\"", "\"Zeile\nEnde\"", "\"Zeile\nEnde\""},
        {"5\" Rohr", "5\" Rohr", "5\" Rohr", "5\" Rohr"},
        {"\"Meier\" GmbH", "\"\"\"Meier\"\" GmbH\"", "\"\"\"Meier\"\" GmbH\"", "\"\"\"Meier\"\" GmbH\""},
        {"5\"{S}6\"", "\"5\"\";6\"\"\"", "\"5\"\",6\"\"\"", "\"5\"\"\t6\"\"\""},
        {"einfach", "einfach", "einfach", "einfach"},
        {"", "", "", ""},
    };
    const std::pair<int, char> separators[] = {{0, ';'}, {1, ','}, {2, '\t'}};
    for (const auto& [index, separator] : separators)
    {
        SCOPED_TRACE(index);
        auto withSeparator = [separator](std::string text)
        {
            for (std::size_t at = text.find("{S}"); at != std::string::npos; at = text.find("{S}"))
                text.replace(at, 3, 1, separator);
            return text;
        };
        // The input holds the quotes and the carriage returns as markers, which the column's formats turn back.
        std::string input = "V;Nr\n";
        for (std::size_t i = 0; i < std::size(cases); ++i)
        {
            std::string field = withSeparator(cases[i].value);
            for (const auto& [from, to] : {std::pair<std::string, std::string>{"\"", "<Q>"}, {"\r", "<CR>"}})
                for (std::size_t at = field.find(from); at != std::string::npos; at = field.find(from, at))
                    field.replace(at, from.size(), to);
            if (field.find_first_of(";\n") != std::string::npos)
                field = "\"" + field + "\"";
            input += field + ";" + std::to_string(i) + "\n";
        }
        ExportFixture f;
        f.Input(input);
        f.Column(CString(withSeparator("Wert{S}Text")), "In.V");
        f.Column("\"Nr\"", "In.Nr");
        auto* column = static_cast<CAsciiColumn*>(f.output->GetColumns()->GetAt(0));
        AddReplaceFormat(column, "<Q>", "\"");
        AddReplaceFormat(column, "<CR>", "\r");
        f.output->SetSeparator(index);
        f.output->WriteExportFile();

        const std::string sep(1, separator);
        std::string expected = "\"Wert" + sep + "Text\"" + sep + "\"\"\"Nr\"\"\"\n";
        std::vector<std::vector<std::string>> rows = {{withSeparator("Wert{S}Text"), "\"Nr\""}};
        for (std::size_t i = 0; i < std::size(cases); ++i)
        {
            const Case& c = cases[i];
            expected += (index == 0 ? c.semicolon : index == 1 ? c.comma : c.tab) + sep + std::to_string(i) + "\n";
            rows.push_back({withSeparator(c.value), std::to_string(i)});
        }
        const std::string written = f.Written();
        EXPECT_EQ(written, expected);
        EXPECT_EQ(ReadDelimited(written, separator), rows);
    }
}

// A row whose only value is empty would be an empty line, which every reader skips: it is written as "".
TEST(AsciiExportTableTest, AOneColumnRowWithAnEmptyValueIsWrittenAsAQuotedEmptyValue)
{
    ExportFixture f;
    f.Input("V;Nr\na;1\n;2\nc;3\n");
    f.Column("", "In.V");
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "\"\"\na\n\"\"\nc\n");
    const TableReadResult read = ReadTableFile(CString((f.dir / "out.csv").string()), 1252, ';');
    ASSERT_TRUE(read.cells);
    ASSERT_EQ(read.cells->GetRowCount(), 4);
    EXPECT_EQ(read.cells->Cell(0, 2), "");
    EXPECT_EQ(read.cells->Cell(0, 3), "c");
}

// A quoted field that the input never closes would take the rest of the file as one value: the read fails instead,
// naming the file and the line where that field began, the table holds no cells and the previous output stays.
TEST(AsciiExportTableTest, AQuoteLeftOpenInTheInputFailsTheExportWithItsLine)
{
    struct Case
    {
        std::string input;
        int line;  // 0: the input reads
    };
    const Case cases[] = {
        {"A;B\n1;\"x\n2;y\n", 2},
        {"\"A;B\n1;2\n", 1},
        // Line feeds in earlier quoted fields and empty lines count as lines of the file; carriage returns do not,
        // unless the file's lines end in them.
        {"A;B\r\n\"x\r\ny\";1\r\n\r\n2;\"offen", 5},
        // A line end outside quotes is a lone carriage return, the line feeds stand inside the open quote: a file of
        // carriage returns, whose second line opens the quote.
        {"A;\r\"B\n1;2\n", 2},
        {"A;\r\"B\r1;2\r", 2},
        {"A;\"B\r1;2\n", 1},
        // An empty quoted part leaves the field empty, so the next quote opens another one.
        {"A;B\n\"\"\"z;1\n", 2},
        // Closed quotes and quotes inside a field read as always.
        {"A;B\n\"x\ny\";\"\"\na\"b;\"c\"\"d\"\n", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.input);
        ExportFixture f;
        f.Input(c.input);
        f.Column("A", "#0");
        qvtest::WriteFile(f.dir / "out.csv", "alt\n");
        if (c.line == 0)
        {
            EXPECT_NO_THROW(f.output->WriteExportFile());
            EXPECT_GT(f.input->GetCells()->GetRowCount(), 0);
            continue;
        }
        const std::string quoteOpened =
            "Anf\xC3\xBChrungszeichen ge\xC3\xB6"
            "ffnete";
        const std::string sentence = "Die Quelldatei " + (f.dir / "in.csv").string() +
                                     " konnte nicht gelesen werden: Das in Zeile " + std::to_string(c.line) +
                                     " mit einem " + quoteOpened + " Feld wird bis zum Dateiende nicht geschlossen.";
        try
        {
            f.output->WriteExportFile();
            ADD_FAILURE() << "converted";
        }
        catch (const CTableReadError& error)
        {
            EXPECT_EQ(error.GetErrorText().str(), sentence);
        }
        EXPECT_EQ(f.Written(), "alt\n");
        EXPECT_EQ(f.input->GetCells()->GetRowCount(), 0);
        EXPECT_EQ(f.input->GetColumnNames().GetSize(), 0);
    }
}

TEST(AsciiExportTableTest, AnOutputOverAFileOfItsOwnConversionIsRefusedAndOnlyLogged)
{
    CScriptedUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    {
        ExportFixture f;
        f.Input("A\n1\n");
        f.Column("A", "#0");
        const std::string project = (f.dir / "p.quorv").string();
        qvtest::WriteFile(project, "<Root/>\n");
        f.env.document->SetPathName(CString(project));
        fs::create_symlink("in.csv", f.dir / "link.csv");
        fs::create_directories(f.dir / "sub");
        const std::string input = "die Datei der Eingabetabelle In";
        struct Case
        {
            std::string output;
            std::string what;  // what the output file is
        };
        const Case cases[] = {
            {(f.dir / "in.csv").string(), input},
            {(f.dir / "sub" / ".." / "in.csv").string(), input},
            {(f.dir / "link.csv").string(), input},
            {project, "die Projektdatei"},
        };
        const std::vector<std::string> names = qvtest::FolderNames(f.dir.Path());
        // The ribbon's conversion command, then the check job (the project file is older than the input).
        for (const Case& c : cases)
        {
            f.output->SetFilename(CFilename(c.output));
            const int logged = theLog.GetCount();
            CStartExport start;
            f.env.document->Root()->AcceptSpider(&start);
            ASSERT_EQ(theLog.GetCount(), logged + 1) << c.output;
            const CLogEvent* last = theLog.GetAt(theLog.GetCount() - 1);
            EXPECT_EQ(last->GetType(), "Fehler");
            EXPECT_EQ(last->GetDescription().str(), " Datei " + c.output + " nicht erstellt: " + c.output + " ist " +
                                                        c.what + " und wird nicht durch die Ausgabe ersetzt.");
            EXPECT_EQ(qvtest::ReadFile(f.dir / "in.csv"), "A\n1\n") << c.output;
            EXPECT_EQ(qvtest::ReadFile(project), "<Root/>\n") << c.output;
        }
        Age(project, 100);
        CJobCheckToExport job([] { return TRUE; });
        const int logged = theLog.GetCount();
        job.Run();
        ASSERT_EQ(theLog.GetCount(), logged + 1);
        EXPECT_EQ(theLog.GetAt(theLog.GetCount() - 1)->GetType(), "Fehler");
        EXPECT_EQ(qvtest::ReadFile(project), "<Root/>\n");
        EXPECT_EQ(qvtest::FolderNames(f.dir.Path()), names);
        EXPECT_TRUE(ui.Requests().empty());
    }
    SetUserInterface(previous);
}

TEST(AsciiExportTableTest, AnExportTableWithoutAFileNameSaysSo)
{
    ExportFixture f;
    f.Input("A\n1\n");
    f.Column("A", "#0");
    f.output->SetFilename(CFilename(""));
    try
    {
        f.output->WriteExportFile();
        ADD_FAILURE() << "written without a name";
    }
    catch (const CFileException& error)
    {
        EXPECT_EQ(error.GetErrorText().str(), "Es ist kein Dateiname angegeben.");
    }
    const CLogEvent* last = theLog.GetAt(theLog.GetCount() - 1);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetType(), "Fehler");
    EXPECT_EQ(last->GetDescription().str(), " Datei nicht erstellt: Es ist kein Dateiname angegeben.");
    EXPECT_EQ(qvtest::FolderNames(f.dir.Path()), (std::vector<std::string>{"in.csv"}));
}

TEST(AsciiExportTableTest, MissingFolderThrowsAndWritesNothing)
{
    ExportFixture f;
    f.output->SetFilename(CFilename((f.dir / "missing" / "out.csv").string()));
    EXPECT_THROW(f.output->WriteExportFile(), CFileException);
    EXPECT_TRUE(fs::is_empty(f.dir.Path()));
}

TEST(AsciiExportTableTest, OutputNameWithSwitchP)
{
    struct Case
    {
        const char* line;
        const char* filename;
        const char* expected;
    };
    const Case cases[] = {
        {"p.quorv -p C:\\Out -s D:\\In\\daten.TXT", "X:\\alt\\export.CSV", "C:\\Out\\daten.csv"},
        {"p.quorv -p C:\\Out -s D:\\In\\daten.TXT", "X:\\alt\\export", "C:\\Out\\daten.txt"},
        {"p.quorv -p C:\\Out", "X:\\alt\\export.CSV", "X:\\alt\\export.CSV"},
        {"p.quorv -s /in/daten.txt -p /out", "/alt/export.csv", "/out/daten.csv"},
        {"p.quorv -s /in/daten.txt", "/alt/export.csv", "/alt/export.csv"},
    };
    const CString previous = GetCommandLine();
    for (const Case& c : cases)
    {
        SetCommandLine(c.line);
        CAsciiExportTable table;
        table.SetFilename(CFilename(c.filename));
        EXPECT_EQ(table.GetOutputFilename(), c.expected) << c.line;
    }
    SetCommandLine(previous);
}

TEST(AsciiExportTableTest, CheckJobWritesMissingOrOlderOutputOnly)
{
    ExportFixture f;
    f.Input("A\n1\n");
    f.Column("A", "#0");
    BOOL on = FALSE;
    CJobCheckToExport job([&on] { return on; });

    job.Run();
    EXPECT_FALSE(fs::exists(f.dir / "out.csv"));
    EXPECT_TRUE(job.GetRepeat());

    on = TRUE;
    job.Run();
    ASSERT_TRUE(fs::exists(f.dir / "out.csv"));

    // Newer than the input: left alone.
    qvtest::WriteFile(f.dir / "out.csv", "kept");
    Age(f.dir / "in.csv", 100);
    job.Run();
    EXPECT_EQ(f.Written(), "kept");

    // Older than the input: rewritten.
    Age(f.dir / "out.csv", 200);
    job.Run();
    EXPECT_EQ(f.Written(), "A\n1\n");

    // Without input files, only outputs from before 2000 count as old.
    f.input->SetFilename(CFilename());
    f.input->GetColumnNames().RemoveAll();
    qvtest::WriteFile(f.dir / "out.csv", "recent");
    job.Run();
    EXPECT_EQ(f.Written(), "recent");
    fs::last_write_time(f.dir / "out.csv", fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30));
    job.Run();
    EXPECT_EQ(f.Written(), "A\n");
}

// An input table whose file is named but not there fails every export table of the project, whether its columns take
// values from it by name, by position or not at all: the output stays as it was and the log says why. A table without
// a file name yet is an empty table.
TEST(AsciiExportTableTest, AnInputTableWhoseFileIsMissingFailsTheExportAndKeepsItsFile)
{
    struct Case
    {
        const char* what;
        const char* source;    // of the export table's one column
        bool missingHasAName;  // the table "Fehlt" names a file, which is not there
        const char* written;  // the output of the conversion once the file "A\n7\n" is there, or at once without a name
    };
    const Case cases[] = {
        {"by name", "Fehlt.A", true, "A\n7\n"},
        {"by position, which both tables answer", "#0", true, "A\n1\n7\n"},
        {"only the table that is there", "In.A", true, "A\n1\n"},
        {"a table without a file name", "Fehlt.A", false, "A\n"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        ExportFixture f;
        f.Input("A\n1\n");
        auto* missing = new CAsciiTable;
        missing->SetName("Fehlt");
        const std::string missingFile = (f.dir / "fehlt.csv").string();
        missing->SetFilename(CFilename(c.missingHasAName ? missingFile : std::string()));
        missing->GetColumnNames().Add("A");
        missing->AddToList(&f.env.document->Root()->m_pLeft, f.env.document->Root(), FALSE);
        f.Column("A", c.source);
        qvtest::WriteFile(f.dir / "out.csv", "alt\n");
        const int logged = theLog.GetCount();

        // The project's conversion, as the ribbon starts it.
        CStartExport start;
        f.env.document->Root()->AcceptSpider(&start);
        ASSERT_EQ(theLog.GetCount(), logged + 1);
        const CLogEvent* last = theLog.GetAt(theLog.GetCount() - 1);
        if (c.missingHasAName)
        {
            EXPECT_EQ(f.Written(), "alt\n");
            EXPECT_EQ(last->GetType(), "Fehler");
            EXPECT_EQ(last->GetDescription().str(), " Datei " + (f.dir / "out.csv").string() +
                                                        " nicht erstellt: Die Quelldatei " + missingFile +
                                                        " wurde nicht gefunden.");
            // With the file in its place the same conversion takes its values.
            qvtest::WriteFile(missingFile, "A\n7\n");
            f.env.document->Root()->AcceptSpider(&start);
            EXPECT_EQ(theLog.GetAt(theLog.GetCount() - 1)->GetType(), "Export");
            EXPECT_EQ(f.Written(), c.written);
            continue;
        }
        EXPECT_EQ(f.Written(), c.written);
        EXPECT_EQ(last->GetType(), "Export");
    }
}

// What other code logs while the check runs, such as a window whose events are processed while a large input file is
// read, reaches the log whole, also when it says the same in the next run; the check's own failures are logged once.
TEST(AsciiExportTableTest, CheckJobLeavesWhatOtherCodeLogsMeanwhileInTheLog)
{
    ExportFixture f;
    f.Input("A\n1\n");
    f.Column("A", "In.A");
    // A second export table that cannot write: its failure lasts.
    auto* blocked = new CAsciiExportTable;
    blocked->SetFilename(CFilename((f.dir / "fehlt" / "out.csv").string()));
    blocked->AddToList(&f.env.document->Root()->m_pRight, f.env.document->Root(), FALSE);
    const CString otherFailure = "Die Einstellungen konnten nicht gespeichert werden.";
    SetLongWorkHook(
        [&](const std::function<void()>& work)
        {
            LogModelEventWithoutFile(kFailureLogType, otherFailure);
            work();
        });
    CJobCheckToExport job([] { return TRUE; });
    const int logged = theLog.GetCount();
    for (int run = 0; run < 3; ++run)
    {
        // A changed input, newer than the output: every run reads it again.
        qvtest::WriteFile(f.dir / "in.csv", "A\n" + std::string(static_cast<std::size_t>(run + 1), '1') + "\n");
        fs::last_write_time(f.dir / "in.csv", fs::file_time_type::clock::now() + std::chrono::hours(run + 1));
        job.Run();
    }
    SetLongWorkHook(nullptr);
    int others = 0;
    int blockedFailures = 0;
    for (int i = logged; i < theLog.GetCount(); ++i)
    {
        const CLogEvent* event = theLog.GetAt(i);
        others += event->GetDescription() == otherFailure ? 1 : 0;
        blockedFailures += event->GetType() == "Fehler" && event->GetDescription().Find("fehlt") >= 0 ? 1 : 0;
    }
    EXPECT_EQ(others, 3);
    EXPECT_EQ(blockedFailures, 1);
    EXPECT_EQ(f.Written(), "A\n111\n");
}

// --- tree, context menu and column definitions ----------------------------------------------------------

namespace
{
std::vector<UINT> MenuIds(CMenu* menu)
{
    std::vector<UINT> ids;
    CMenu* popup = menu && menu->GetMenuItemCount() == 1 ? menu->GetSubMenu(0) : nullptr;
    for (int i = 0; popup && i < popup->GetMenuItemCount(); ++i)
        ids.push_back(popup->GetMenuItemID(i));
    return ids;
}

std::vector<std::pair<std::string, std::string>> NamesAndSources(CAsciiExportTable* table)
{
    std::vector<std::pair<std::string, std::string>> result;
    for (int i = 0; i < table->GetColumns()->GetSize(); ++i)
    {
        auto* column = dynamic_cast<CAsciiColumn*>(table->GetColumns()->GetAt(i));
        result.emplace_back(column ? column->GetName().str() : "?", column ? column->GetSource().str() : "?");
    }
    return result;
}

int CountHints(const modeltest::CRecordingView& view, LPARAM hint, CTreeEntry* entry)
{
    int count = 0;
    for (const modeltest::HintRecord& record : view.hints)
        count += record.hint == hint && record.entry == entry ? 1 : 0;
    return count;
}
}  // namespace

TEST(AsciiExportTableCommandTest, MenuHoldsTheFiveCommandsAndOnlyNewColumnIsUpdated)
{
    CAsciiExportTable table;
    EXPECT_EQ(MenuIds(table.LoadContextMenu()), (std::vector<UINT>{11038, 11039, 11040, 11041, 11042}));
    CString text;
    table.LoadContextMenu()->GetMenuString(CAsciiExportTable::kCmdTakeOverColumns, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "Spaltendefintion übernehmen");
    for (UINT id : {11038u, 11039u, 11040u, 11042u})
        EXPECT_FALSE(table.OnUpdateContextCommand(id, nullptr)) << id;
    EXPECT_TRUE(table.OnUpdateContextCommand(CAsciiExportTable::kCmdNewColumn, nullptr));
}

TEST(AsciiExportTableCommandTest, TakeOverNeedsExactlyOneInputTable)
{
    ExportFixture f;
    f.input->SetName("Kunden Liste");
    f.Input("Name;PLZ\nMeier;12345\n");
    f.Column("alt", "#0");
    f.env.document->SetModifiedFlag(FALSE);

    f.output->OnContextCommand(CAsciiExportTable::kCmdTakeOverColumns);
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(NamesAndSources(f.output),
              (Pairs{{"alt", "#0"}, {"Name", "Kunden_Liste.Name"}, {"PLZ", "Kunden_Liste.PLZ"}}));
    EXPECT_TRUE(f.env.document->IsModified());
    auto* added = f.output->GetColumns()->GetAt(2);
    EXPECT_EQ(static_cast<CTreeEntry*>(added)->GetParent(), f.output);
    EXPECT_EQ(CountHints(f.env.view, kHintModify, static_cast<CTreeEntry*>(added)), 1);
    EXPECT_EQ(CountHints(f.env.view, kHintMark, static_cast<CTreeEntry*>(added)), 0);

    // The columns are written with the taken-over sources.
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "alt;Name;PLZ\nMeier;Meier;12345\n");

    // A second input table makes the choice ambiguous: nothing happens.
    auto* second = new CAsciiTable;
    second->SetName("Zwei");
    second->GetColumnNames().Add("X");
    second->AddToList(&f.env.document->Root()->m_pLeft, f.env.document->Root(), FALSE);
    f.output->OnContextCommand(CAsciiExportTable::kCmdTakeOverColumns);
    EXPECT_EQ(f.output->GetColumns()->GetSize(), 3);
}

TEST(AsciiExportTableCommandTest, NewColumnsNeedTheEditsCommitted)
{
    ExportFixture f;
    f.Column("alt", "#0");
    f.output->OnContextCommand(CAsciiExportTable::kCmdNewColumn);
    ASSERT_EQ(f.output->GetColumns()->GetSize(), 2);
    auto* added = static_cast<CTreeEntry*>(f.output->GetColumns()->GetAt(1));
    EXPECT_EQ(added->GetTypeName(), "AsciiColumn");
    EXPECT_EQ(added->GetOwnerList(), f.output->GetColumns());
    EXPECT_EQ(CountHints(f.env.view, kHintMark, added), 1);

    // A view that refuses to give up its pending edits stops every creation.
    f.env.view.refuseCommit = TRUE;
    EXPECT_EQ(f.output->NewColumnDefinition(), nullptr);
    f.input->GetColumnNames().Add("X");
    f.output->TakeOverColumnDefinitions(f.input);
    EXPECT_EQ(f.output->GetColumns()->GetSize(), 2);
}

TEST(AsciiExportTableCommandTest, AdoptsCopiesOfColumnsOnly)
{
    ExportFixture f;
    f.Column("alt", "#0");
    CAsciiColumn original;
    original.SetName("Kopie");
    original.SetSource("In.PLZ");
    CObArray* formats = &original.GetFormats();
    CTreeEntry* format = CreateTreeEntry("ColumnFormatText");
    ASSERT_NE(format, nullptr);
    format->AddToList(&formats, &original, FALSE);

    ASSERT_TRUE(f.output->CanAdopt(&original));
    CTreeEntry* adopted = f.output->AdoptChild(&original);
    ASSERT_NE(adopted, nullptr);
    EXPECT_NE(adopted, &original);
    ASSERT_EQ(f.output->GetColumns()->GetSize(), 2);
    EXPECT_EQ(f.output->GetColumns()->GetAt(1), adopted);
    EXPECT_EQ(adopted->GetParent(), f.output);
    auto* copy = dynamic_cast<CAsciiColumn*>(adopted);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSource(), "In.PLZ");
    EXPECT_EQ(copy->GetFormats().GetSize(), 1);
    EXPECT_NE(static_cast<CTreeEntry*>(copy->GetFormats()[0]), format);
    EXPECT_EQ(original.GetFormats().GetSize(), 1);

    CAsciiTable table;
    EXPECT_FALSE(f.output->CanAdopt(&table));
    EXPECT_EQ(f.output->AdoptChild(&table), nullptr);
    EXPECT_EQ(f.output->GetColumns()->GetSize(), 2);
}

TEST(AsciiExportTableCommandTest, DeleteAsksFirst)
{
    CScriptedUserInterface ui;
    IUserInterface* previous = SetUserInterface(&ui);
    {
        ExportFixture f;
        ui.PushAnswer(IDNO);
        f.output->OnContextCommand(CAsciiExportTable::kCmdDelete);
        ASSERT_EQ(f.env.document->Root()->m_pRight->GetSize(), 1);
        ASSERT_FALSE(ui.Requests().empty());
        EXPECT_EQ(ui.Requests().back().text, "Eintrag wirklich löschen?");
        ui.PushAnswer(IDYES);
        f.output->OnContextCommand(CAsciiExportTable::kCmdDelete);
        EXPECT_EQ(f.env.document->Root()->m_pRight->GetSize(), 0);
    }
    SetUserInterface(previous);
}

TEST(AsciiExportTableCommandTest, TreeShowsColumnsOnDemandAndTablesAsLeaves)
{
    ExportFixture f;
    f.output->SetFilename(CFilename("/ziel/export.csv"));
    // Leaves that show themselves stand in for the columns: the table decides only where they go.
    f.output->AddColumn(new modeltest::CTestLeaf("Name"));
    f.output->AddColumn(new modeltest::CTestLeaf("PLZ"));
    using Texts = std::vector<std::string>;

    modeltest::CFakeTreeControl collapsed;
    f.output->InsertIntoTree(&collapsed, nullptr, 0);
    EXPECT_EQ(collapsed.ChildTexts(nullptr), Texts{"export"});
    EXPECT_EQ(collapsed.ChildTexts(collapsed.GetRootItem()), Texts{""});
    EXPECT_EQ(collapsed.GetItemData(collapsed.GetRootItem()), f.output);

    modeltest::CFakeTreeControl expanded;
    f.output->InsertIntoTree(&expanded, nullptr, 1);
    EXPECT_EQ(expanded.ChildTexts(expanded.GetRootItem()), (Texts{"Name", "PLZ"}));

    modeltest::CFakeTreeControl leaf;
    f.input->InsertIntoTree(&leaf, nullptr, 1);
    EXPECT_EQ(leaf.ChildTexts(nullptr), Texts{"In"});
    EXPECT_EQ(leaf.GetChildItem(leaf.GetRootItem()), nullptr);

    EXPECT_EQ(f.output->GetImageIndex(), GetTreeImageIndex("AsciiExportTable"));
    EXPECT_EQ(f.input->GetImageIndex(), GetTreeImageIndex("AsciiTable"));
}

TEST(AsciiExportTableCommandTest, ColumnsAndTheirFormatsShowThemselvesInTheTree)
{
    ExportFixture f;
    auto* column = new CAsciiColumn;
    column->SetName("Name");
    auto* format = new CColumnFormatText;
    CObArray* formats = &column->GetFormats();
    format->AddToList(&formats, column, FALSE);
    f.output->AddColumn(column);
    using Texts = std::vector<std::string>;

    modeltest::CFakeTreeControl collapsed;
    column->InsertIntoTree(&collapsed, nullptr, 0);
    EXPECT_EQ(collapsed.ChildTexts(nullptr), Texts{"Name"});
    // The format waits behind a placeholder until the column is opened.
    EXPECT_EQ(collapsed.ChildTexts(collapsed.GetRootItem()), Texts{""});

    modeltest::CFakeTreeControl expanded;
    f.output->InsertIntoTree(&expanded, nullptr, 1);
    HTREEITEM columnItem = expanded.GetChildItem(expanded.GetRootItem());
    ASSERT_NE(columnItem, nullptr);
    EXPECT_EQ(expanded.GetItemData(columnItem), column);
    EXPECT_EQ(expanded.ChildTexts(columnItem), Texts{std::string(format->GetTreeLabel().c_str())});
    EXPECT_EQ(expanded.GetItemData(expanded.GetChildItem(columnItem)), format);
}
