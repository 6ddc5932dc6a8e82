// The input table's file reader on what a file's first bytes decide: how its lines end (a carriage return alone in old
// Mac files) and its encoding (a byte-order mark); and on a folder where the file should be.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "foundation/text/LineEnds.h"
#include "platform/CodePageConv.h"
#include "support/TestSupport.h"
#include "tables/TableFileReader.h"
#include "tables/TableReadError.h"

namespace
{
using Rows = std::vector<std::vector<std::string>>;

Rows AllRows(const CTextCells& cells)
{
    Rows rows;
    for (int r = 0; r < cells.GetRowCount(); ++r)
    {
        rows.emplace_back();
        for (int c = 0; c < cells.GetCellCount(r); ++c)
            rows.back().emplace_back(cells.Cell(c, r));
    }
    return rows;
}

// How a file is written and read: the code page of its bytes, a byte-order mark before them, the table's code page.
struct Encoding
{
    const char* name;
    int filePage;
    const char* mark;
    int tablePage;
};

// Single-byte pages converted as they are split (Windows-1252, 850), pages converted in pieces cut at line ends
// (UTF-8), pages converted whole (UTF-16 by its mark, EBCDIC), and a UTF-8 mark under Windows-1252.
const Encoding kEncodings[] = {
    {"Windows-1252", 1252, "", 1252},
    {"UTF-8", 65001, "", 65001},
    {"850", 850, "", 850},
    {"UTF-16 mit Marke", 1200, "\xFF\xFE", 1252},
    {"EBCDIC", 1047, "", 1047},
    {"UTF-8 mit Marke unter 1252", 65001, "\xEF\xBB\xBF", 1252},
};

std::string Encode(const Encoding& encoding, const std::string& utf8)
{
    return encoding.mark + EncodeToCodePage(encoding.filePage, utf8);
}

TableReadResult ReadIn(const qvtest::TempDir& dir, const Encoding& encoding, const std::string& utf8)
{
    qvtest::WriteFile(dir / "in.csv", Encode(encoding, utf8));
    return ReadTableFile((dir / "in.csv").string(), encoding.tablePage, ';');
}
}  // namespace

