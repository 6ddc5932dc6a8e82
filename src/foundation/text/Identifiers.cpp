/*
 * Turns user text into name-safe strings: punctuation becomes underscores and German and French
 * letters are spelt out in ASCII, then the result is optionally upper-cased and fixed in width, or
 * joined into camel case. A self-test checks BezeichnerStr on umlauts and a circumflex.
 */
#include "foundation/text/Identifiers.h"

#include "foundation/text/StringCut.h"

namespace
{
struct Replacement
{
    const char* from;
    const char* to;
};

// The order matters only in that it is the order the replacements have always been made in.
constexpr Replacement kUmlauts[] = {
    {"ä", "ae"}, {"ö", "oe"}, {"ü", "ue"}, {"ß", "ss"}, {"Ä", "Ae"}, {"Ö", "Oe"}, {"Ü", "Ue"}, {"â", "a"}, {"ê", "e"},
    {"î", "i"},  {"ô", "o"},  {"û", "u"},  {"é", "e"},  {"è", "e"},  {"à", "a"},  {"ù", "u"},  {"ç", "c"}, {"Â", "A"},
    {"Ê", "E"},  {"Î", "I"},  {"Ô", "O"},  {"Û", "U"},  {"É", "E"},  {"È", "E"},  {"À", "A"},  {"Ù", "U"}, {"Ç", "C"},
};

// Each single character here becomes "_" in BezeichnerStr; the backslash and the double quote are
// escaped in the literal.
constexpr char kNotInNames[] = " .,()&%:\\\t-+*/?\"'{[]}!$";
}  // namespace

CString ReplaceUmlauts(const CString& text)
{
    CString result(text);
    // Every replaced character is two bytes of UTF-8, so ASCII-only text can skip the table.
    bool ascii = true;
    for (char c : result.view())
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii)
        return result;
    for (const Replacement& r : kUmlauts)
        result.Replace(r.from, r.to);
    return result;
}

CString BezeichnerStr(const CString& text)
{
    CString result(text);
    for (const char* c = kNotInNames; *c; ++c)
        result.Replace(*c, '_');
    return ReplaceUmlauts(result);
}

CString KeyStr(const CString& text, int width)
{
    CString key = BezeichnerStr(text);
    key.MakeUpper();
    return FixWidthStr(key, width);
}

CString CamelIdentifierStr(const CString& text)
{
    CString result(text);
    // Spelling out the German letters before the capitalising loop lets a blank before an umlaut
    // capitalise it: " äpfel" -> " aepfel" -> "Aepfel".
    const Replacement german[] = {{"Ä", "Ae"}, {"Ü", "Ue"}, {"Ö", "Oe"}, {"ä", "ae"},
                                  {"ü", "ue"}, {"ö", "oe"}, {"ß", "ss"}};
    for (const Replacement& r : german)
        result.Replace(r.from, r.to);
    // A blank followed by a lower-case ASCII letter becomes that letter upper-cased, so "in cm"
    // gives "InCm" once the remaining blanks are removed below; a blank before any other character
    // just vanishes.
    for (char c = 'a'; c <= 'z'; ++c)
    {
        char blankLower[] = {' ', c, '\0'};
        char upper[] = {static_cast<char>(c - 'a' + 'A'), '\0'};
        result.Replace(blankLower, upper);
    }
    result.Remove(' ');
    return BezeichnerStr(result);
}

BOOL CTest_Test_BezeichnerStr::Test_Test_BezeichnerStr()
{
    struct
    {
        const char* text;
        const char* expected;
    } cases[] = {{"abcäüöÄÜÖ", "abcaeueoeAeUeOe"}, {"â", "a"}};
    for (const auto& c : cases)
    {
        CString got = BezeichnerStr(c.text);
        if (got != c.expected)
        {
            SetErrorText(CString("BezeichnerStr(\"") + c.text + "\") ergab \"" + got + "\" statt \"" + c.expected +
                         "\"");
            return FALSE;
        }
    }
    return TRUE;
}
REGISTER_SELFTEST(CTest_Test_BezeichnerStr, Test_Test_BezeichnerStr)
