// The same texts through every reader that splits delimited text: the field splitter, the input table's reader, the
// import's record splitter and the two record readers that join lines while a quote is open. Each reader keeps rules
// of its own (where a quote opens, the import's doubled quote, line ends, the length limit, a quote open at the end),
// and this table holds what each gives, so that a change to the shared loop shows at once which reader moved.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/FieldSplitter.h"
#include "foundation/text/StringSearch.h"
#include "importexport/ImportColumns.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"
#include "support/TestSupport.h"
#include "tables/TableFileReader.h"

namespace
{
// Fields as [a][b]; rows of the table as such groups joined by " / ".
std::string Bracketed(const CStringArray& fields)
{
    std::string out;
    for (const CString& field : fields)
        out += "[" + field.str() + "]";
    return out;
}

std::string ByFieldSplitter(const std::string& text, int maximum)
{
    CStringArray fields;
    SplitFields(CString(text), &fields, ';', maximum);
    return Bracketed(fields);
}

std::string ByImportSplit(const std::string& text)
{
    CStringArray fields;
    SplitImportRecord(CString(text), ';', fields);
    return Bracketed(fields);
}

// Rows as groups joined by " / "; a text whose quote stays open at the end gives no rows but " offen" and the line
// where the quote opened, one whose quotes over lines close without ending the field " streu" and both lines.
std::string ByTableReader(const std::string& text, int maximum)
{
    const TableReadResult result = SplitTableText(text, ';', maximum);
    if (result.failure.strayCloseLine != 0)
        return " streu@" + std::to_string(result.failure.openQuoteLine) + "-" +
               std::to_string(result.failure.strayCloseLine);
    if (!result.cells)
        return " offen@" + std::to_string(result.failure.openQuoteLine);
    const auto& cells = result.cells;
    std::string out;
    for (int r = 0; r < cells->GetRowCount(); ++r)
    {
        if (r > 0)
            out += " / ";
        for (int c = 0; c < cells->GetCellCount(r); ++c)
            out += "[" + std::string(cells->Cell(c, r)) + "]";
    }
    return out;
}

// Records as [record]; a refused last record whose quote stays open adds " offen".
std::string ByCsvRecords(const std::string& text)
{
    CMemFile file{std::string_view(text)};
    CArchive archive(&file, CArchive::load);
    std::string out;
    CString record;
    while (ReadCsvRecord(archive, record))
        out += "[" + record.str() + "]";
    EXPECT_TRUE(record.IsEmpty());
    return out;
}

std::string ByImportRecords(const std::string& text)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", text);
    CImportRecordReader reader;
    EXPECT_TRUE(reader.Open((dir / "in.csv").string(), ';'));
    std::string out;
    CString record;
    while (reader.ReadRecord(record))
        out += "[" + record.str() + "]@" + std::to_string(reader.RecordLine());
    if (reader.EndedInOpenQuote())
        out += " offen@" + std::to_string(reader.OpenQuoteLine());
    if (reader.StrayCloseLine() != 0)
        out += " streu@" + std::to_string(reader.OpenQuoteLine()) + "-" + std::to_string(reader.StrayCloseLine());
    return out;
}

struct SplittingCase
{
    std::string text;
    const char* fieldSplitter;
    const char* importSplit;
    const char* tableReader;
    const char* csvRecords;
    const char* importRecords;
};