// Old Mac files end their lines in a carriage return alone: each one ends a row, as a line feed does elsewhere, and
// inside quotes it is the value's line break; the lines of a failure are counted by them.
TEST(TableFileReaderLineEnds, CarriageReturnsEndTheLinesOfAFileWhoseLineEndsAreMostlyThose)
{
    struct Case
    {
        std::string text;
        Rows rows;
        long long opened = 0;  // else the file fails with a quote opened on this line
        long long closed = 0;  // and closed without ending its field on this one
    };
    const Case cases[] = {
        {"1;\"\xC3\xA4\rb\";\"5\"\" x\"\r2;c;d\r", {{"1", "\xC3\xA4\nb", "5\" x"}, {"2", "c", "d"}}},
        // An empty line gives no row; inside quotes it is a line of the value.
        {"Nr;Ort\r\r1;Bonn\r2;\"K\r\rln\"", {{"Nr", "Ort"}, {"1", "Bonn"}, {"2", "K\n\nln"}}},
        {"a\r", {{"a"}}},
        // A lone carriage return early in a file whose lines end in CR LF vanishes, as it always did.
        {"1;a\rb;c\r\n2;d;e\r\n", {{"1", "ab", "c"}, {"2", "d", "e"}}},
        {"a\r\rb\r\n\r\nc", {{"ab"}, {"c"}}},
        {"1;a\r2;\"offen\r3;c\r", {}, 2},
        {"1;\"a\rb\";x\r2;\"c\r\rd\"e;f\r3\r", {}, 3, 5},
        {"1;\"a\r\nb\r\n\"c\r", {}, 1, 3},
        // As spreadsheets write old Mac files: a line break inside a value is a LF or a CR LF, in quotes; the last
        // row may end in CR LF, and rows in LF may follow more rows in CR. Every row is read.
        {"Nr;Name;Ort\r1001;\"M\xC3\xBCller\nund Sohn\";K\xC3\xB6ln\r1002;Gro\xC3\x9Fmann;M\xC3\xBCnchen\r",
         {{"Nr", "Name", "Ort"},
          {"1001", "M\xC3\xBCller\nund Sohn", "K\xC3\xB6ln"},
          {"1002", "Gro\xC3\x9Fmann", "M\xC3\xBCnchen"}}},
        {"1;\"a\r\nb\";x\r2;\"c\nd\r\ne\";y\r", {{"1", "a\nb", "x"}, {"2", "c\nd\ne", "y"}}},
        {"1;Meier\r2;Schulz\r3;Kurz\r\n", {{"1", "Meier"}, {"2", "Schulz"}, {"3", "Kurz"}}},
        {"1;a\r2;b\r3;c\r4;d\n5;e\n", {{"1", "a"}, {"2", "b"}, {"3", "c"}, {"4", "d"}, {"5", "e"}}},
        // Mostly line feeds: as always, a stray carriage return inside a line vanishes.
        {"1;a\rb\n2;c\n3;\"d\re\"\n", {{"1", "ab"}, {"2", "c"}, {"3", "de"}}},
    };
    qvtest::TempDir dir;
    for (const Encoding& encoding : kEncodings)
    {
        if (!IsSupportedCodePage(encoding.filePage))
            continue;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(encoding.name) + ": " + testing::PrintToString(c.text));
            const TableReadResult result = ReadIn(dir, encoding, c.text);
            EXPECT_EQ(result.failure.openQuoteLine, c.opened);
            EXPECT_EQ(result.failure.strayCloseLine, c.closed);
            if (c.opened != 0)
            {
                EXPECT_FALSE(result.cells);
                continue;
            }
            ASSERT_TRUE(result.cells);
            EXPECT_EQ(AllRows(*result.cells), c.rows);
        }
    }
    // Text split in memory decides its line ends as a file does.
    EXPECT_EQ(AllRows(*SplitTableText("1;\"a\rb\";x\r2\r", ';').cells), (Rows{{"1", "a\nb", "x"}, {"2"}}));
}

// Files larger than one block: quoted line breaks cut between blocks, and the quote left open named by its line.
TEST(TableFileReaderLineEnds, AFileOfCarriageReturnsReadsAcrossBlocks)
{
    const int rows = 250000;  // 5.5 MB
    std::string text;
    for (int i = 0; i < rows; ++i)
        text += "M\xC3\xBCller;\"a\rb\";" + std::to_string(i) + "\r";
    qvtest::TempDir dir;
    for (const Encoding& encoding : kEncodings)
    {
        if (encoding.filePage != 1252 && encoding.filePage != 65001)
            continue;
        SCOPED_TRACE(encoding.name);
        TableReadResult result = ReadIn(dir, encoding, text);
        ASSERT_TRUE(result.cells);
        const CTextCells& cells = *result.cells;
        ASSERT_EQ(cells.GetRowCount(), rows);
        for (int r = 0; r < rows; ++r)
        {
            ASSERT_EQ(cells.GetCellCount(r), 3) << r;
            ASSERT_EQ(cells.Cell(0, r), "Müller") << r;
            ASSERT_EQ(cells.Cell(1, r), "a\nb") << r;
            ASSERT_EQ(cells.Cell(2, r), std::to_string(r)) << r;
        }

        result = ReadIn(dir, encoding, text + "\rx;\"offen\rund so weiter\r");
        EXPECT_FALSE(result.cells);
        EXPECT_EQ(result.failure.openQuoteLine, 2 * rows + 2);
    }
}

