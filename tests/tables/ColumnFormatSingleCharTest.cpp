/*
 * Tests CColumnFormatSingleChar, whose template puts the nth character of the cell wherever "[n]"
 * stands, for n from 1 to 64, against fixed cases and against a step-by-step reference on random
 * templates.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tables/ColumnFormatSingleChar.h"

namespace
{
// The rule as users read it: "[1]" to "[64]" replaced one number after the other on the text so far.
std::string Stepwise(std::string text, const std::string& asciiCell)
{
    // Each step works on the output of the one before, so a filled character can form a new
    // placeholder: with "[1]2]" and cell "[X", step 1 gives "[2]" and step 2 gives "X".
    for (int n = 1; n <= 64; ++n)
    {
        CString work(text);
        const CString placeholder = "[" + std::to_string(n) + "]";
        // Indexing is by byte, so this reference holds only for ASCII cells; a number beyond the
        // cell's length gives empty.
        work.Replace(placeholder, n <= static_cast<int>(asciiCell.size()) ? asciiCell.substr(n - 1, 1).c_str() : "");
        text = work.str();
    }
    return text;
}
}  // namespace

TEST(ColumnFormatSingleCharTest, TemplatePicksCharacters)
{
    struct Case
    {
        const char* templ;
        const char* cell;
        const char* expected;
    } cases[] = {
        {"[1][2][3][4][5][6][7][8]", "ABCDEFGHIJ", "ABCDEFGH"},
        {"[1][2][3][4][5][6][7][8]", "ABC", "ABC"},
        {"[1][2][3][4][5][6][7][8]", "", ""},
        {"[3][2][1]", "abc", "cba"},
        {"[1]-[1]", "x", "x-x"},
        {"Nr. [2][3]", "A12", "Nr. 12"},
        {"[9]", "12345678", ""},
        {"[65]", "abc", "[65]"},
        {"[0][01][1]", "abc", "[0][01]a"},
        {"[1]2]", "[X", "X"},
        {"[[1]2]", "", ""},
        {"[2]", "Müller", "ü"},
        {"[3][2][1]", "€ßä", "äß€"},
        {"[10]", "123456789X", "X"},
    };
    CColumnFormatSingleChar format;
    for (const Case& c : cases)
    {
        format.SetReplaceWith(c.templ);
        EXPECT_EQ(format.FormatValue(c.cell), c.expected) << c.templ << " on " << c.cell;
    }
}

TEST(ColumnFormatSingleCharTest, SixtyFourthCharacterIsTheLastPlaceholder)
{
    // Sixty-three 'a' and a final 'Z' give exactly 64 characters, so only the last placeholder
    // reaches the Z.
    std::string cell(63, 'a');
    cell += 'Z';
    CColumnFormatSingleChar format;
    format.SetReplaceWith("[64]");
    EXPECT_EQ(format.FormatValue(cell.c_str()), "Z");
}

TEST(ColumnFormatSingleCharTest, AgreesWithTheStepwiseRuleOnMixedBrackets)
{
    // Short texts over the characters that can form placeholders, so both the fast fill and the stepwise path
    // are taken, and a template change between cells is picked up.
    std::mt19937 random(20260314);
    // Only brackets, the digits 1 to 4 and 'a' are used, so random texts often form placeholders;
    // sizeof minus 1 leaves out the terminating NUL.
    const char alphabet[] = "[]1234a";
    auto randomText = [&](int maxLength)
    {
        std::string text;
        for (int i = static_cast<int>(random() % (maxLength + 1)); i > 0; --i)
            text += alphabet[random() % (sizeof alphabet - 1)];
        return text;
    };
    CColumnFormatSingleChar format;
    for (int i = 0; i < 3000; ++i)
    {
        const std::string templ = randomText(10);
        const std::string cell = randomText(5);
        // The same object takes a new template each round.
        format.SetReplaceWith(templ.c_str());
        CString out;
        format.FormatValueInto(cell.c_str(), out);
        ASSERT_EQ(out.str(), Stepwise(templ, cell)) << templ << " on " << cell;
    }
}
