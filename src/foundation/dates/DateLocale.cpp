/*
 * Holds fixed convention tables for three locales and formats and parses COleDateTime values
 * against them. The user's table is picked from the environment. Formatting splits the value into
 * its parts and writes them as the table says. Parsing runs a small character reader over the
 * text, trying a date first and then a time, and then rebuilds a value from the parts. A value
 * with no date part sits on 30 December 1899, day zero of the OLE date scale, in both directions.
 */
#include "foundation/dates/DateLocale.h"

#include <cstdlib>
#include <string>
#include <string_view>

// Returned by both formatters when the value cannot be split into its parts.
const char* const kInvalidDateTimeText = "Invalid DateTime";

namespace
{
const char* const kGermanMonths[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                       "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
const char* const kGermanMonthsShort[12] = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun",
                                            "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
const char* const kGermanDays[7] = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
const char* const kGermanDaysShort[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
const char* const kEnglishMonths[12] = {"January", "February", "March",     "April",   "May",      "June",
                                        "July",    "August",   "September", "October", "November", "December"};
const char* const kEnglishMonthsShort[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                             "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kEnglishDays[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kEnglishDaysShort[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Fields follow DateLocaleInfo in order: name, monthFirst, separator, leadingZeros,
// twelveHourClock, firstDayOfWeek, firstWeekOfYear, then the four name tables.
const DateLocaleInfo kGerman = {"de-DE",     false,           '.', true, false, 0, 2, kGermanMonths, kGermanMonthsShort,
                                kGermanDays, kGermanDaysShort};
const DateLocaleInfo kEnglishUS = {
    "en-US", true, '/', false, true, 6, 0, kEnglishMonths, kEnglishMonthsShort, kEnglishDays, kEnglishDaysShort};
const DateLocaleInfo kEnglishUK = {
    "en-GB", false, '/', true, false, 0, 2, kEnglishMonths, kEnglishMonthsShort, kEnglishDays, kEnglishDaysShort};

// "de_DE.UTF-8@euro" and the like to one of our tables.
const DateLocaleInfo& TableForLocaleName(std::string_view name)
{
    // Encoding and modifier after '.' or '@' are dropped, and the rest splits at '_' or '-' into
    // language and territory. "en_GB.UTF-8" gives language "en", territory "GB" and the UK table;
    // a bare "en" gives the US table; any other language gives German.
    std::size_t end = name.find_first_of(".@");
    std::string_view base = name.substr(0, end);
    std::size_t underscore = base.find_first_of("_-");
    std::string_view language = base.substr(0, underscore);
    std::string_view territory =
        underscore == std::string_view::npos ? std::string_view() : base.substr(underscore + 1);
    if (language == "en")
        return territory.empty() || territory == "US" ? kEnglishUS : kEnglishUK;
    return kGerman;
}

void AppendNumber(std::string& out, int value, int minDigits, char pad = '0')
{
    // The digits come from the magnitude and the sign is written before the padding, so -5 with
    // three digits gives "-005".
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0)
        out += '-';
    for (int i = static_cast<int>(digits.size()); i < minDigits; ++i)
        out += pad;
    out += digits;
}

std::string FormatShortDate(const OleDateParts& p, const DateLocaleInfo& locale)
{
    // Width 0 writes day and month bare: en-US 5 March 2024 gives "3/5/2024", while German gives
    // "05.03.2024". The year is always padded to four digits.
    int width = locale.leadingZeros ? 2 : 0;
    std::string out;
    AppendNumber(out, locale.monthFirst ? p.month : p.day, width);
    out += locale.separator;
    AppendNumber(out, locale.monthFirst ? p.day : p.month, width);
    out += locale.separator;
    AppendNumber(out, p.year, 4);
    return out;
}

std::string FormatTime(const OleDateParts& p, const DateLocaleInfo& locale)
{
    std::string out;
    if (locale.twelveHourClock)
    {
        // Hours 0 and 12 both show as 12: 13:05:09 gives "1:05:09 PM", and 0:30:00 gives "12:30:00
        // AM".
        int hour = p.hour % 12 == 0 ? 12 : p.hour % 12;
        AppendNumber(out, hour, 0);
    }
    else
        AppendNumber(out, p.hour, 2);
    out += ':';
    AppendNumber(out, p.minute, 2);
    out += ':';
    AppendNumber(out, p.second, 2);
    if (locale.twelveHourClock)
        out += p.hour < 12 ? " AM" : " PM";
    return out;
}

// A small reader over the text of ParseDateLocale.
class DateTextReader
{
public:
    // Keeps a cursor over the text. The cursor may pass the end, and Peek returns '\0' there, so
    // lookahead never reads outside the view.
    explicit DateTextReader(std::string_view text) : m_text(text) {}

    void SkipBlanks()
    {
        while (m_pos < m_text.size() && (m_text[m_pos] == ' ' || m_text[m_pos] == '\t'))
            ++m_pos;
    }
    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek(std::size_t ahead = 0) const { return m_pos + ahead < m_text.size() ? m_text[m_pos + ahead] : '\0'; }
    bool IsDigitAt(std::size_t ahead) const { return Peek(ahead) >= '0' && Peek(ahead) <= '9'; }
    void Skip(std::size_t count = 1) { m_pos += count; }
    std::size_t Position() const { return m_pos; }
    void SetPosition(std::size_t pos) { m_pos = pos; }

    // A run of at most nine digits; false when there is none or it is longer.
    bool ReadNumber(int& value, int& digits)
    {
        std::size_t start = m_pos;
        value = 0;
        while (IsDigitAt(0))
        {
            // The limit keeps the value within an int (at most 999999999); on a tenth digit the
            // reader is left nine digits in.
            if (m_pos - start >= 9)
                return false;
            value = value * 10 + (m_text[m_pos] - '0');
            ++m_pos;
        }
        digits = static_cast<int>(m_pos - start);
        return digits > 0;
    }

    // "AM" or "PM" in any case: 1 for AM, 2 for PM, 0 when neither stands here.
    int ReadMeridiem()
    {
        // Clearing bit 0x20 folds ASCII lower-case letters to upper case, so "pm" and "Pm" match
        // as well.
        char a = static_cast<char>(Peek() & ~0x20);
        char m = static_cast<char>(Peek(1) & ~0x20);
        char after = Peek(2);
        // A letter right after the pair means a word such as "AMS", not a meridiem, and nothing is
        // consumed.
        bool letterAfter = (after >= 'a' && after <= 'z') || (after >= 'A' && after <= 'Z');
        if ((a == 'A' || a == 'P') && m == 'M' && !letterAfter)
        {
            Skip(2);
            return a == 'A' ? 1 : 2;
        }
        return 0;
    }

private:
    std::string_view m_text;
    std::size_t m_pos = 0;
};

bool IsDateSeparator(char ch)
{
    return ch == '.' || ch == '/' || ch == '-';
}

struct DateParts
{
    bool present = false;
    int year = 0, month = 0, day = 0;
};

struct TimeParts
{
    bool present = false;
    int hour = 0, minute = 0, second = 0;
};

bool ReadDate(DateTextReader& reader, const DateLocaleInfo& locale, DateParts& date)
{
    std::size_t start = reader.Position();
    int n[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int count = 0;
    if (!reader.ReadNumber(n[0], digits[0]))
        return false;
    count = 1;
    // A further part needs a separator followed directly by a digit, so in "22.01." the final dot
    // ends the date.
    while (count < 3 && IsDateSeparator(reader.Peek()) && reader.IsDigitAt(1))
    {
        reader.Skip();
        if (!reader.ReadNumber(n[count], digits[count]))
            return false;
        ++count;
    }
    // A single number is not a date, so the position is restored for the caller to read it as an
    // hour.
    if (count < 2)
    {
        reader.SetPosition(start);
        return false;
    }
    if (count == 2 && reader.Peek() == '.')
        reader.Skip();  // "22.01." as Germans type it
    // Three or more digits first means year, month, day, which needs all three parts, as in
    // "2024-03-05".
    if (digits[0] >= 3)
    {
        if (count != 3)
            return false;
        date.year = n[0];
        date.month = n[1];
        date.day = n[2];
    }
    else
    {
        date.month = locale.monthFirst ? n[0] : n[1];
        date.day = locale.monthFirst ? n[1] : n[0];
        // With only two parts the year is the current one, so "22.01." reads as 22 January of this
        // year.
        if (count == 3)
        {
            date.year = n[2];
            // Years of one or two digits pivot at 30: "05" gives 2005, and "99" gives 1999.
            if (digits[2] <= 2)
                date.year += date.year < 30 ? 2000 : 1900;
        }
        else
            date.year = COleDateTime::GetCurrentTime().GetYear();
    }
    date.present = true;
    return true;
}

bool ReadTime(DateTextReader& reader, TimeParts& time)
{
    int digits = 0;
    if (!reader.ReadNumber(time.hour, digits))
        return false;
    bool withColon = false;
    if (reader.Peek() == ':' && reader.IsDigitAt(1))
    {
        reader.Skip();
        if (!reader.ReadNumber(time.minute, digits))
            return false;
        withColon = true;
        if (reader.Peek() == ':' && reader.IsDigitAt(1))
        {
            reader.Skip();
            if (!reader.ReadNumber(time.second, digits))
                return false;
        }
    }
    reader.SkipBlanks();
    int meridiem = reader.ReadMeridiem();
    // A number without a colon is a time only when AM or PM follows: "9 PM" reads, but "9" alone
    // does not.
    if (!withColon && meridiem == 0)
        return false;
    if (meridiem != 0)
    {
        if (time.hour < 1 || time.hour > 12)
            return false;
        // 12 AM becomes 0, 12 PM stays 12, and 9 PM gives 21.
        time.hour = time.hour % 12 + (meridiem == 2 ? 12 : 0);
    }
    if (time.hour > 23 || time.minute > 59 || time.second > 59)
        return false;
    time.present = true;
    return true;
}

COleDateTime InvalidValue()
{
    COleDateTime value;
    // 0.0 with status invalid is the failure value every parsing path here returns.
    value.m_dt = 0.0;
    value.m_status = COleDateTime::invalid;
    return value;
}
}  // namespace

const DateLocaleInfo& UserDateLocale()
{
    // The first variable that is set and non-empty decides, even when its locale has no table of
    // its own; the later variables are not consulted. "C.UTF-8" counts as C.
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"})
    {
        const char* value = std::getenv(variable);
        if (value && *value)
        {
            std::string_view name(value);
            if (name == "C" || name == "POSIX" || name.starts_with("C."))
                return kGerman;
            return TableForLocaleName(name);
        }
    }
    return kGerman;
}

const DateLocaleInfo& DateLocaleFor(unsigned localeId)
{
    switch (localeId)
    {
        case kLocaleGermanGermany:
            return kGerman;
        case kLocaleEnglishUS:
            return kEnglishUS;
        case kLocaleEnglishUK:
            return kEnglishUK;
        default:
            // Any other id falls back to the user's table.
            return UserDateLocale();
    }
}

CString FormatDateLocale(const COleDateTime& value, int flags, unsigned localeId)
{
    if (value.GetStatus() == COleDateTime::null)
        return CString();
    OleDateParts parts;
    // A value that cannot be split into its parts gives the invalid text.
    if (!value.GetParts(parts))
        return kInvalidDateTimeText;
    const DateLocaleInfo& locale = DateLocaleFor(localeId);
    // Day zero of the OLE scale marks a value without a date part, and midnight marks one without
    // a time part.
    bool noDate = parts.year == 1899 && parts.month == 12 && parts.day == 30;
    bool noTime = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
    // kDateValueOnly is checked first, so even a time-only value is printed as 30 December 1899.
    if (flags == kDateValueOnly)
        return FormatShortDate(parts, locale);
    if (flags == kTimeValueOnly || noDate)
        return FormatTime(parts, locale);
    if (noTime)
        return FormatShortDate(parts, locale);
    return FormatShortDate(parts, locale) + " " + FormatTime(parts, locale);
}

COleDateTime ParseDateLocale(const CString& text, int flags, unsigned localeId)
{
    const DateLocaleInfo& locale = DateLocaleFor(localeId);
    DateTextReader reader(text.view());
    DateParts date;
    TimeParts time;
    reader.SkipBlanks();
    std::size_t start = reader.Position();
    // A date that runs straight into ':' is discarded, and the text is read again from its start
    // as a time.
    if (!ReadDate(reader, locale, date) || reader.Peek() == ':')
    {
        date = DateParts();
        reader.SetPosition(start);
    }
    reader.SkipBlanks();
    // Anything after the date must be a time, and nothing may follow that time. An empty text
    // reads as neither and is invalid.
    if (!reader.AtEnd() && !ReadTime(reader, time))
        return InvalidValue();
    reader.SkipBlanks();
    if (!reader.AtEnd() || (!date.present && !time.present))
        return InvalidValue();

    // Parts of the unwanted kind are dropped only after reading, so "22.01.2024 14:30" with
    // kDateValueOnly keeps just the date.
    if (flags == kDateValueOnly)
        time = TimeParts();
    if (flags == kTimeValueOnly)
        date = DateParts();
    if (date.present)
    {
        // The day must exist even when only the time is kept.
        DATE check = 0.0;
        if (!OleDateFromParts(date.year, date.month, date.day, 0, 0, 0, check))
            return InvalidValue();
    }
    DATE result = 0.0;
    // Without a date the time is placed on 30 December 1899, so FormatDateLocale shows such a
    // value as a time only.
    int year = date.present ? date.year : 1899;
    int month = date.present ? date.month : 12;
    int day = date.present ? date.day : 30;
    if (!OleDateFromParts(year, month, day, time.hour, time.minute, time.second, result))
        return InvalidValue();
    return COleDateTime(result);
}

CString FormatDatePattern(const COleDateTime& value, const CString& pattern)
{
    if (value.GetStatus() == COleDateTime::null)
        return CString();
    OleDateParts p;
    if (!value.GetParts(p))
        return kInvalidDateTimeText;
    const DateLocaleInfo& locale = UserDateLocale();
    std::string out;
    std::string_view s = pattern.view();
    for (std::size_t i = 0; i < s.size(); ++i)
    {
        // A '%' at the very end has no directive and is copied as it stands.
        if (s[i] != '%' || i + 1 >= s.size())
        {
            out += s[i];
            continue;
        }
        char directive = s[++i];
        switch (directive)
        {
            case 'a':
                // Indexing the Sunday-first name tables with dayOfWeek - 1 makes 1 stand for
                // Sunday; %w below turns that into 0.
                out += locale.dayShortNames[p.dayOfWeek - 1];
                break;
            case 'A':
                out += locale.dayNames[p.dayOfWeek - 1];
                break;
            case 'b':
                out += locale.monthShortNames[p.month - 1];
                break;
            case 'B':
                out += locale.monthNames[p.month - 1];
                break;
            case 'd':
                AppendNumber(out, p.day, 2);
                break;
            case 'e':
                AppendNumber(out, p.day, 2, ' ');
                break;
            case 'H':
                AppendNumber(out, p.hour, 2);
                break;
            case 'I':
                AppendNumber(out, p.hour % 12 == 0 ? 12 : p.hour % 12, 2);
                break;
            case 'j':
                AppendNumber(out, p.dayOfYear, 3);
                break;
            case 'm':
                AppendNumber(out, p.month, 2);
                break;
            case 'M':
                AppendNumber(out, p.minute, 2);
                break;
            case 'p':
                out += p.hour < 12 ? "AM" : "PM";
                break;
            case 'S':
                AppendNumber(out, p.second, 2);
                break;
            case 'w':
                AppendNumber(out, p.dayOfWeek - 1, 0);
                break;
            case 'y':
                AppendNumber(out, p.year % 100, 2);
                break;
            case 'Y':
                // %Y is unpadded, unlike %y, which keeps two digits: the year 2005 gives "05".
                AppendNumber(out, p.year, 0);
                break;
            case '%':
                out += '%';
                break;
            default:
                // An unknown directive is copied together with its '%'.
                out += '%';
                out += directive;
                break;
        }
    }
    return CString(out);
}
