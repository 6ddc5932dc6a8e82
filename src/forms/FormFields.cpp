/*
 * Turns form texts into numbers: FormLeadingNumber reads the leading decimal after commas become
 * points, and FormNumberFromInput first drops a thousands separator and then hands the text to it.
 */
#include "forms/FormFields.h"

#include <cctype>
#include <charconv>
#include <string>

double FormLeadingNumber(const CString& text)
{
    CString pointed = text;
    pointed.Replace(",", ".");
    const std::string in = pointed.GetString();
    std::size_t pos = 0;
    while (pos < in.size() && std::isspace(static_cast<unsigned char>(in[pos])))
        ++pos;
    bool negative = false;
    // The sign is taken here because from_chars rejects a leading plus; "-2,5x" gives -2.5.
    if (pos < in.size() && (in[pos] == '+' || in[pos] == '-'))
        negative = in[pos++] == '-';
    double value = 0.0;
    // from_chars reads the longest number at the start whatever the C library's locale; it takes no sign.
    const auto result = std::from_chars(in.data() + pos, in.data() + in.size(), value, std::chars_format::general);
    if (result.ec != std::errc())
        return 0.0;
    return negative ? -value : value;
}

double FormNumberFromInput(const CString& text)
{
    CString cleaned = text;
    const int comma = cleaned.Find(',');
    const int point = cleaned.Find('.');
    // Requiring comma > 0 ignores a comma in first place; in "1.234,56" the point at 1 precedes
    // the comma at 5, so points go and 1234.56 results.
    if (comma > 0 && point >= 0)
        cleaned.Remove(point < comma ? '.' : ',');
    return FormLeadingNumber(cleaned);
}