// The first carriage return near the end of the first block of 4 MiB: the bytes after the block decide.
TEST(TableFileReaderLineEnds, TheLineEndsAreDecidedAcrossTheFirstBlock)
{
    const std::size_t block = std::size_t{4} << 20;
    const std::string head(block - 2, 'h');
    struct Case
    {
        const char* name;
        std::string text;
        Rows rows;
    };
    const Case cases[] = {
        {"CR LF after the block", head + "\ry;z\r\n1;2\r\n", {{head + "y", "z"}, {"1", "2"}}},
        {"CR up to the end", head + "\ry;z\r1;2\r", {{head}, {"y", "z"}, {"1", "2"}}},
        {"no line end in the first block",
         std::string(block + 100, 'h') + "\ry;z\r1;2\r",
         {{std::string(block + 100, 'h')}, {"y", "z"}, {"1", "2"}}},
        // A line feed comes only after the 4 MiB that decide: it ends a line as a carriage return does, and a CR LF
        // inside quotes is one line break.
        {"a line feed past the reach",
         "a\r" + std::string(block, 'h') + "\n\n1;\"x\r\ny\"\r",
         {{"a"}, {std::string(block, 'h')}, {"1", "x\ny"}}},
    };
    qvtest::TempDir dir;
    for (const Encoding& encoding : kEncodings)
    {
        if (encoding.filePage != 1252 && encoding.filePage != 65001)
            continue;
        for (const Case& c : cases)
        {
            SCOPED_TRACE(std::string(encoding.name) + ": " + c.name);
            const TableReadResult result = ReadIn(dir, encoding, c.text);
            ASSERT_TRUE(result.cells);
            EXPECT_TRUE(AllRows(*result.cells) == c.rows);
        }
    }
}

// A UTF-8 mark makes the file UTF-8 whatever the table's code page, as a UTF-16 mark makes it UTF-16.
TEST(TableFileReaderTest, AUtf8MarkReadsTheFileAsUtf8InEveryCodePage)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", "\xEF\xBB\xBF\"a;b\";\xC3\xA4\r\n");
    for (int codePage : {0, 1252, 850, 65001, 1200, 1047})
    {
        const TableReadResult result = ReadTableFile((dir / "in.csv").string(), codePage, ';');
        ASSERT_TRUE(result.cells) << codePage;
        EXPECT_EQ(AllRows(*result.cells), (Rows{{"a;b", "ä"}})) << codePage;
    }
}

// The table looks at the path before it reads; a folder that has come to stand there since is named as such.
TEST(TableFileReaderTest, AFolderWhereTheFileShouldBeIsNamed)
{
    qvtest::TempDir dir;
    std::filesystem::create_directories(dir / "ordner.csv");
    const std::string path = (dir / "ordner.csv").string();
    const TableReadResult result = ReadTableFile(path, 1252, ';');
    EXPECT_FALSE(result.cells);
    EXPECT_EQ(result.failure.osError, EISDIR);
    EXPECT_EQ(result.failure.fileType, static_cast<unsigned>(S_IFDIR));
    EXPECT_EQ(CTableReadError(CString(path), result.failure).GetErrorText().str(),
              "Die Quelldatei " + path + " konnte nicht gelesen werden: " + path +
                  " ist keine gewöhnliche Datei, sondern ein Ordner.");
}

