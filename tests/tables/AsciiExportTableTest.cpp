#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "foundation/CommandLine.h"
#include "model/ModelFixtures.h"
#include "platform/File.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/JobCheckToExport.h"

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

TEST(AsciiExportTableTest, ShapesOfRows)
{
    struct Case
    {
        const char* input;
        int letzteZeile;
        int header;
        const char* expected;
    };
    const Case cases[] = {
        // A first cell that is empty starts the line with the separator; a value with the separator stays.
        {"A;B\n;x\n\"1;2\";y\n", 0, 0, ";x\n1;2;y\n"},
        {"A;B\n1;a\n2;b\n3;c\n", 1, 0, "1;a\n2;b\n"},
        // Columns of different lengths: the shorter gives empty fields.
        {"A;B\n1;a\n2\n3\n", 0, 1, "A;B\n1;a\n2;\n3;\n"},
    };
    for (const Case& c : cases)
    {
        ExportFixture f;
        f.Input(c.input);
        f.Column("A", "In.A");
        f.Column("B", "In.B");
        f.output->SetLetzteZeileDerDateiNichtKonvertieren(c.letzteZeile);
        f.output->SetCreateHeader(c.header);
        f.output->WriteExportFile();
        EXPECT_EQ(f.Written(), c.expected) << c.input;
    }
}

TEST(AsciiExportTableTest, NoColumnsWritesOneLineFeed)
{
    ExportFixture f;
    f.output->WriteExportFile();
    EXPECT_EQ(f.Written(), "\n");
}

TEST(AsciiExportTableTest, CodePagesOfTheOutput)
{
    ExportFixture f;
    f.Input("Name\nM\xFCller\n\xE2\x82\xAC\n");  // read as 1252: "Müller", "â‚¬"
    f.input->SetCodePage(65001);
    f.input->Reload();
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
    fs::permissions(f.dir.Path(), fs::perms::owner_read | fs::perms::owner_exec);
    if (::access(f.dir.Path().c_str(), W_OK) == 0)
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    f.Input("A\n2\n");
    EXPECT_THROW(f.output->WriteExportFile(), CFileException);
    fs::permissions(f.dir.Path(), fs::perms::owner_all);
    EXPECT_EQ(f.Written(), "A\n1\n");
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
    fs::remove(f.dir / "in.csv");
    f.input->GetColumnNames().RemoveAll();
    qvtest::WriteFile(f.dir / "out.csv", "recent");
    job.Run();
    EXPECT_EQ(f.Written(), "recent");
    fs::last_write_time(f.dir / "out.csv", fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30));
    job.Run();
    EXPECT_EQ(f.Written(), "A\n");
}
