#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/ModelFixtures.h"
#include "model/TreeDocument.h"
#include "platform/Menu.h"
#include "support/TestSupport.h"
#include "tables/AsciiTable.h"
#include "tables/SourceValues.h"
#include "tables/TableFileReader.h"
#include "tables/TableReadError.h"

namespace
{
using modeltest::ModelEnvironment;

std::vector<std::string> Row(const CTextCells& cells, int row)
{
    std::vector<std::string> result;
    for (int c = 0; c < cells.GetCellCount(row); ++c)
        result.emplace_back(cells.Cell(c, row));
    return result;
}

std::vector<std::string> Values(const CSourceValues& values)
{
    std::vector<std::string> result;
    values.ForEach([&](std::string_view v) { result.emplace_back(v); });
    return result;
}

// An input table in an open test document, reading a file of a temporary folder.
struct TableFixture
{
    TableFixture()
    {
        table = new CAsciiTable;
        table->SetName("Kunden Liste");
        table->SetFilename(CFilename((dir / "in.csv").string()));
        table->AddToList(&env.document->Root()->m_pLeft, env.document->Root(), FALSE);
    }
    void Write(const std::string& text) { qvtest::WriteFile(dir / "in.csv", text); }
    void SetTime(int secondsFromNow)
    {
        std::filesystem::last_write_time(
            dir / "in.csv", std::filesystem::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow));
    }
    std::vector<std::string> Ask(const CString& reference)
    {
        CSourceValues values(reference);
        table->SendToAll(&values);
        return Values(values);
    }

    ModelEnvironment env;
    qvtest::TempDir dir;
    CAsciiTable* table;
};
}  // namespace

TEST(TableFileReaderTest, SplitsQuotesSeparatorsAndLines)
{
    struct Case
    {
        const char* text;
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {"Name;PLZ\r\nMeier;12345\r\n\r\nSchulz;54321\r\n", {{"Name", "PLZ"}, {"Meier", "12345"}, {"Schulz", "54321"}}},
        {"a;b;\n", {{"a", "b", ""}}},
        // A quoted first field keeps its separators, as later fields do.
        {"\"a;b\";c\n", {{"a;b", "c"}}},
        {"a;\"b;c\"\n", {{"a", "b;c"}}},
        // A quoted field may span lines; carriage returns go everywhere.
        {"\"x\r\ny\";z\r\nnext\r\n", {{"x\ny", "z"}, {"next"}}},
        // A quote inside a field is an ordinary character; inside quotes a doubled quote is one quote.
        {"ab\"c;\"d\"\"e\"\n", {{"ab\"c", "d\"e"}}},
        {"\"\"\n\n", {{""}}},
        {"no line feed at the end", {{"no line feed at the end"}}},
    };
    for (const Case& c : cases)
    {
        const auto cells = SplitTableText(c.text, ';').cells;
        ASSERT_EQ(cells->GetRowCount(), static_cast<int>(c.rows.size())) << c.text;
        for (int r = 0; r < cells->GetRowCount(); ++r)
            EXPECT_EQ(Row(*cells, r), c.rows[r]) << c.text;
    }
}

TEST(TableFileReaderTest, BlankEndsOverlongFieldAndLine)
{
    const auto cells = SplitTableText("abcdef ghi;x y\n\"c d e f\"\n", ';', 3).cells;
    ASSERT_EQ(cells->GetRowCount(), 4);
    EXPECT_EQ(Row(*cells, 0), (std::vector<std::string>{"abcdef"}));
    EXPECT_EQ(Row(*cells, 1), (std::vector<std::string>{"ghi", "x"}));
    EXPECT_EQ(Row(*cells, 2), (std::vector<std::string>{"y"}));
    // Within quotes a blank never ends anything.
    EXPECT_EQ(Row(*cells, 3), (std::vector<std::string>{"c d e f"}));
}