// UTF-8 without a line end in a whole block is cut before a character: whatever character, or broken sequence, the
// block's end falls into, the file reads as its text converted whole does.
TEST(TableFileReaderTest, AUtf8StretchWithoutLineEndsReadsAsTheWholeText)
{
    const std::size_t block = std::size_t{4} << 20;
    struct Case
    {
        const char* sequence;
        std::size_t before;  // its bytes before the block's end
    };
    const Case cases[] = {
        {"\xF0\x9F\x98\x80", 1}, {"\xF0\x9F\x98\x80", 2}, {"\xF0\x9F\x98\x80", 3}, {"\xE2\x82\xAC", 2},
        {"\xC3\xBC", 1},         {"\xE2\x82z", 2},        {"\x80\x80\xBF", 2},     {"\xC3", 1}};
    qvtest::TempDir dir;
    for (const auto& [sequence, before] : cases)
    {
        SCOPED_TRACE(testing::PrintToString(std::string(sequence)) + " " + std::to_string(before));
        const std::string text = std::string(block - before, 'x') + sequence + "q r;\xC3\xA4 " + std::string(100, 'y');
        qvtest::WriteFile(dir / "in.csv", text);
        const TableReadResult read = ReadTableFile((dir / "in.csv").string(), 65001, ';');
        const TableReadResult whole = SplitTableText(DecodeFromCodePage(65001, text), ';');
        ASSERT_TRUE(read.cells);
        ASSERT_TRUE(whole.cells);
        EXPECT_TRUE(AllRows(*read.cells) == AllRows(*whole.cells));
    }
}

// Tables as a spreadsheet writes them for old Macs, generated from a fixed seed: rows end in a carriage return,
// values that hold the separator, a quote or a line break (LF or CR LF) are quoted with their quotes doubled, and a
// header may end in CR LF. Every table reads back as it was written, whole and in blocks of any size.
TEST(TableFileReaderLineEnds, GeneratedTablesOfCarriageReturnsReadBackEveryRow)
{
    std::mt19937 random(38);
    const char* const pieces[] = {"a", "M\xC3\xBCller", " ", ";", "\"", "\n", "\r\n", "x y", "5\"", "K\xC3\xB6ln"};
    const auto value = [&]
    {
        std::string text;
        for (int n = static_cast<int>(random() % 4); n > 0; --n)
            text += pieces[random() % std::size(pieces)];
        return text;
    };
    const auto quoted = [](const std::string& text)
    {
        if (text.find_first_of(";\"\r\n") == std::string::npos && !text.empty())
            return text;
        std::string out = "\"";
        for (const char c : text)
            out += c == '"' ? std::string("\"\"") : std::string(1, c);
        return out + "\"";
    };
    qvtest::TempDir dir;
    for (int table = 0; table < 300; ++table)
    {
        const int columns = 1 + static_cast<int>(random() % 4);
        Rows rows(1 + random() % 6);
        std::string text;
        for (std::size_t r = 0; r < rows.size(); ++r)
        {
            for (int c = 0; c < columns; ++c)
            {
                // A line break inside a value reads as one line feed.
                std::string written = value();
                std::string read;
                for (std::size_t i = 0; i < written.size(); ++i)
                    if (!(written[i] == '\r' && i + 1 < written.size() && written[i + 1] == '\n'))
                        read += written[i];
                rows[r].push_back(read);
                text += (c > 0 ? ";" : "") + quoted(written);
            }
            text += r == 0 && table % 3 == 0 ? "\r\n" : "\r";
        }
        SCOPED_TRACE(testing::PrintToString(text));
        const TableReadResult whole = SplitTableText(text, ';');
        ASSERT_TRUE(whole.cells);
        EXPECT_EQ(AllRows(*whole.cells), rows);
        qvtest::WriteFile(dir / "in.csv", EncodeToCodePage(1252, text));
        const TableReadResult read =
            ReadTableFile((dir / "in.csv").string(), 1252, ';', 32000, {.blockSize = 1 + random() % 16});
        ASSERT_TRUE(read.cells);
        EXPECT_EQ(AllRows(*read.cells), rows);
    }
}

