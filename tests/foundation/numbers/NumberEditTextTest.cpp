/*
 * Tests the helpers behind a number entry field: which partial texts are accepted while typing,
 * the message for a value above its maximum, and how DoubleFromInput reads typed text with either
 * comma or point as decimal mark. The results must not depend on the C library's numeric locale.
 */
#include <gtest/gtest.h>

#include <clocale>

#include "foundation/numbers/NumberEditText.h"

TEST(NumberEditTextTest, AcceptedTextsWhileTyping)
{
    struct Case
    {
        const char* typed;
        bool accepted;
    };
    // Comma and point both work as decimal mark, but only one mark in total; an empty text or a
    // lone sign is accepted, while a trailing exponent letter, a trailing space, hex, inf or
    // grouping is not.
    const Case cases[] = {
        {"", true},      {"-", true},     {"+", true},     {"1", true},    {"-1", true},        {"1,", true},
        {"1,5", true},   {"1.5", true},   {"150", true},   {"1e5", true},  {" 1", true},        {"1e", false},
        {"1,5,", false}, {"1.5.", false}, {"1,5.", false}, {".", false},   {",", false},        {"--", false},
        {"1 ", false},   {"a", false},    {"0x1A", false}, {"inf", false}, {"1.234,56", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IsAcceptedNumberText(c.typed), c.accepted) << c.typed;
}

TEST(NumberEditTextTest, ReadingIgnoresTheCLibraryLocale)
{
    // GTK switches the C library to the user's locale; a German one must not change what a field accepts.
    const char* old = std::setlocale(LC_NUMERIC, nullptr);
    std::string saved = old ? old : "C";
    // LC_NUMERIC is process-wide, so the saved name is put back at the end; when the German locale
    // can't be set the test is skipped before anything changed.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    EXPECT_TRUE(IsAcceptedNumberText("1,5"));
    EXPECT_TRUE(IsAcceptedNumberText("1.5"));
    EXPECT_EQ(NumberTooLargeMessage("150", 100.0, FALSE), "Wert 150 zu groß.Max 100.00.");
    std::setlocale(LC_NUMERIC, saved.c_str());
}

TEST(NumberEditTextTest, TooLargeMessage)
{
    EXPECT_EQ(NumberTooLargeMessage("150", 100.0, FALSE), "Wert 150 zu groß.Max 100.00.");
    // A TRUE last argument prints the maximum without decimals, so 1.25 shows as 1, while FALSE
    // prints 100.00.
    EXPECT_EQ(NumberTooLargeMessage("1.5", 1.25, TRUE), "Wert 1.5 zu groß.Max 1.");
    EXPECT_EQ(NumberTooLargeMessage("%s", 100.0, TRUE), "Wert %s zu groß.Max 100.") << "typed text is no format";
}

TEST(NumberEditTextTest, DoubleFromInputDropsThousandsSeparators)
{
    struct Case
    {
        const char* typed;
        double value;
    };
    // Where both marks appear the last one is the decimal mark and the other is dropped, so 5,5.5
    // gives 55.5; a repeated point with no comma ends the reading, so 1.2.3 gives 1.2.
    const Case cases[] = {{"0,5", 0.5},    {"1.234,56", 1234.56}, {"1,234.56", 1234.56},
                          {"5,5.5", 55.5}, {"1.2.3", 1.2},        {"abc", 0.0},
                          {"", 0.0},       {"-3,25", -3.25},      {"1.234.567,8", 1234567.8}};
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(DoubleFromInput(c.typed), c.value) << c.typed;
}