TEST(SplittingRules, EveryReaderKeepsItsOwnRules)
{
    const SplittingCase cases[] = {
        {"a;b;c", "[a][b][c]", "[a][b][c]", "[a][b][c]", "[a;b;c]", "[a;b;c]@1"},
        {"a;;c;", "[a][][c][]", "[a][][c][]", "[a][][c][]", "[a;;c;]", "[a;;c;]@1"},
        {"", "[]", "[]", "", "", ""},
        {"\"x;y\";z", "[x;y][z]", "[x;y][z]", "[x;y][z]", "[\"x;y\";z]", "[\"x;y\";z]@1"},
        // A quote after the first character of a field is an ordinary character for the splitters and for the
        // import's record reader, which splits as its splitter does, but ReadCsvRecord counts every quote, so the
        // line feed after it does not end the record there.
        {"ab\"c;d\ne\"\nf", "[ab\"c][d\ne\"\nf]", "[ab\"c][d\ne\"\nf]", "[ab\"c][d] / [e\"] / [f]", "[ab\"c;d\ne\"][f]",
         "[ab\"c;d]@1[e\"]@2[f]@3"},
        // The import and the table read a doubled quote inside quotes as one quote; the field splitter does not.
        {"\"a\"\"b\";c", "[a\"b\"][c]", "[a\"b][c]", "[a\"b][c]", "[\"a\"\"b\";c]", "[\"a\"\"b\";c]@1"},
        {"a;\"b\"\"\"c\";d", "[a][b\"\"c\"][d]", "[a][b\"c\"][d]", "[a][b\"c\"][d]", "", "[a;\"b\"\"\"c\";d]@1"},
        {"\"a\"\"", "[a\"]", "[a\"]", " offen@1", "", " offen@1"},
        {"\"ab\"cd;e", "[abcd][e]", "[abcd][e]", "[abcd][e]", "[\"ab\"cd;e]", "[\"ab\"cd;e]@1"},
        // An empty quoted part leaves the field empty, so the next quote opens again.
        {"\"\"\"x;y\"", "[x;y]", "[\"x;y]", "[\"x;y]", "[\"\"\"x;y\"]", "[\"\"\"x;y\"]@1"},
        // A quoted empty value is a row of the table, as a line with nothing on it is not.
        {"\"\"", "[]", "[]", "[]", "[\"\"]", "[\"\"]@1"},
        // A byte that continues a character is no character: only the import sees a field that is not empty.
        {"\x80\"a;b\"",
         "[\x80"
         "a;b]",
         "[\x80\"a][b\"]",
         "[\x80"
         "a;b]",
         "[\x80\"a;b\"]", "[\x80\"a;b\"]@1"},
        // A quote open at the end of the text.
        {"\"a;b", "[a;b]", "[a;b]", " offen@1", "", " offen@1"},
        {"a;\"b\n", "[a][b\n]", "[a][b\n]", " offen@1", "", " offen@1"},
        {"x\n\"y", "[x\n\"y]", "[x\n\"y]", " offen@2", "[x]", "[x]@1 offen@2"},
        // Quoted line feeds.
        {"a;\"b\nc\";d\ne", "[a][b\nc][d\ne]", "[a][b\nc][d\ne]", "[a][b\nc][d] / [e]", "[a;\"b\nc\";d][e]",
         "[a;\"b\nc\";d]@1[e]@3"},
        {"\"a\r\nb\"\r\n", "[a\r\nb\r\n]", "[a\r\nb\r\n]", "[a\nb]", "[\"a\nb\"]", "[\"a\nb\"]@1"},
        // Quotes over lines that close without ending the field: a stray quote swallowed the lines after it, and
        // the table and the import refuse it; within one line the field goes on after the closing quote.
        {"\"a\nb\"c;d", "[a\nbc][d]", "[a\nbc][d]", " streu@1-2", "[\"a\nb\"c;d]", " streu@1-2"},
        {"x\n1;\"a\n\n\"\"b\" c", "[x\n1][a\n\n\"b\" c]", "[x\n1][a\n\n\"b c]", " streu@2-4", "[x][1;\"a\n\n\"\"b\" c]",
         "[x]@1 streu@2-4"},
        {"\"a\nb\"\n\"c\"d", "[a\nb\n\"c\"d]", "[a\nb\n\"c\"d]", "[a\nb] / [cd]", "[\"a\nb\"][\"c\"d]",
         "[\"a\nb\"]@1[\"c\"d]@3"},
        // Line ends in a file whose first line ends in a line feed: the table drops every carriage return and every
        // empty line; the record readers drop a carriage return before a line feed, and the import also one at the
        // end of the file.
        {"a\r\nb\r\n", "[a\r\nb\r\n]", "[a\r\nb\r\n]", "[a] / [b]", "[a][b]", "[a]@1[b]@2"},
        {"a\r\n\r\nb", "[a\r\n\r\nb]", "[a\r\n\r\nb]", "[a] / [b]", "[a][][b]", "[a]@1[]@2[b]@3"},
        {"a\r\r\nb", "[a\r\r\nb]", "[a\r\r\nb]", "[a] / [b]", "[a\r][b]", "[a\r]@1[b]@2"},
        {"1;a\rb;c\r\n2\r\n", "[1][a\rb][c\r\n2\r\n]", "[1][a\rb][c\r\n2\r\n]", "[1][ab][c] / [2]", "[1;a\rb;c][2]",
         "[1;a\rb;c]@1[2]@2"},
        // A file whose first line ends in a carriage return alone ends every line there, for the table and the
        // import; inside quotes such a line end is a line feed. ReadCsvRecord and the splitters do not read files.
        {"a\rb\r", "[a\rb\r]", "[a\rb\r]", "[a] / [b]", "[a\rb\r]", "[a]@1[b]@2"},
        {"a\r\rb", "[a\r\rb]", "[a\r\rb]", "[a] / [b]", "[a\r\rb]", "[a]@1[]@2[b]@3"},
        {"1;\"a\rb\";\"5\"\" x\"\r2;c;d\r", "[1][a\rb][5\" x\"\r2][c][d\r]", "[1][a\rb][5\" x\r2][c][d\r]",
         "[1][a\nb][5\" x] / [2][c][d]", "[1;\"a\rb\";\"5\"\" x\"\r2;c;d\r]", "[1;\"a\nb\";\"5\"\" x\"]@1[2;c;d]@3"},
        {"x\r1;\"a\r\r\"\"b\" c", "[x\r1][a\r\r\"b\" c]", "[x\r1][a\r\r\"b c]", " streu@2-4", "[x\r1;\"a\r\r\"\"b\" c]",
         "[x]@1 streu@2-4"},
        {"x\r\"y", "[x\r\"y]", "[x\r\"y]", " offen@2", "", "[x]@1 offen@2"},
        {"\n", "[\n]", "[\n]", "", "[]", "[]@1"},
        {"\n\n;\n", "[\n\n][\n]", "[\n\n][\n]", "[][]", "[][][;]", "[]@1[]@2[;]@3"},
        {" ;x ", "[ ][x ]", "[ ][x ]", "[ ][x ]", "[ ;x ]", "[ ;x ]@1"},
    };
    for (const SplittingCase& c : cases)
    {
        SCOPED_TRACE("text: " + c.text);
        EXPECT_EQ(ByFieldSplitter(c.text, 32000), c.fieldSplitter);
        EXPECT_EQ(ByImportSplit(c.text), c.importSplit);
        EXPECT_EQ(ByTableReader(c.text, 32000), c.tableReader);
        EXPECT_EQ(ByCsvRecords(c.text), c.csvRecords);
        EXPECT_EQ(ByImportRecords(c.text), c.importRecords);
    }
}