TEST(TableFileReaderTest, LimitCountsCharactersAndSeparators)
{
    struct Case
    {
        const char* text;
        std::vector<std::vector<std::string>> rows;
    };
    // Limit 3: a UTF-8 umlaut is one character, and each separator of the line counts as one.
    const Case cases[] = {
        {"\xC3\xBC\xC3\xBC\xC3\xBC ab\n", {{"üüü ab"}}},
        {"\xC3\xBC\xC3\xBC\xC3\xBC\xC3\xBC ab\n", {{"üüüü"}, {"ab"}}},
        {"a;b;c d\n", {{"a", "b", "c"}, {"d"}}},
        {"\xC3\xBC;b c\n", {{"ü", "b c"}}},
    };
    for (const Case& c : cases)
    {
        const auto cells = SplitTableText(c.text, ';', 3).cells;
        ASSERT_EQ(cells->GetRowCount(), static_cast<int>(c.rows.size())) << c.text;
        for (int r = 0; r < cells->GetRowCount(); ++r)
            EXPECT_EQ(Row(*cells, r), c.rows[r]) << c.text;
    }
    // Read from a single-byte code page, each byte is one character however long its UTF-8 form.
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", "\xFC\xFC\xFC ab\n");
    EXPECT_EQ(Row(*ReadTableFile((dir / "in.csv").string(), 1252, ';', 3).cells, 0),
              (std::vector<std::string>{"üüü ab"}));
}

TEST(TableFileReaderTest, ReadsCodePagesAcrossBlocks)
{
    qvtest::TempDir dir;
    // Windows-1252 umlauts, and more lines than one block holds.
    std::string text;
    for (int i = 0; i < 300000; ++i)
        text += "M\xFCller;\"a;b\";" + std::to_string(i) + "\r\n";
    qvtest::WriteFile(dir / "in.csv", text);
    const TableReadResult result = ReadTableFile((dir / "in.csv").string(), 1252, ';');
    ASSERT_TRUE(result.cells);
    ASSERT_EQ(result.cells->GetRowCount(), 300000);
    EXPECT_EQ(Row(*result.cells, 299999), (std::vector<std::string>{"Müller", "a;b", "299999"}));

    qvtest::WriteFile(dir / "bom.csv", "\xEF\xBB\xBFS\xC3\xBC;x\n");
    EXPECT_EQ(Row(*ReadTableFile((dir / "bom.csv").string(), 65001, ';').cells, 0),
              (std::vector<std::string>{"Sü", "x"}));
    qvtest::WriteFile(dir / "u16.csv", std::string("\xFF\xFE"
                                                   "a\0;\0b\0\n\0",
                                                   10));
    EXPECT_EQ(Row(*ReadTableFile((dir / "u16.csv").string(), 1252, ';').cells, 0),
              (std::vector<std::string>{"a", "b"}));
    EXPECT_FALSE(ReadTableFile((dir / "missing.csv").string(), 1252, ';').cells);
}

// The line of a quote left open is the file's line however the file is read: blocks cut between line feeds, a
// single-byte code page converted as it is split, UTF-8 converted block by block, UTF-16 converted whole.
TEST(TableFileReaderTest, AQuoteLeftOpenGivesNoCellsAndTheLineWhereItOpened)
{
    qvtest::TempDir dir;
    // Each row takes two lines of the file, and more rows than one block holds come before the open quote.
    auto rows = [](const std::string& name)
    {
        std::string text;
        for (int i = 0; i < 300000; ++i)
            text += name + ";\"a\r\nb\";" + std::to_string(i) + "\r\n";
        return text + "\r\nx;\"offen\r\nund so weiter\r\n";
    };
    qvtest::WriteFile(dir / "cp1252.csv", rows("M\xFCller"));
    qvtest::WriteFile(dir / "utf8.csv", rows("M\xC3\xBCller"));
    qvtest::WriteFile(dir / "utf16.csv", std::string("\xFF\xFE"
                                                     "a\0\n\0\"\0b\0",
                                                     10));
    struct Case
    {
        const char* file;
        int codePage;
        long long line;
    };
    const Case cases[] = {{"cp1252.csv", 1252, 600002}, {"utf8.csv", 65001, 600002}, {"utf16.csv", 1252, 2}};
    for (const Case& c : cases)
    {
        const TableReadResult result = ReadTableFile((dir / c.file).string(), c.codePage, ';');
        EXPECT_FALSE(result.cells) << c.file;
        EXPECT_EQ(result.failure.osError, 0) << c.file;
        EXPECT_EQ(result.failure.openQuoteLine, c.line) << c.file;
    }
}