// The file read in blocks of every small size, with a small window for the line ends, gives the cells of its text
// split whole, in every encoding, wherever a block cuts a CR LF, a quote or a line break inside quotes.
TEST(TableFileReaderLineEnds, AFileReadInSmallBlocksGivesTheCellsOfItsTextSplitWhole)
{
    const std::string texts[] = {
        "1;\"a\r\nb\";x\r2;\"c\nd\";\xC3\xA4\r3;\"\"\"q\"\"\";z\r\n",
        "1;\"a\rb\rc\";x\n2;y\r\n3;\"\xE2\x82\xAC\r\n\";z\n",
        "h\r\r\r\n\n\"a\"\"\r\nb\";c\r\n",
        "1;a\rb\n2;\"c\r\rd\"\n3\r",
        "\"A;B\r1;2\r\n",
        "1;\"a\r2;b\"c\r3\r",
        "1;\"\xE6\x97\xA5\r\n\xE6\x9C\xAC\";x\r2;\xE6\x97\xA5\r",
    };
    // And a page whose characters switch their set by escape sequences, which may run over a line end.
    std::vector<Encoding> encodings(std::begin(kEncodings), std::end(kEncodings));
    encodings.push_back({"ISO-2022-JP", 50220, "", 50220});
    qvtest::TempDir dir;
    for (const Encoding& encoding : encodings)
    {
        if (!IsSupportedCodePage(encoding.filePage))
            continue;
        for (const std::string& text : texts)
        {
            qvtest::WriteFile(dir / "in.csv", Encode(encoding, text));
            // What the code page can hold of the text.
            const std::string decoded =
                DecodeFromCodePage(encoding.filePage, EncodeToCodePage(encoding.filePage, text));
            for (std::size_t reach : {std::size_t{1}, std::size_t{3}, std::size_t{7}, CLineEndDecider::kReach})
            {
                const TableReadResult whole = SplitTableText(decoded, ';', 32000, {.lineEndReach = reach});
                for (std::size_t block = 1; block <= text.size() + 5; ++block)
                {
                    SCOPED_TRACE(std::string(encoding.name) + ": " + testing::PrintToString(text) + ", Block " +
                                 std::to_string(block) + ", Reichweite " + std::to_string(reach));
                    const TableReadResult read = ReadTableFile((dir / "in.csv").string(), encoding.tablePage, ';',
                                                               32000, {.blockSize = block, .lineEndReach = reach});
                    ASSERT_EQ(static_cast<bool>(read.cells), static_cast<bool>(whole.cells));
                    if (whole.cells)
                    {
                        EXPECT_EQ(AllRows(*read.cells), AllRows(*whole.cells));
                    }
                    EXPECT_EQ(read.failure.openQuoteLine, whole.failure.openQuoteLine);
                    EXPECT_EQ(read.failure.strayCloseLine, whole.failure.strayCloseLine);
                }
            }
        }
    }
    // A switch of the character set that runs over a line end holds in every block after it.
    const std::string shifted = "1;\x1B$BF|\r\nK\\\x1B(B;x\r\n2;y\r\n";
    qvtest::WriteFile(dir / "in.csv", shifted);
    const TableReadResult whole = SplitTableText(DecodeFromCodePage(50220, shifted), ';');
    ASSERT_TRUE(whole.cells);
    for (std::size_t block = 1; block <= shifted.size(); ++block)
    {
        const TableReadResult read = ReadTableFile((dir / "in.csv").string(), 50220, ';', 32000, {.blockSize = block});
        ASSERT_TRUE(read.cells) << block;
        EXPECT_EQ(AllRows(*read.cells), AllRows(*whole.cells)) << block;
    }
}

