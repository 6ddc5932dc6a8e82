/*
 * Fills placeholders in message patterns. "%1" to "%9" take the value of that number. With the
 * printf pass on, "%%" becomes "%" and each "%s" with optional flags, width and precision takes
 * the next value in order. FormatIntStr instead hands the first integer directive of a pattern to
 * snprintf. Directives are parsed by hand, and anything not understood is copied as it stands.
 */
#include "foundation/text/Placeholders.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace
{
// One printf directive of a pattern, from its "%" to its conversion character.
struct Directive
{
    // Bytes from the "%" through the conversion character, so callers step length - 1 further past
    // the "%".
    std::size_t length = 0;
    std::string flags;
    int width = -1;
    int precision = -1;
    bool lengthModifier = false;
    char conversion = 0;
};

int ReadCount(std::string_view text, std::size_t& i)
{
    int value = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
    {
        // Digits past this bound are still consumed but no longer added, which keeps value within
        // int.
        if (value < 100000)  // a larger field width is no text anybody wants
            value = value * 10 + (text[i] - '0');
        ++i;
    }
    return value;
}

// False for "*" widths and for a "%" at the end: those are copied as they stand.
bool ParseDirective(std::string_view text, std::size_t pos, Directive& d)
{
    std::size_t i = pos + 1;
    // The explicit NUL test is needed because strchr also matches the terminating NUL, so a NUL
    // byte in the text would otherwise count as a flag.
    while (i < text.size() && std::strchr("-+ #0", text[i]) && text[i] != '\0')
        d.flags += text[i++];
    if (i < text.size() && text[i] >= '0' && text[i] <= '9')
        d.width = ReadCount(text, i);
    if (i < text.size() && text[i] == '.')
    {
        ++i;
        d.precision = ReadCount(text, i);
    }
    while (i < text.size() && std::strchr("hlLqjzt", text[i]) && text[i] != '\0')
    {
        d.lengthModifier = true;
        ++i;
    }
    if (i >= text.size() || text[i] == '*')
        return false;
    d.conversion = text[i];
    // For example "%-10s" at pos 0 stops at i = 4, giving length 5.
    d.length = i + 1 - pos;
    return true;
}

// "%s" with its width and precision, both counted in characters so that no character is cut.
void AppendText(std::string& out, const CString& value, const Directive& d)
{
    CString text = d.precision >= 0 ? CharLeft(value, d.precision) : value;
    // Width and length are both counted in characters: "%5s" with "äb" pads three blanks, though
    // "äb" takes three bytes.
    int padding = d.width - CharCount(text);
    bool left = d.flags.find('-') != std::string::npos;
    if (padding > 0 && !left)
        out.append(static_cast<std::size_t>(padding), ' ');
    out += text.str();
    if (padding > 0 && left)
        out.append(static_cast<std::size_t>(padding), ' ');
}

std::string FormatOneInt(const std::string& format, char conversion, int value)
{
    bool isUnsigned = std::strchr("ouxX", conversion) != nullptr;
    auto print = [&](char* buffer, std::size_t size)
    {
        // For o, u, x and X the value is passed as unsigned int to match the conversion, so a
        // negative value prints in its unsigned form.
        return isUnsigned ? std::snprintf(buffer, size, format.c_str(), static_cast<unsigned int>(value))
                          : std::snprintf(buffer, size, format.c_str(), value);
    };
    // snprintf with a null buffer and size 0 only returns the needed length; an error or an empty
    // result gives an empty string.
    int size = print(nullptr, 0);
    if (size <= 0)
        return std::string();
    // One more than size for the terminating NUL, which is left out of the returned string.
    std::vector<char> buffer(static_cast<std::size_t>(size) + 1);
    print(buffer.data(), buffer.size());
    return std::string(buffer.data(), static_cast<std::size_t>(size));
}

CString Substitute(const CString& pattern, const CString* values, int count, bool printfPass)
{
    std::string_view text = pattern.view();
    std::string out;
    out.reserve(text.size() + 32);
    int nextArgument = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        char c = text[i];
        if (c != '%' || i + 1 >= text.size())
        {
            out += c;
            continue;
        }
        char next = text[i + 1];
        // Numbered placeholders work in both passes, but only up to count: with two values "%3" is
        // copied literally. The digit is a single character, so "%12" is value 1 followed by "2".
        if (next >= '1' && next <= '9' && next - '0' <= count)
        {
            out += values[next - '1'].str();
            ++i;
            continue;
        }
        if (!printfPass)
        {
            out += c;
            continue;
        }
        if (next == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        Directive d;
        // A numbered placeholder does not advance nextArgument, so in "%1 %s" the "%s" takes the
        // first value again; "%ls" and other conversions stay literal.
        if (ParseDirective(text, i, d) && d.conversion == 's' && !d.lengthModifier && nextArgument < count)
        {
            AppendText(out, values[nextArgument++], d);
            i += d.length - 1;
            continue;
        }
        // Only the "%" is copied here; the rest of the unused directive follows as ordinary
        // characters on later turns.
        out += c;
    }
    return CString(std::move(out));
}
}  // namespace