// Spreadsheets and our own output write a double quote inside a quoted value as two.
TEST(TableFileReaderTest, ADoubledQuoteInsideQuotesIsOneQuote)
{
    struct Case
    {
        const char* text;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {"\"a\"\"b\"\n", {"a\"b"}},
        {"\"\"\"\"\n", {"\""}},
        {"\"\"\n", {""}},
        {"\"a\"\"\"\n", {"a\""}},
        {"1;\"5\"\" Rohr; lang\";Bonn\n", {"1", "5\" Rohr; lang", "Bonn"}},
        {"2;\"12\"\" Pizza\";Ulm\n", {"2", "12\" Pizza", "Ulm"}},
        // The rest stays: a quote inside a field is a character, and the field goes on after a closing quote.
        {"\"xy\"z;a\"\"b\"\n", {"xyz", "a\"\"b\""}},
        {"a;\"b\"\"\r\nc\"\"\";d\n", {"a", "b\"\nc\"", "d"}},
    };
    for (const Case& c : cases)
    {
        const auto cells = SplitTableText(c.text, ';').cells;
        ASSERT_TRUE(cells) << c.text;
        ASSERT_EQ(cells->GetRowCount(), 1) << c.text;
        EXPECT_EQ(Row(*cells, 0), c.row) << c.text;
    }

    // A doubled quote cut between two blocks of the file, and the code pages converted around it.
    qvtest::TempDir dir;
    const std::size_t firstQuote = (4u << 20) - 1;  // the last byte of the first block
    std::string text;
    while (text.size() + 20 < firstQuote)
        text += "M\xFCller;Bonn\r\n";
    text += std::string(firstQuote - 4 - text.size() - 1, 'z') + "\n";
    text += "a;\"p\"\"q\"\r\n";
    ASSERT_EQ(text.find("\"\"", firstQuote - 8), firstQuote);
    qvtest::WriteFile(dir / "cut.csv", text);
    qvtest::WriteFile(dir / "utf8.csv", "\"M\xC3\xBCller \"\"x\"\"\";\xC3\xA4\n");
    qvtest::WriteFile(dir / "utf16.csv", std::string("\xFF\xFE\"\0a\0\"\0\"\0b\0\"\0;\0\xE4\0\n\0", 20));
    struct FileCase
    {
        const char* file;
        int codePage;
        std::vector<std::string> lastRow;
    };
    const FileCase files[] = {
        {"cut.csv", 1252, {"a", "p\"q"}},
        {"utf8.csv", 65001, {"Müller \"x\"", "ä"}},
        {"utf16.csv", 1252, {"a\"b", "ä"}},
    };
    for (const FileCase& f : files)
    {
        const TableReadResult result = ReadTableFile((dir / f.file).string(), f.codePage, ';');
        ASSERT_TRUE(result.cells) << f.file;
        EXPECT_EQ(Row(*result.cells, result.cells->GetRowCount() - 1), f.lastRow) << f.file;
    }
}