// A byte order mark names the encoding whatever the table's code page, and is no part of the first value.
TEST(TableFileReaderTest, AByteOrderMarkNamesTheEncodingAndStaysOutOfTheValues)
{
    struct Mark
    {
        const char* name;
        int filePage;
        std::string mark;
    };
    const Mark marks[] = {
        {"UTF-8", 65001, "\xEF\xBB\xBF"},
        {"UTF-16 LE", 1200, std::string("\xFF\xFE", 2)},
        {"UTF-16 BE", 1201, std::string("\xFE\xFF", 2)},
        {"UTF-32 LE", 12000, std::string("\xFF\xFE\0\0", 4)},
        {"UTF-32 BE", 12001, std::string("\0\0\xFE\xFF", 4)},
    };
    const std::string text = "a;\"b;c\"\r\n\xC3\xA4;\xF0\x9F\x98\x80\r\n";
    qvtest::TempDir dir;
    for (const Mark& mark : marks)
    {
        qvtest::WriteFile(dir / "in.csv", mark.mark + EncodeToCodePage(mark.filePage, text));
        for (int codePage : {0, 1252, 850, 65001, 1200, 1201, 12000, 12001, 1047})
        {
            SCOPED_TRACE(std::string(mark.name) + " unter " + std::to_string(codePage));
            for (std::size_t block : {std::size_t{1}, std::size_t{3}, std::size_t{4} << 20})
            {
                const TableReadResult result =
                    ReadTableFile((dir / "in.csv").string(), codePage, ';', 32000, {.blockSize = block});
                ASSERT_TRUE(result.cells);
                EXPECT_EQ(AllRows(*result.cells), (Rows{{"a", "b;c"}, {"\xC3\xA4", "\xF0\x9F\x98\x80"}}));
            }
        }
    }
}

// Every byte above 0x7F of the single-byte code pages reads as the code page has it, whether the page is read through
// its byte table or, as 1255, whose accents iconv joins to the letter before them, converted in pieces. A German line
// of each page (850 for DOS exports) gives the known text.
TEST(TableFileReaderTest, TheHighBytesOfEachCodePageReadAsTheCodePageHasThem)
{
    struct Case
    {
        int codePage;
        std::string line;
        Rows rows;
    };
    const Case cases[] = {
        {850,
         "M\x81ller;\"Stra\xE1"
         "e; 5\";\x8E\x99\x9A\n",
         {{"Müller", "Straße; 5", "ÄÖÜ"}}},
        {437,
         "M\x81ller;\"Stra\xE1"
         "e; 5\";\x8E\x99\x9A\n",
         {{"Müller", "Straße; 5", "ÄÖÜ"}}},
        {1250,
         "M\xFCller;\"Stra\xDF"
         "e; 5\";\x8A\x9E\n",
         {{"Müller", "Straße; 5", "Šž"}}},
        {28605,
         "M\xFCller;\"Stra\xDF"
         "e; 5\";\xA4\n",
         {{"Müller", "Straße; 5", "€"}}},
        {1251, "\xCC\xEE\xF1\xEA\xE2\xE0;\"a;b\"\n", {{"Москва", "a;b"}}},
        {866, "\x8C\xAE\xE1\xAA\xA2\xA0;\"a;b\"\n", {{"Москва", "a;b"}}},
        {1253, "\xC1\xE8\xE7\xED\xE1;1\n", {{"Αθηνα", "1"}}},
        {1255, "\xF9\xD1;1\n", {{"\uFB2A", "1"}}},
    };
    qvtest::TempDir dir;
    for (const Case& c : cases)
    {
        if (!IsSupportedCodePage(c.codePage))
            continue;
        SCOPED_TRACE(c.codePage);
        // Rows of eight fields of four bytes each.
        std::string file = c.line;
        Rows rows = c.rows;
        for (int b = 0x80; b < 0x100; b += 32)
        {
            rows.emplace_back();
            for (int field = b; field < b + 32; field += 4)
            {
                std::string bytes;
                for (int i = field; i < field + 4; ++i)
                    bytes += static_cast<char>(i);
                rows.back().push_back(DecodeFromCodePage(c.codePage, bytes));
                file += bytes + (field + 4 < b + 32 ? ";" : "\n");
            }
        }
        qvtest::WriteFile(dir / "in.csv", file);
        const TableReadResult result = ReadTableFile((dir / "in.csv").string(), c.codePage, ';');
        ASSERT_TRUE(result.cells);
        EXPECT_EQ(AllRows(*result.cells), rows);
    }
}
