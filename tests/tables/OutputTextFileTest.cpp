// The output file's line writer copies fields in pieces and compares them as they pass; fields of every length up to
// a few pieces, with a byte that may call for quotes at every position, must come out as the plain rule says.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/TestSupport.h"
#include "tables/OutputTextFile.h"

namespace
{
// The rule written plainly: quotes around a field that holds the separator, a carriage return or a line feed, or
// that begins with a double quote, its double quotes doubled.
std::string Expected(const std::vector<std::string>& fields, char separator)
{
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
