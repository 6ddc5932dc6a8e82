/*
 * Tests how CColumnFormatNumber reads cell text as a number and writes it for each option and
 * decimal count, and that the stored Value plays no part in the output.
 */
#include <gtest/gtest.h>

#include "tables/ColumnFormatNumber.h"

TEST(ColumnFormatNumberTest, OptionsWriteTheNumber)
{
    // Input may use either separator; a lone separator followed by three digits is read as the
    // decimal point ("1.234" becomes 1,234 with three decimals). Empty or non-numeric text counts
    // as 0, trailing letters are dropped, and -0,001 rounds to 0,00 without its sign. Options 1
    // and 3 group with dots, 2 with commas, but not when there are no decimals. Option 4 truncates
    // to an integer and writes at least four hex digits, clamped to the 32-bit range. A negative
    // decimal count acts as 0 ("2,6" becomes 3).
    struct Case
    {
        const char* cell;
        int option;
        int decimals;
        const char* expected;
    } cases[] = {
        {"1234.5", 0, 2, "1234,50"},
        {"1234.5", 1, 2, "1.234,50"},
        {"1234.5", 2, 2, "1,234.50"},
        {"1234.5", 3, 2, "1.234,50"},
        {"", 0, 2, "0,00"},
        {"", 4, 0, "0000"},
        {"1.234,5", 0, 1, "1234,5"},
        {"1,234.5", 0, 1, "1234,5"},
        {"1234,5", 0, 1, "1234,5"},
        {"1.234", 0, 3, "1,234"},
        {"1,234", 0, 3, "1,234"},
        {"12abc", 0, 0, "12"},
        {"abc", 0, 2, "0,00"},
        {"-0,001", 0, 2, "0,00"},
        {"1234567.891", 0, 2, "1234567,89"},
        {"1234567.891", 1, 2, "1.234.567,89"},
        {"1234567.891", 3, 2, "1.234.567,89"},
        {"1234567.891", 2, 2, "1,234,567.89"},
        {"1234567", 1, 0, "1234567"},
        {"1234567", 2, 0, "1234567"},
        {"1234567", 3, 0, "1234567"},
        {"-1234.5", 1, 1, "-1.234,5"},
        {"-123.4", 1, 1, "-123,4"},
        {"255", 4, 0, "00FF"},
        {"255,9", 4, 0, "00FF"},
        {"70000", 4, 0, "11170"},
        {"-1", 4, 0, "FFFFFFFF"},
        {"-1,9", 4, 0, "FFFFFFFF"},
        {"1e12", 4, 0, "7FFFFFFF"},
        {"-1e12", 4, 0, "80000000"},
        {"5", 5, 2, ""},
        {"5", -1, 2, ""},
        {"2,6", 0, -2, "3"},
    };
    CColumnFormatNumber format;
    for (const Case& c : cases)
    {
        format.SetFormatOption(c.option);
        format.SetNachkommastellen(c.decimals);
        EXPECT_EQ(format.FormatValue(c.cell), c.expected)
            << c.cell << " option " << c.option << " decimals " << c.decimals;
    }
}

// Value 5 is stored yet "2" still formats as "2,0"; reset zeroes the value but keeps the decimal
// count.
TEST(ColumnFormatNumberTest, StoredValueDoesNotChangeTheOutput)
{
    CColumnFormatNumber format;
    format.SetNachkommastellen(1);
    ASSERT_TRUE(format.SetProperty("Value", "5"));
    EXPECT_DOUBLE_EQ(format.GetValue(), 5.0);
    EXPECT_EQ(format.FormatValue("2"), "2,0");
    format.ResetToDefaults();
    EXPECT_DOUBLE_EQ(format.GetValue(), 0.0);
    EXPECT_EQ(format.GetNachkommastellen(), 1);
}
