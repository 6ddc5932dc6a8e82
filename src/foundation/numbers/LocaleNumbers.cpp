/*
 * Works out the decimal separator and a locale name from environment variables alone, by matching
 * language and territory against two fixed lists. Both results are kept in process-wide caches,
 * which ResetLocaleCache clears. ReadNumber parses by hand: it copies the digits, minus any
 * thousands separators, into a thread-local buffer in the point form that std::from_chars reads.
 * It then converts that buffer and settles out-of-range results itself. StreamToDouble only
 * chooses the separators for it.
 */
#include "foundation/numbers/LocaleNumbers.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cstdlib>
#include <limits>
#include <mutex>
#include <string>
#include <string_view>

namespace
{
struct LocaleConventions
{
    CString name;  // "de-DE"
    char decimal;  // ',' or '.'
};

// Languages that write a decimal comma, in the common conventions of their main territories.
constexpr const char* kCommaLanguages[] = {
    "af", "an", "ast", "az", "be", "bg", "br", "bs", "ca", "cs", "da", "de", "el", "es", "et",
    "eu", "fi", "fo",  "fr", "fy", "gl", "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "kl",
    "ky", "lb", "li",  "lt", "lv", "mk", "mn", "nb", "nl", "nn", "no", "oc", "pl", "pt", "ro",
    "ru", "se", "sk",  "sl", "sq", "sr", "sv", "tk", "tr", "uk", "uz", "vi", "wa",
};

// Territories whose convention differs from their language's.
constexpr const char* kPointTerritories[] = {
    "de_CH", "de_LI", "it_CH", "es_DO", "es_GT", "es_HN", "es_MX", "es_NI", "es_PA", "es_PR", "es_SV", "es_US",
};

// The fallback for an unset, C or POSIX locale, and for one with no language part.
LocaleConventions GermanDefault()
{
    return {"de-DE", ','};
}

// The locale the environment names for numbers, as POSIX resolves it: the first set of LC_ALL, LC_NUMERIC, LANG.
std::string EnvironmentLocale()
{
    // An empty value counts as unset, so the search moves on to the next variable.
    for (const char* var : {"LC_ALL", "LC_NUMERIC", "LANG"})
    {
        const char* value = std::getenv(var);
        if (value && *value)
            return value;
    }
    return std::string();
}

LocaleConventions ResolveConventions()
{
    std::string locale = EnvironmentLocale();
    // "de_DE.UTF-8@euro": the code set and modifier say nothing about numbers.
    std::size_t cut = locale.find_first_of(".@");
    if (cut != std::string::npos)
        locale.erase(cut);
    if (locale.empty() || locale == "C" || locale == "POSIX")
        return GermanDefault();

    // "de_CH" splits into language "de" and territory "CH", while "de" alone gives an empty
    // territory. A locale starting with '_' leaves the language empty.
    std::string language = locale.substr(0, locale.find('_'));
    std::string territory = locale.find('_') == std::string::npos ? std::string() : locale.substr(locale.find('_') + 1);
    if (language.empty())
        return GermanDefault();

    // A point by default. A comma language switches to ',', and a listed territory switches back,
    // so "de_CH" ends with '.' while "de_AT" keeps ','.
    char decimal = '.';
    for (const char* lang : kCommaLanguages)
        if (language == lang)
            decimal = ',';
    // With no territory the pair ends in '_' and matches no listed territory.
    std::string pair = language + "_" + territory;
    for (const char* t : kPointTerritories)
        if (pair == t)
            decimal = '.';

    // The tag joins its parts with '-', so "pt_BR" becomes "pt-BR".
    CString name(language);
    if (!territory.empty())
        name += "-" + CString(territory);
    return {name, decimal};
}

// 0 marks the separator as unresolved. A single char fits an atomic, whereas the CString name
// below is guarded by the mutex.
std::atomic<char> g_decimalSeparator{0};
std::mutex g_nameMutex;
CString g_localeName;

bool IsStreamSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal exponent of the leading significant digit of digits "intPart.fracPart" scaled by 10^exponent.
long long Magnitude(std::string_view intPart, std::string_view fracPart, long long exponent)
{
    // Counts integer digits from the first non-zero one. "00123" with exponent 2 gives 3 + 2 = 5,
    // and any result above 0 means the value is at least 1.
    std::size_t lead = intPart.find_first_not_of('0');
    if (lead != std::string_view::npos)
        return static_cast<long long>(intPart.size() - lead) + exponent;
    // With only zeros before the point, "0.0012" has fracLead 2 and gives -2. A number made of
    // zeros gives the smallest long long, so it never counts as large.
    std::size_t fracLead = fracPart.find_first_not_of('0');
    if (fracLead == std::string_view::npos)
        return std::numeric_limits<long long>::min();
    return -static_cast<long long>(fracLead) + exponent;
}

double ReadNumber(std::string_view text, char decimal, char thousands)
{
    std::size_t i = 0;
    while (i < text.size() && IsStreamSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
    {
        negative = text[i] == '-';
        ++i;
    }
    // The digits are gathered as "int.frac" into one buffer the thread keeps: a conversion reads millions of
    // numbers, and none of them should cost an allocation.
    thread_local std::string clean;
    clean.clear();
    // A thousands separator is taken only after a first digit, and in any grouping. So "1,2,3"
    // reads as 123, while ",5" ends the loop at once.
    while (i < text.size() && (IsDigit(text[i]) || (text[i] == thousands && !clean.empty())))
    {
        if (text[i] != thousands)
            clean += text[i];
        ++i;
    }
    const std::size_t intLength = clean.size();
    // The point goes in whatever the locale, because from_chars reads only that form.
    clean += '.';
    if (i < text.size() && text[i] == decimal)
    {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            clean += text[i++];
    }
    const std::size_t fracLength = clean.size() - intLength - 1;
    // No digit on either side of the separator means no number, so the result is 0 even if an
    // exponent follows.
    if (intLength == 0 && fracLength == 0)
        return 0.0;

    long long exponent = 0;
    bool hasExponent = false;
    // An 'e' followed by no digits, as in "1e" or "1e+", leaves hasExponent false, so the 'e' is
    // not part of the number and 1 is read.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        std::size_t j = i + 1;
        bool exponentNegative = false;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            exponentNegative = text[j++] == '-';
        // Saturated: far beyond the range of a double either way.
        while (j < text.size() && IsDigit(text[j]))
        {
            hasExponent = true;
            exponent = std::min(exponent * 10 + (text[j++] - '0'), 1000000000LL);
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    // ".5" becomes "0.5". digitsBegin records that one-character shift so the parts can be found
    // again below.
    if (intLength == 0)
        clean.insert(clean.begin(), '0');
    const std::size_t digitsBegin = intLength == 0 ? 1 : 0;
    // The exponent, at most 10^9 in size, is written back in decimal after 'e'. This happens only
    // when digits followed the 'e'.
    if (hasExponent)
    {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, exponent).ptr;
        clean += 'e';
        clean.append(digits, end);
    }
    double value = 0.0;
    auto result = std::from_chars(clean.data(), clean.data() + clean.size(), value);
    // On out-of-range, from_chars leaves value untouched, so the result is chosen here. 1e400 has
    // magnitude 1 + 400 > 0 and gives the largest double; 1e-400 gives -399 and so 0.
    if (result.ec == std::errc::result_out_of_range)
    {
        const std::string_view all(clean);
        const std::string_view intPart = all.substr(digitsBegin, intLength);
        const std::string_view fracPart = all.substr(digitsBegin + intLength + 1, fracLength);
        value = Magnitude(intPart, fracPart, exponent) > 0 ? std::numeric_limits<double>::max() : 0.0;
    }
    // The sign comes last, so "-1e400" gives the lowest finite double.
    return negative ? -value : value;
}
}  // namespace

char GetLocaleDecimalSeparator()
{
    // Two threads may both resolve the separator on first use; each stores what it read from the
    // environment.
    char cached = g_decimalSeparator.load(std::memory_order_relaxed);
    if (cached == 0)
    {
        cached = ResolveConventions().decimal;
        g_decimalSeparator.store(cached, std::memory_order_relaxed);
    }
    return cached;
}

char GuessThousandsSeparator()
{
    return GetLocaleDecimalSeparator() == ',' ? '.' : ',';
}

CString GetUserLocaleName()
{
    std::lock_guard<std::mutex> lock(g_nameMutex);
    // An empty name marks it unresolved. ResolveConventions always returns a non-empty name, so
    // the environment is read once until ResetLocaleCache.
    if (g_localeName.IsEmpty())
        g_localeName = ResolveConventions().name;
    return g_localeName;
}

double StreamToDouble(std::string_view text, bool useUserLocale)
{
    if (useUserLocale)
        return ReadNumber(text, GetLocaleDecimalSeparator(), GuessThousandsSeparator());
    // English form: '.' as decimal and ',' as thousands separator, whatever the user's locale.
    return ReadNumber(text, '.', ',');
}

void ResetLocaleCache()
{
    // The separator is cleared outside the lock because the two caches are independent of each
    // other.
    g_decimalSeparator.store(0, std::memory_order_relaxed);
    std::lock_guard<std::mutex> lock(g_nameMutex);
    g_localeName.Empty();
}

// --- self-tests ------------------------------------------------------------------------------------------

BOOL CTest_Locale::Test_Locale()
{
    CString name = GetUserLocaleName();
    // The program's own checks assume a German user. A machine that names another locale must still give a
    // tag of the form "ll" or "ll-CC".
    std::string env = EnvironmentLocale();
    // Besides the cases ResolveConventions falls back on, this accepts a "C." code set and any
    // "de_DE" locale, both of which resolve to "de-DE".
    bool german = env.empty() || env == "C" || env == "POSIX" || env.rfind("C.", 0) == 0 || env.rfind("de_DE", 0) == 0;
    if (german)
    {
        if (name != "de-DE")
        {
            SetErrorText("Gebietsschema " + name + " statt de-DE");
            return FALSE;
        }
        return TRUE;
    }
    int dash = name.Find('-');
    CString language = dash < 0 ? name : name.Left(dash);
    // Only the language part is checked: it needs at least two lower-case ASCII letters.
    if (language.GetLength() < 2 || language.SpanIncluding("abcdefghijklmnopqrstuvwxyz") != language)
    {
        SetErrorText("Gebietsschema " + name + " ist kein gültiger Name");
        return FALSE;
    }
    return TRUE;
}

BOOL CTest__atof::Test__atof()
{
    // "1.333,12" on a German system: the user's own separators.
    CString userText = CString("1") + GuessThousandsSeparator() + "333" + GetLocaleDecimalSeparator() + "12";
    if (StreamToDouble(userText, true) != 1333.12)
    {
        SetErrorText("StreamToDouble(" + userText + ") im Gebietsschema des Benutzers");
        return FALSE;
    }
    if (StreamToDouble("1,333.12", false) != 1333.12)
    {
        SetErrorText("StreamToDouble(1,333.12) im englischen Gebietsschema");
        return FALSE;
    }
    return TRUE;
}

// Registration adds both checks to the program's self-tests.
REGISTER_SELFTEST(CTest_Locale, Test_Locale)
REGISTER_SELFTEST(CTest__atof, Test__atof)
