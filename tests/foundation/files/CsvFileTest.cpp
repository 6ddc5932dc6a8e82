/*
 * Checks CCsvFile, which reads a file when constructed into lines of separator-split fields. Each
 * case is written to a temporary file and read back through ReadAll, which gathers every field of
 * every line by ForEachField. A second test selects lines and fields out of range, renames the
 * file and opens a missing one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/containers/InvalidArgException.h"
#include "foundation/files/CsvFile.h"
#include "support/TestSupport.h"

namespace
{
// Visits lines by index and collects the fields in the order ForEachField passes them; the field
// index is not used.
std::vector<std::vector<std::string>> ReadAll(CCsvFile& csv)
{
    std::vector<std::vector<std::string>> rows;
    for (int line = 0; line < csv.GetLineCount(); ++line)
    {
        rows.emplace_back();
        csv.ForEachField(line, [&rows](int, const CString& field) { rows.back().push_back(field.str()); });
    }
    return rows;
}

using Rows = std::vector<std::vector<std::string>>;

TEST(CsvFileTest, ReadsLinesAndFields)
{
    // A line of over 40000 characters with a blank in it must still read as one line of two
    // fields.
    const std::string longField = std::string(20000, 'x') + " " + std::string(20000, 'y');
    struct Case
    {
        const char* name;
        std::string bytes;
        Rows rows;
    } cases[] = {
        {"crlf and trailing line feeds", "1;2;3\r\nA;B;C\r\n\r\n\n", {{"1", "2", "3"}, {"A", "B", "C"}}},
        {"quoted separator", "\"a;b\";c\nd", {{"a;b", "c"}, {"d"}}},
        {"quoted line break in a later field", "k;\"zwei\r\nZeilen\";e\nx", {{"k", "zwei\nZeilen", "e"}, {"x"}}},
        {"quote inside a field is ordinary", "ab\"c;d\ne", {{"ab\"c", "d"}, {"e"}}},
        {"windows-1252",
         "Gr\xF6\xDF"
         "e;\x80",
         {{"Größe", "€"}}},
        {"a long line with a blank stays one line",
         longField + ";z",
         {{std::string(20000, 'x') + " " + std::string(20000, 'y'), "z"}}},
        {"empty lines in the middle", "a\n\nb", {{"a"}, {""}, {"b"}}},
    };
    // Trailing empty lines are dropped, but an empty line between others stays as one empty field.
    // Quotes group separators and line breaks only at the start of a field, and a quoted CRLF
    // reads as a bare line feed. Windows-1252 bytes come back as UTF-8.
    qvtest::TempDir dir;
    for (const auto& c : cases)
    {
        qvtest::WriteFile(dir / "in.csv", c.bytes);
        CCsvFile csv(CFilename((dir / "in.csv").c_str()), ';');
        EXPECT_EQ(ReadAll(csv), c.rows) << c.name;
    }
}

TEST(CsvFileTest, OutOfRangeGivesEmptyResults)
{
    qvtest::TempDir dir;
    qvtest::WriteFile(dir / "in.csv", "a;b\n");
    CCsvFile csv(CFilename((dir / "in.csv").c_str()), ';');
    // Fields past either end of the selected line read as empty, as does every field of a line
    // past the end; only a negative line index throws.
    csv.SelectLine(0);
    EXPECT_EQ(csv.GetField(1), "b");
    EXPECT_EQ(csv.GetField(2), "");
    EXPECT_EQ(csv.GetField(-1), "");
    csv.SelectLine(5);
    EXPECT_EQ(csv.GetFieldCount(), 0);
    EXPECT_EQ(csv.GetField(0), "");
    EXPECT_THROW(csv.SelectLine(-1), CInvalidArgException);

    // Renaming does not read again.
    csv.SetFilename(CFilename((dir / "other.csv").c_str()));
    EXPECT_EQ(csv.GetFilename(), CString((dir / "other.csv").string()));
    EXPECT_EQ(csv.GetLineCount(), 1);

    // A file that does not exist gives zero lines instead of an error.
    CCsvFile missing(CFilename((dir / "missing.csv").c_str()), ';');
    EXPECT_EQ(missing.GetLineCount(), 0);
}
}  // namespace
