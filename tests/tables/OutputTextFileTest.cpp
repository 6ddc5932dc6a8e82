// The output file's line writer copies fields in pieces and compares them as they pass; fields of every length up to
// a few pieces, with a byte that may call for quotes at every position, must come out as the plain rule says.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/TestSupport.h"
#include "tables/OutputTextFile.h"
#include "tables/TableFileReader.h"

namespace
{
// The rule written plainly (and a sole empty field as ""): quotes around a field that holds the separator, a carriage
// return or a line feed, or that begins with a double quote, its double quotes doubled.
std::string Expected(const std::vector<std::string>& fields, char separator)
{
    // A row of one empty value would be an empty line, which readers skip.
    if (fields.size() == 1 && fields[0].empty())
        return "\"\"\n";
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (i > 0)
            line += separator;
        const std::string& field = fields[i];
        if (field.find_first_of(std::string{separator, '\r', '\n'}) == std::string::npos && !field.starts_with('"'))
        {
            line += field;
            continue;
        }
        line += '"';
        for (const char c : field)
            line += c == '"' ? std::string("\"\"") : std::string(1, c);
        line += '"';
    }
    return line + "\n";
}
}  // namespace

TEST(OutputTextFileTest, EveryFieldLengthAndPositionIsCopiedAndQuotedByTheRule)
{
    qvtest::TempDir dir;
    for (const char separator : {';', ',', '\t'})
    {
        SCOPED_TRACE(std::string(1, separator));
        std::string expected;
        {
            COutputTextFile file(CString((dir / "out.csv").string()), 65001);
            auto write = [&](const std::vector<std::string>& fields)
            {
                const std::vector<std::string_view> views(fields.begin(), fields.end());
                file.WriteLine(views, separator);
                expected += Expected(fields, separator);
            };
            write({});
            write({""});
            for (std::size_t length = 0; length <= 40; ++length)
            {
                std::string plain;
                for (std::size_t i = 0; i < length; ++i)
                    plain += static_cast<char>('a' + i % 26);
                write({plain});
                write({"x", plain, "", plain});
                for (std::size_t at = 0; at < length; ++at)
                    for (const char mark : {separator, '\r', '\n', '"', ';', ','})
                    {
                        std::string field = plain;
                        field[at] = mark;
                        write({field});
                        write({"x", field, plain});
                    }
            }
            file.Commit();
        }
        EXPECT_EQ(qvtest::ReadFile(dir / "out.csv"), "\xEF\xBB\xBF" + expected);
    }
}

// What the program writes, its input tables read back the same: values made of the separators, a double quote, a line
// feed, an umlaut and plain text, in rows of three and of one value, for each separator and code page.
TEST(OutputTextFileTest, WhatTheProgramWritesItsInputTablesReadBackTheSame)
{
    const std::vector<std::string> pieces = {"a", ";", ",", "\t", "\"", "\n", "\xC3\xA4", " "};
    std::vector<std::string> values = {""};
    for (const std::string& first : pieces)
    {
        values.push_back(first);
        for (const std::string& second : pieces)
        {
            values.push_back(first + second);
            for (const std::string& third : pieces)
                values.push_back(first + second + third);
        }
    }
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < values.size(); ++i)
    {
        rows.push_back({values[i], values[(i * 7 + 3) % values.size()], values[(i * 13 + 5) % values.size()]});
        rows.push_back({values[i]});
        rows.push_back({"", values[i], ""});
    }
    qvtest::TempDir dir;
    for (const int codePage : {1252, 65001})
        for (const char separator : {';', ',', '\t'})
        {
            SCOPED_TRACE(std::to_string(codePage) + " " + std::string(1, separator));
            const std::string path = (dir / "out.csv").string();
            {
                COutputTextFile file{CString(path), codePage};
                for (const std::vector<std::string>& row : rows)
                {
                    const std::vector<std::string_view> views(row.begin(), row.end());
                    file.WriteLine(views, separator);
                }
                file.Commit();
            }
            const TableReadResult read = ReadTableFile(CString(path), codePage, separator);
            ASSERT_TRUE(read.cells) << read.failure.Reason().str();
            ASSERT_EQ(read.cells->GetRowCount(), static_cast<int>(rows.size()));
            for (int r = 0; r < read.cells->GetRowCount(); ++r)
            {
                std::vector<std::string> row;
                for (int c = 0; c < read.cells->GetCellCount(r); ++c)
                    row.emplace_back(read.cells->Cell(c, r));
                ASSERT_EQ(row, rows[static_cast<std::size_t>(r)]) << "row " << r;
            }
        }
}