// A quoted part over lines must end its field. Files that quote nothing can hold a quote at the start of a field
// (a list of alternative names); the part it opens would run over the following lines up to a later quote.
TEST(TableFileReaderTest, QuotesOverLinesThatCloseInsideAFieldGiveNoCellsAndBothLines)
{
    struct Case
    {
        const char* text;
        long long opened;
        long long closed;  // 0: the text reads
        std::vector<std::vector<std::string>> rows;
    };
    const Case cases[] = {
        {"1\tAksu\t\"ksbridzh,aksabrija\t41\n2\tBonn\tBonna\t50\n3\tUlm\t\"Ulma\" am See\t48\n4\tKiel\t\t54\n",
         1,
         3,
         {}},
        {"x\ty\n\"a\r\n\r\nb\"\"\"c\n", 2, 4, {}},
        // Well-formed values over lines in the first, a middle and the last column, as in RFC 4180's examples.
        {"\"An der\nKirche 1\"\tBonn\tx\ny\t\"Am\r\nMarkt\"\tz\nw\tv\t\"Hof\n2\"\n1\t2\t\"3\n4\"",
         0,
         0,
         {{"An der\nKirche 1", "Bonn", "x"}, {"y", "Am\nMarkt", "z"}, {"w", "v", "Hof\n2"}, {"1", "2", "3\n4"}}},
        // Within one line the field goes on after the closing quote.
        {"\"Ulma\" am See\t\"x\"y\n", 0, 0, {{"Ulma am See", "xy"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.text);
        const TableReadResult result = SplitTableText(c.text, '\t');
        EXPECT_EQ(result.failure.strayCloseLine, c.closed);
        if (c.closed != 0)
        {
            EXPECT_FALSE(result.cells);
            EXPECT_EQ(result.failure.openQuoteLine, c.opened);
            continue;
        }
        ASSERT_TRUE(result.cells);
        ASSERT_EQ(result.cells->GetRowCount(), static_cast<int>(c.rows.size()));
        for (int r = 0; r < result.cells->GetRowCount(); ++r)
            EXPECT_EQ(Row(*result.cells, r), c.rows[r]);
    }
    // RFC 4180's example with a comma as the separator.
    const auto cells = SplitTableText("\"aaa\",\"b\r\nbb\",\"ccc\"\r\nzzz,yyy,xxx\r\n", ',').cells;
    ASSERT_TRUE(cells);
    ASSERT_EQ(cells->GetRowCount(), 2);
    EXPECT_EQ(Row(*cells, 0), (std::vector<std::string>{"aaa", "b\nbb", "ccc"}));
}

TEST(AsciiTableTest, NamesAndValuesWithAndWithoutHeader)
{
    TableFixture f;
    f.Write("Name;PLZ\nMeier;12345\n\nSchulz;54321\n");
    f.table->TakeOverColumnNames();
    ASSERT_EQ(f.table->GetColumnNames().GetSize(), 2);
    EXPECT_EQ(f.table->GetColumnNames()[1], "PLZ");
    EXPECT_EQ(f.table->GetCells()->GetRowCount(), 3);
    EXPECT_EQ(f.Ask("Kunden_Liste.PLZ"), (std::vector<std::string>{"12345", "54321"}));
    EXPECT_EQ(f.Ask("Kunden Liste.PLZ"), std::vector<std::string>{});
    EXPECT_EQ(f.Ask("kunden_liste.PLZ"), std::vector<std::string>{});

    f.table->SetHasHeader(FALSE);
    f.table->TakeOverColumnNames();
    EXPECT_EQ(f.table->GetColumnNames()[0], "A");
    EXPECT_EQ(f.table->GetColumnNames()[1], "B");
    EXPECT_EQ(f.Ask("#1"), (std::vector<std::string>{"PLZ", "12345", "54321"}));
    EXPECT_EQ(f.Ask("#01"), std::vector<std::string>{});

    f.table->GetColumnNames().RemoveAll();
    EXPECT_EQ(f.Ask("#0"), std::vector<std::string>{});
}

TEST(AsciiTableTest, TrailingSeparatorWidensAndUnknownSeparatorIsSemicolon)
{
    TableFixture f;
    f.Write("a;b;\n");
    f.table->SetHasHeader(FALSE);
    f.table->SetSeparator(5);
    f.table->TakeOverColumnNames();
    ASSERT_EQ(f.table->GetColumnNames().GetSize(), 3);
    EXPECT_EQ(f.table->GetColumnNames()[2], "C");
}

TEST(AsciiTableTest, RereadsWhenFileChangesAndEmptiesWhenItGoes)
{
    TableFixture f;
    f.Write("Name;PLZ\nMeier;12345\nSchulz;54321\n");
    f.SetTime(-100);
    f.table->TakeOverColumnNames();
    EXPECT_EQ(f.Ask("#1").size(), 2u);

    // Same day, a few seconds later, another size: read again.
    f.Write("Name;PLZ\nNeu;11111\n");
    f.SetTime(-50);
    EXPECT_EQ(f.Ask("#1"), (std::vector<std::string>{"11111"}));

    // A file that is gone empties the table, and a request for its values fails as the conversion does.
    std::filesystem::remove(f.dir / "in.csv");
    EXPECT_THROW(f.Ask("#1"), CTableReadError);
    EXPECT_EQ(f.table->GetCells()->GetRowCount(), 0);
    EXPECT_NE(f.table->GetContentLoadedAt().GetStatus(), COleDateTime::valid);

    f.Write("Name;PLZ\nWieder;22222\n");
    EXPECT_EQ(f.Ask("#1"), (std::vector<std::string>{"22222"}));
}

TEST(AsciiTableTest, AnotherFileOfTheSameSizeAndTimeIsReadToo)
{
    TableFixture f;
    f.Write("Name;PLZ\nMeier;12345\n");
    f.SetTime(-100);
    f.table->TakeOverColumnNames();
    EXPECT_EQ(f.Ask("#1"), (std::vector<std::string>{"12345"}));

    const std::filesystem::path other = f.dir / "other.csv";
    qvtest::WriteFile(other, "Name;PLZ\nHuber;54321\n");
    std::filesystem::last_write_time(other, std::filesystem::last_write_time(f.dir / "in.csv"));
    f.table->SetFilename(CFilename(other.string()));
    EXPECT_EQ(f.Ask("#1"), (std::vector<std::string>{"54321"}));
}

TEST(AsciiTableTest, ValuesHandedOutSurviveAReread)
{
    TableFixture f;
    f.Write("Name\nalt\n");
    f.table->TakeOverColumnNames();
    CSourceValues values("#0");
    f.table->SendToAll(&values);
    f.Write("Name\nneu und l\xC3\xA4nger\n");
    ASSERT_FALSE(f.table->Reload());
    EXPECT_EQ(values.GetAt(0), "alt");
}

TEST(AsciiTableTest, EmptyColumnNamesKeepTheirPositionsInXml)
{
    TableFixture f;
    f.Write("a;;c\n1;2;3\n");
    f.table->TakeOverColumnNames();
    ASSERT_EQ(f.table->GetColumnNames().GetSize(), 3);

    tinyxml2::XMLDocument xml;
    f.table->WriteXml(&xml, "AsciiTable");
    CAsciiTable copy;
    copy.ReadXml(xml.FirstChildElement("AsciiTable"));
    ASSERT_EQ(copy.GetColumnNames().GetSize(), 3);
    EXPECT_EQ(copy.GetColumnNames()[1], "");
    EXPECT_EQ(copy.GetColumnNames()[2], "c");
    EXPECT_EQ(copy.GetName(), "Kunden Liste");
    EXPECT_EQ(copy.GetCodePage(), 1252);
    // Defaults are left out of the file.
    EXPECT_EQ(xml.FirstChildElement("AsciiTable")->Attribute("HasHeader"), nullptr);
}

TEST(AsciiTableTest, PropertiesByName)
{
    CAsciiTable table;
    EXPECT_TRUE(table.SetProperty("HasHeader", "nein"));
    EXPECT_EQ(table.GetProperty("HasHeader"), "0");
    EXPECT_TRUE(table.SetProperty("Separator", "x"));
    EXPECT_EQ(table.GetProperty("Separator"), "0");
    EXPECT_EQ(table.GetProperty("ContentLoadedAt"), "??.??.????");
    EXPECT_FALSE(table.SetProperty("name", "x"));
    EXPECT_FALSE(table.SetProperty("DataNoteId", "3"));
    table.SetName("100% Kunden");
    CString text = "[Name]/[iCodePage]/[Unknown]";
    table.ReplacePlaceholders(text);
    EXPECT_EQ(text, "100% Kunden/1252/[Unknown]");
}

TEST(AsciiTableCommandTest, MenuAndStructureCommands)
{
    TableFixture f;
    CMenu* menu = f.table->LoadContextMenu();
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    std::vector<UINT> ids;
    for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        ids.push_back(popup->GetMenuItemID(i));
    EXPECT_EQ(ids, (std::vector<UINT>{11006, 11007, 11008, 11009, 11010}));

    f.Write("Name;PLZ\nMeier;12345\n");
    f.env.document->SetModifiedFlag(FALSE);
    // Taking over from another table is offered but does nothing.
    f.table->OnContextCommand(CAsciiTable::kCmdTakeOverFromOtherTable);
    EXPECT_EQ(f.table->GetColumnNames().GetSize(), 0);
    EXPECT_FALSE(f.env.document->IsModified());

    f.table->OnContextCommand(CAsciiTable::kCmdTakeOverColumnNames);
    ASSERT_EQ(f.table->GetColumnNames().GetSize(), 2);
    EXPECT_EQ(f.table->GetColumnNames()[1], "PLZ");
    EXPECT_TRUE(f.env.document->IsModified());
    ASSERT_FALSE(f.env.view.hints.empty());
    EXPECT_EQ(f.env.view.hints.back().hint, kHintModify);
    EXPECT_EQ(f.env.view.hints.back().entry, f.table);
}