CString FormatStr1(const CString& pattern, const CString& value1, BOOL printfPass)
{
    const CString values[] = {value1};
    return Substitute(pattern, values, 1, printfPass);
}

CString FormatStr2(const CString& pattern, const CString& value1, const CString& value2, BOOL printfPass)
{
    const CString values[] = {value1, value2};
    return Substitute(pattern, values, 2, printfPass);
}

CString FormatStr3(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                   BOOL printfPass)
{
    const CString values[] = {value1, value2, value3};
    return Substitute(pattern, values, 3, printfPass);
}

CString FormatStr4(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                   const CString& value4, BOOL printfPass)
{
    const CString values[] = {value1, value2, value3, value4};
    return Substitute(pattern, values, 4, printfPass);
}

CString FormatStr5(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                   const CString& value4, const CString& value5, BOOL printfPass)
{
    const CString values[] = {value1, value2, value3, value4, value5};
    return Substitute(pattern, values, 5, printfPass);
}

CString FormatStr(const CString& pattern, const CString& value1, const CString& value2, const CString& value3,
                  const CString& value4, const CString& value5, const CString& value6, const CString& value7)
{
    const CString values[] = {value1, value2, value3, value4, value5, value6, value7};
    // With seven values every digit from 1 to 7 is a placeholder, and the printf pass is off.
    return Substitute(pattern, values, 7, false);
}

CString FormatIntStr(const CString& pattern, int value)
{
    std::string_view text = pattern.view();
    std::string out;
    bool used = false;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%')
        {
            out += text[i];
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        Directive d;
        // Only the first integer directive is formatted; later ones and other conversions keep
        // their characters, which are copied one by one.
        if (!used && ParseDirective(text, i, d) && std::strchr("diouxXc", d.conversion) && d.conversion != '\0')
        {
            // Rebuilt from the parts we understand, so the C library sees exactly one int directive.
            std::string format = "%" + d.flags;
            if (d.width >= 0)
                format += std::to_string(d.width);
            if (d.precision >= 0)
                format += "." + std::to_string(d.precision);
            // Any length modifier is left out, since the single argument is always a plain int.
            format += d.conversion;
            out += FormatOneInt(format, d.conversion, value);
            used = true;
            i += d.length - 1;
            continue;
        }
        out += '%';
    }
    return CString(std::move(out));
}

// --- self-tests ------------------------------------------------------------------------------------------

BOOL CTest_FormatStr::Test_FormatStr()
{
    CString got = FormatStr("Das ist %1 und %2", "A", "B", "", "", "", "", "");
    if (got != "Das ist A und B")
    {
        SetErrorText("FormatStr ergab " + got);
        return FALSE;
    }
    return TRUE;
}

REGISTER_SELFTEST(CTest_FormatStr, Test_FormatStr)
