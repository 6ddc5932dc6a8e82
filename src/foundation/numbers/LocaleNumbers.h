#pragma once
// The user's number conventions (decimal separator, thousands separator, locale name) and the reading of a
// number in a locale. The conventions come from the environment (LC_ALL, LC_NUMERIC, LANG, the first that is
// set); a machine that names no locale, or only C or POSIX, counts as German ("de-DE", decimal ",").
// Nothing here consults the C library's locale, so GTK's LC_NUMERIC never changes a number text.

#include "platform/SelfTest.h"
#include "platform/String.h"

#include <string_view>

// The user's decimal separator, read from the environment once and kept.
char GetLocaleDecimalSeparator();
// "." when the user's decimal separator is ",", otherwise ",".
char GuessThousandsSeparator();
// The user's locale name as a language tag such as "de-DE", read once and kept.
CString GetUserLocaleName();
// Reads a number the way an input stream reads a double: leading white space skipped, thousands separators
// accepted in the integer part, reading stops at the first character that cannot continue the number, 0 when
// the text does not begin with one. English conventions unless useUserLocale is set.
double StreamToDouble(std::string_view text, bool useUserLocale);
inline double StreamToDouble(const CString& text, bool useUserLocale)
{
    return StreamToDouble(text.view(), useUserLocale);
}
inline double StreamToDouble(const char* text, bool useUserLocale)
{
    return StreamToDouble(std::string_view(text), useUserLocale);
}

// Forgets the kept conventions so that the next call reads the environment again (tests change it).
void ResetLocaleCache();

class CTest_Locale : public CSelfTestBase
{
public:
    BOOL Test_Locale();
};

class CTest__atof : public CSelfTestBase
{
public:
    BOOL Test__atof();
};
