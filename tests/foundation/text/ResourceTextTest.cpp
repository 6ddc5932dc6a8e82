/*
 * Checks that words for truth values, month names and small numbers come from the German string
 * table. An unknown resource id gives an empty text, months outside 1 to 12 give a dash, and
 * numbers above twelve come back as digits.
 */
#include <gtest/gtest.h>

#include "foundation/text/ResourceText.h"

namespace
{
TEST(ResourceText, WordsComeFromTheStringTable)
{
    EXPECT_EQ(YesNoStr(TRUE), "Ja");
    EXPECT_EQ(YesNoStr(FALSE), "Nein");
    EXPECT_EQ(TrueFalseStr(TRUE), "Wahr");
    EXPECT_EQ(TrueFalseStr(FALSE), "Falsch");
    EXPECT_EQ(BoolDigitStr(TRUE), "1");
    EXPECT_EQ(BoolDigitStr(FALSE), "0");
    EXPECT_EQ(LoadStr(1), "");
    EXPECT_TRUE(IsGermanResources());
}

TEST(ResourceText, MonthNames)
{
    const std::pair<int, const char*> cases[] = {
        {1, "Januar"}, {3, "März"}, {11, "November"}, {12, "Dezember"}, {0, "-"}, {13, "-"}, {-1, "-"},
    };
    for (const auto& [month, expected] : cases)
        EXPECT_EQ(MonthNameOrDash(month), expected) << month;
}

TEST(ResourceText, NumberWords)
{
    struct Case
    {
        unsigned int number;
        int kind;
        const char* expected;
    };
    // The kind picks the form of 1: kinds 1 and 2 have their own forms, and any other kind tried,
    // 7 included, gives the same form as kind 0.
    const Case cases[] = {
        {0, 0, "null"}, {1, 1, "ein"},  {1, 2, "eine"},   {1, 0, "eins"}, {1, 7, "eins"},
        {5, 0, "fünf"}, {9, 0, "neun"}, {12, 0, "zwölf"}, {13, 0, "13"},  {4000000000u, 0, "4000000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NumberWord(c.number, c.kind), c.expected) << c.number << "/" << c.kind;
}
}  // namespace
