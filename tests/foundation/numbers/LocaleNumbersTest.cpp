/*
 * Checks how the locale helpers derive a locale name and the decimal and thousands separators from
 * LANG, LC_NUMERIC and LC_ALL, that these values are cached until ResetLocaleCache, and how
 * StreamToDouble parses text with English or user conventions. UserLocaleGuard sets the three
 * variables for one scope, and a null pointer in a case stands for an unset variable.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/numbers/LocaleNumbers.h"
#include "foundation/numbers/UserLocaleGuard.h"

namespace
{
// One environment: values for LANG, LC_NUMERIC and LC_ALL, then the expected locale name with a
// hyphen and its decimal separator.
struct EnvironmentCase
{
    const char* lang;
    const char* lcNumeric;
    const char* lcAll;
    const char* name;
    char decimal;
};

TEST(LocaleNumbers, ConventionsFollowTheEnvironment)
{
    // Unset, empty, C and POSIX settings all fall back to de-DE; LC_ALL wins over LC_NUMERIC,
    // which wins over LANG, and the encoding and @ modifier are dropped from the name.
    const EnvironmentCase cases[] = {
        {nullptr, nullptr, nullptr, "de-DE", ','},
        {"C.UTF-8", nullptr, nullptr, "de-DE", ','},
        {"POSIX", nullptr, nullptr, "de-DE", ','},
        {"", "", "", "de-DE", ','},
        {"en_US.UTF-8", nullptr, nullptr, "en-US", '.'},
        {"de_DE.UTF-8", nullptr, nullptr, "de-DE", ','},
        {"en_US.UTF-8", "de_AT.UTF-8", nullptr, "de-AT", ','},
        {"en_US.UTF-8", "en_GB.UTF-8", "fr_FR.UTF-8@euro", "fr-FR", ','},
        {"de_CH.UTF-8", nullptr, nullptr, "de-CH", '.'},
        {"es", nullptr, nullptr, "es", ','},
        {"ja_JP.eucJP", nullptr, nullptr, "ja-JP", '.'},
    };
    for (const EnvironmentCase& c : cases)
    {
        UserLocaleGuard guard(c.lang, c.lcNumeric, c.lcAll);
        SCOPED_TRACE(std::string("LANG=") + (c.lang ? c.lang : "(unset)"));
        EXPECT_EQ(GetUserLocaleName(), c.name);
        EXPECT_EQ(GetLocaleDecimalSeparator(), c.decimal);
        // The thousands separator is guessed as the other one of comma and point, so de-CH with a
        // decimal point gets a comma.
        EXPECT_EQ(GuessThousandsSeparator(), c.decimal == ',' ? '.' : ',');
    }
}

TEST(LocaleNumbers, ConventionsAreReadOnceUntilReset)
{
    UserLocaleGuard guard("en_US.UTF-8");
    EXPECT_EQ(GetLocaleDecimalSeparator(), '.');
    EXPECT_EQ(GetUserLocaleName(), "en-US");
    qvtest::ScopedEnv german("LANG", "de_DE.UTF-8");
    // Changing LANG has no effect while the cached values are still in place.
    EXPECT_EQ(GetLocaleDecimalSeparator(), '.');
    EXPECT_EQ(GetUserLocaleName(), "en-US");
    ResetLocaleCache();
    EXPECT_EQ(GetLocaleDecimalSeparator(), ',');
    EXPECT_EQ(GetUserLocaleName(), "de-DE");
}

TEST(LocaleNumbers, StreamToDoubleReadsEnglishNumbers)
{
    // English reading: a comma after digits is skipped as grouping but a leading comma ends the
    // number, parsing stops at the first character that can't continue it, an incomplete exponent
    // is ignored, overflow clamps to the largest finite double and underflow gives 0.
    const std::pair<const char*, double> cases[] = {
        {"  12.5abc", 12.5},
        {"abc", 0},
        {"", 0},
        {"1,333.12", 1333.12},
        {"-1,234.5", -1234.5},
        {"+3", 3},
        {".5", 0.5},
        {"\t\n 7", 7},
        {"1.5.6", 1.5},
        {",5", 0},
        {"12,", 12},
        {"1e3", 1000},
        {"2e", 2},
        {"2e+x", 2},
        {"1E-2x", 0.01},
        {"-", 0},
        {"1e400", std::numeric_limits<double>::max()},
        {"-1e400", -std::numeric_limits<double>::max()},
        {"1e-400", 0},
        {"0.000e99999999999999999999", 0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(StreamToDouble(text, false), expected) << text;
}

TEST(LocaleNumbers, StreamToDoubleInTheUserLocale)
{
    {
        UserLocaleGuard guard("de_DE.UTF-8");
        EXPECT_EQ(StreamToDouble("1.333,12", true), 1333.12);
        EXPECT_EQ(StreamToDouble("12,5", true), 12.5);
        // With user conventions on a German locale the point is the grouping character, so 12.5
        // reads as 125.
        EXPECT_EQ(StreamToDouble("12.5", true), 125);
        EXPECT_EQ(StreamToDouble("1,333.12", false), 1333.12);
    }
    {
        UserLocaleGuard guard("en_US.UTF-8");
        EXPECT_EQ(StreamToDouble("1,333.12", true), 1333.12);
        EXPECT_EQ(StreamToDouble("12,5", true), 125);
    }
}

TEST(LocaleNumbers, SelfTestsHoldOnGermanAndOtherSystems)
{
    for (const char* lang : {"de_DE.UTF-8", "C.UTF-8", "en_US.UTF-8"})
    {
        // The built-in self-tests must pass under German, C and English user locales alike.
        UserLocaleGuard guard(lang);
        CTest_Locale locale;
        EXPECT_TRUE(locale.Test_Locale()) << lang << ": " << locale.GetErrorText().c_str();
        CTest__atof atof;
        EXPECT_TRUE(atof.Test__atof()) << lang << ": " << atof.GetErrorText().c_str();
    }
}
}  // namespace
