/*
 * Covers the text conversions of NumberFormat: integers with a minimum width, pointer keys,
 * hexadecimal and colour values, decimal texts in plain, grouped and trimmed forms, the user's
 * separator when none is given, reading numbers and yes/no answers, spreadsheet column letters,
 * time texts and a few small arithmetic helpers. Cases that depend on the separator run inside
 * UserLocaleGuard so the machine's settings don't change them.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/numbers/NumberFormat.h"
#include "foundation/numbers/UserLocaleGuard.h"

namespace
{
TEST(NumberFormat, IntegerTexts)
{
    struct Case
    {
        int value;
        int minDigits;
        const char* expected;
    };
    // Padding puts zeros in front of the whole text, sign included, so -5 with width 4 becomes
    // 00-5; a number wider than the width is never cut.
    const Case cases[] = {
        {1234, 0, "1234"}, {1234, 6, "001234"}, {-1, 0, "-1"}, {7, 2, "07"},
        {123, 2, "123"},   {-5, 4, "00-5"},     {0, 0, "0"},   {INT_MIN, 0, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IntStr(c.value, c.minDigits), c.expected) << c.value << " / " << c.minDigits;
    EXPECT_EQ(IntStr8(42), "00000042");
    EXPECT_EQ(IntToStr(-42), "-42");
}

TEST(NumberFormat, PointerKeysKeepTheWholeAddress)
{
    auto* low = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0x100000001ULL));
    auto* high = reinterpret_cast<const void*>(static_cast<std::uintptr_t>(0x200000001ULL));
    EXPECT_NE(PointerKeyStr(low), PointerKeyStr(high));
    // Keys are the full pointer value in twelve decimal digits, so addresses that differ only
    // above bit 32 still give different keys: 0x100000001 is 4294967297.
    EXPECT_EQ(PointerKeyStr(low), "004294967297");
    EXPECT_EQ(PointerKeyStr(nullptr), "000000000000");
}

TEST(NumberFormat, HexadecimalTextsAndColours)
{
    EXPECT_EQ(HexStr(255, 4), "00FF");
    EXPECT_EQ(HexStr(0xABC, 2), "ABC");
    // A negative value prints as its 32-bit two's complement, and a width smaller than the digit
    // count never truncates.
    EXPECT_EQ(HexStr(-1, 0), "FFFFFFFF");
    EXPECT_EQ(HexStr(0, 0), "0");

    // HexToInt skips leading spaces, takes a sign and an optional 0x, stops at the first non-hex
    // character and clamps values past the int range.
    const std::pair<const char*, int> hex[] = {
        {"ff", 255},
        {" -1A", -26},
        {"0x1F", 31},
        {"0xg", 0},
        {"zz", 0},
        {"12zz", 18},
        {"7FFFFFFFFF", INT_MAX},
        {"-FFFFFFFFF", INT_MIN},
        {"", 0},
    };
    for (const auto& [text, expected] : hex)
        EXPECT_EQ(HexToInt(text), expected) << text;
    // HexPairToInt reads F F as 255, so the character between the two digits doesn't count.
    EXPECT_EQ(HexPairToInt("F F"), 255);

    // Colours are read as RRGGBB and packed with red in the lowest byte, so FF0000 gives 255 and
    // 0000FF gives 0xFF0000.
    EXPECT_EQ(HexToColor("D2D2D2"), 210u + 210u * 256 + 210u * 65536);
    EXPECT_EQ(HexToColor("FF0000"), 255u);
    EXPECT_EQ(HexToColor("0000FF"), 0xFF0000u);
    EXPECT_EQ(HexToDouble("FF"), 255.0);
    EXPECT_EQ(HexToDouble("10"), 16.0);
}

TEST(NumberFormat, DecimalTexts)
{
    struct Case
    {
        // Each row gives one value with its decimals and separator, followed by the expected texts
        // of DoubleStr, DoubleStrPoint and DoubleStrTrimmed.
        double value;
        int decimals;
        const char* separator;
        const char* plain;
        const char* grouped;
        const char* trimmed;
    };
    // 1.005 prints as 1,00 because the stored double lies just below 1.005, and negative values
    // that round to zero lose their sign.
    const Case cases[] = {
        {1.005, 2, ",", "1,00", "1,00", "1"},
        {-0.001, 2, ",", "0,00", "0,00", ""},
        {3, 0, ",", "3", "3", "3"},
        {10, 0, ",", "10", "10", "10"},
        {2.5, 2, ",", "2,50", "2,50", "2,5"},
        {0, 2, ",", "0,00", "0,00", ""},
        {1234567.5, 1, ",", "1234567,5", "1.234.567,5", "1234567,5"},
        {-123.5, 1, ".", "-123.5", "-123.5", "-123.5"},
        {-123456.5, 1, ",", "-123456,5", "-123.456,5", "-123456,5"},
        {1234567, 0, ",", "1234567", "1234567", "1234567"},
        {1234.5678, 4, ".", "1234.5678", "1,234.5678", "1234.5678"},
        {1234.5, 1, "x", "1234x5", "1,234.5", "1234x5"},
        {-0.001, 2, ".", "0.00", "0.00", ""},
        {-0.4, 0, ",", "0", "0", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.plain);
        EXPECT_EQ(DoubleStr(c.value, c.decimals, c.separator), c.plain);
        // DoubleStrPoint groups with points when the separator is a comma and otherwise writes
        // English grouping with a point whatever separator was passed; with zero decimals it does
        // not group at all.
        EXPECT_EQ(DoubleStrPoint(c.value, c.decimals, c.separator), c.grouped);
        // The trimmed form drops trailing zeros and a bare separator, and gives an empty text for
        // a value that rounds to zero.
        EXPECT_EQ(DoubleStrTrimmed(c.value, c.decimals, c.separator), c.trimmed);
    }
    EXPECT_EQ(EuroStr(1234.5), "1234,50 Euro");
    // Large values are written in full without an exponent: 301 digits, the point and two decimals
    // make 304 characters.
    EXPECT_EQ(DoubleStr(1e300, 2, ".").GetLength(), 304);
    // Texts that are no plain number read back as 0, so they lose their minus sign too.
    EXPECT_EQ(DoubleStr(-std::numeric_limits<double>::infinity(), 2, ","), "inf");
    EXPECT_EQ(DoubleStr(std::numeric_limits<double>::infinity(), 2, "."), "inf");
}

TEST(NumberFormat, UserSeparatorIsUsedWhenNoneIsGiven)
{
    {
        // Without an explicit separator the functions take the decimal mark of the user locale,
        // here a comma.
        UserLocaleGuard guard("de_DE.UTF-8");
        EXPECT_EQ(DoubleStr(1.5, 1), "1,5");
        EXPECT_EQ(AmountStrPoint(1234.5), "1.234,50");
        EXPECT_EQ(ZeroPaddedAmountStr(12.5), "000000012,50");
        // The zero-padded forms fill to twelve characters including sign and decimals, with the
        // zeros placed before the minus sign.
        EXPECT_EQ(ZeroPaddedNumberStr(-1, 2), "0000000-1,00");
        // DoubleStrOrEmpty gives an empty text when the value rounds to zero at the given number
        // of decimals.
        EXPECT_EQ(DoubleStrOrEmpty(0.001, 2, "."), "");
        EXPECT_EQ(DoubleStrOrEmpty(1.5, 1, "."), "1.5");
        EXPECT_EQ(RoundDecimals(1.23456, 2), 1.23);
        EXPECT_EQ(DoubleStrTrimmed(2.5, 2), "2,5");
    }
    {
        UserLocaleGuard guard("en_US.UTF-8");
        EXPECT_EQ(DoubleStr(1.5, 1), "1.5");
        EXPECT_EQ(AmountStrPoint(-1234.5), "-1,234.50");
        EXPECT_EQ(RoundDecimals(1.23456, 2), 1.23);
    }
    EXPECT_EQ(RoundTwoDecimals(2.345678), 2.35);
}

TEST(NumberFormat, ReadingNumbers)
{
    // StrToDouble takes whichever of comma and point comes last as decimal mark and drops the
    // other; when only points appear, reading stops at the second one, so 1.234.567 gives 1.234.
    const std::pair<const char*, double> doubles[] = {
        {"", 0},
        {"abc", 0},
        {",", 0},
        {" 7,25 ", 7.25},
        {"1.234,56", 1234.56},
        {"1,234.56", 1234.56},
        {"12,5", 12.5},
        {"1.234.567", 1.234},
        {"-3,5", -3.5},
    };
    for (const auto& [text, expected] : doubles)
        EXPECT_EQ(StrToDouble(text), expected) << text;

    // StrToInt reads a leading decimal number, clamps overflow to INT_MAX or INT_MIN and knows no
    // 0x prefix, so 0x10 reads only the 0.
    const std::pair<const char*, int> ints[] = {
        {" 42abc", 42}, {"-7", -7}, {"abc", 0}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN}, {"0x10", 0},
    };
    for (const auto& [text, expected] : ints)
        EXPECT_EQ(StrToInt(text), expected) << text;
}

TEST(NumberFormat, NumberTextsUnderGermanResources)
{
    // Spaces around a number are allowed and a minus may stand inside it, as in 1-2, but a lone
    // sign, a lone point, letters or two commas are not a number.
    const std::pair<const char*, BOOL> cases[] = {
        {"", FALSE},       {"  ", FALSE},  {"-", FALSE},  {"12,50", TRUE}, {"1,2,3", FALSE},
        {"1.234,5", TRUE}, {" -3 ", TRUE}, {"1-2", TRUE}, {"12a", FALSE},  {".", FALSE},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(IsNumberStr(text), expected) << "'" << text << "'";

    // IsYes accepts j, ja, y, yes and 1 in any letter case, but no leading space and no extra
    // letters.
    for (const char* yes : {"j", "JA", "y", "Yes", "1"})
        EXPECT_TRUE(IsYes(yes)) << yes;
    for (const char* no : {" ja", "n", "0", "", "jaa"})
        EXPECT_FALSE(IsYes(no)) << no;
}

TEST(NumberFormat, SpreadsheetColumns)
{
    // Columns count from 0 in bijective base 26: 25 is Z, 26 is AA, 701 is ZZ and 702 starts three
    // letters; a negative index gives an empty text.
    const std::pair<int, const char*> cases[] = {
        {0, "A"}, {25, "Z"}, {26, "AA"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"}, {702, "AAA"}, {-1, ""},
    };
    for (const auto& [index, expected] : cases)
        EXPECT_EQ(ExcelColumnStr(index), expected) << index;
}

TEST(NumberFormat, TimeTexts)
{
    // Plain digits are read as hours or HHMM up to four digits, and longer or empty input gives an
    // empty text; a colon form may omit zeros and loses its seconds, while an hour of 25, a minute
    // of 60 or letters give the invalid text.
    const std::pair<const char*, const char*> cases[] = {
        {"8", "08:00"},
        {"830", "08:30"},
        {"1230", "12:30"},
        {"12345", ""},
        {"", ""},
        {"8:5", "08:05"},
        {"12:30:15", "12:30"},
        {"25:00", "Invalid DateTime"},
        {"ab", "Invalid DateTime"},
        {"1260", "Invalid DateTime"},
        {"ä", "Invalid DateTime"},
        {"äöüß", "Invalid DateTime"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(TimeTextStr(text), expected) << text;

    // The fraction of an hour becomes minutes, 1.5 as 01:30, and a TRUE second argument adds a
    // seconds field.
    EXPECT_EQ(HoursToTimeStr(1.5, FALSE), "01:30");
    EXPECT_EQ(HoursToTimeStr(2.75, TRUE), "02:45:00");
    EXPECT_EQ(HoursToTimeStr(12.25, TRUE), "12:15:00");
}

TEST(NumberFormat, SmallArithmetic)
{
    // Over 200 draws RandomInt(n) must stay within 0 to n inclusive, and RandomInt(0) must give 0.
    for (int i = 0; i < 200; ++i)
    {
        int r = RandomInt(10);
        EXPECT_GE(r, 0);
        EXPECT_LE(r, 10);
    }
    EXPECT_EQ(RandomInt(0), 0);
    // Interpolate is linear between the points (x1, y1) and (x2, y2): 15 lies halfway between 10
    // and 20, so the result lies halfway between 1.0 and 3.0.
    EXPECT_DOUBLE_EQ(Interpolate(5, 0, 0.0, 10, 100.0), 50.0);
    EXPECT_DOUBLE_EQ(Interpolate(15, 10, 1.0, 20, 3.0), 2.0);
    EXPECT_EQ(AbsValue(-2.5), 2.5);
    EXPECT_EQ(NonNegative(-2.5), 0.0);
    EXPECT_EQ(NonNegative(2.5), 2.5);
}
}  // namespace