// The length limit: past it a blank outside quotes ends the field; in the table it also ends the row once the line
// (its separators counted as characters) is past it. The import always splits with the limit 32000.
TEST(SplittingRules, BlankPastTheLimit)
{
    struct LimitCase
    {
        std::string text;
        int maximum;
        const char* fieldSplitter;
        const char* tableReader;
    };
    const LimitCase cases[] = {
        {"abcde fgh", 3, "[abcde][fgh]", "[abcde] / [fgh]"},
        {"abc de", 3, "[abc de]", "[abc de]"},
        {"abcd  x", 3, "[abcd][ x]", "[abcd] / [ x]"},
        {"a;b;c d", 3, "[a][b][c d]", "[a][b][c] / [d]"},
        {"\"abcd e\" f", 3, "[abcd e][f]", "[abcd e] / [f]"},
        {"\xC3\xA4\xC3\xA4\xC3\xA4 b", 3, "[\xC3\xA4\xC3\xA4\xC3\xA4 b]", "[\xC3\xA4\xC3\xA4\xC3\xA4 b]"},
        {"\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4 b", 3, "[\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4][b]",
         "[\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4] / [b]"},
        {"ab\"\"\" c", 3, "[ab\"\"\"][c]", "[ab\"\"\"] / [c]"},
        {"x;abcd e;f", 3, "[x][abcd][e][f]", "[x][abcd] / [e][f]"},
        {"abcd\ne f", 3, "[abcd\ne][f]", "[abcd] / [e f]"},
    };
    for (const LimitCase& c : cases)
    {
        SCOPED_TRACE("text: " + c.text);
        EXPECT_EQ(ByFieldSplitter(c.text, c.maximum), c.fieldSplitter);
        EXPECT_EQ(ByTableReader(c.text, c.maximum), c.tableReader);
    }

    const std::string longField(32001, 'x');
    const std::string exact(32000, 'x');
    EXPECT_EQ(ByImportSplit(longField + " y;z"), "[" + longField + "][y][z]");
    EXPECT_EQ(ByImportSplit(exact + " y;z"), "[" + exact + " y][z]");
    EXPECT_EQ(ByImportSplit("\"" + longField + " y\";z"), "[" + longField + " y][z]");
    // A doubled quote counts as one character.
    EXPECT_EQ(ByImportSplit(std::string(31999, 'x') + "\"\"\"\" y"), "[" + std::string(31999, 'x') + "\"\"\"\"][y]");
    EXPECT_EQ(ByImportSplit("\"" + std::string(31999, 'x') + "\"\"\" y"), "[" + std::string(31999, 'x') + "\" y]");
}
}  // namespace
