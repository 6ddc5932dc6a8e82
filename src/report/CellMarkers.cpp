/*
 * Reads the format markers of cell texts in two ways. ReadCellFormat scans the leading run loosely
 * to get weight, slant and size. CellMarkers records every exact marker with its offset, so
 * Without can cut out chosen ones. MarkerLength tests the fixed forms before the size form. The
 * constructor moves past each match, so recorded markers never overlap.
 */
#include "report/CellMarkers.h"

#include <algorithm>

namespace
{
bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The length of the exact marker at the start of the text, 0 when there is none.
std::size_t MarkerLength(std::string_view text, CellMarkers::Kind& kind)
{
    // "{\b}" is tested before "{\b\i}" but cannot match its start, since it needs "}" where that
    // has "\".
    static constexpr std::pair<std::string_view, CellMarkers::Kind> fixed[] = {
        {"{\\b}", CellMarkers::Kind::Bold},
        {"{\\i}", CellMarkers::Kind::Italic},
        {"{\\b\\i}", CellMarkers::Kind::BoldItalic},
    };
    for (const auto& [marker, markerKind] : fixed)
    {
        if (text.starts_with(marker))
        {
            kind = markerKind;
            return marker.size();
        }
    }
    if (!text.starts_with("{\\fs"))
        return 0;
    // 4 is the length of "{\fs"; at least one digit and a "}" must follow. "{\fs12}" has length 7,
    // while "{\fs}" and "{\fs12" are no markers.
    std::size_t end = 4;
    while (end < text.size() && IsAsciiDigit(text[end]))
        ++end;
    if (end == 4 || end == text.size() || text[end] != '}')
        return 0;
    kind = CellMarkers::Kind::Size;
    return end + 1;
}
}  // namespace

CellFormat ReadCellFormat(std::string_view in, int baseSize)
{
    CellFormat format;
    format.size = baseSize;
    // A cell of three bytes or fewer, or one not opening with "{", keeps the base size and
    // textStart 0.
    if (in.size() <= 3 || in[0] != '{')
        return format;
    std::size_t i = 1;
    while (i < in.size())
    {
        if (in[i] == '\\')
        {
            std::size_t end = i + 1;
            // A control word is the letters after the backslash; words other than b, i and fs,
            // such as "u", are passed over.
            while (end < in.size() && IsAsciiLetter(in[end]))
                ++end;
            const std::string_view word = in.substr(i + 1, end - i - 1);
            if (word == "b")
                format.weight = 900;
            else if (word == "i")
                format.italic = 1;
            else if (word == "fs")
            {
                std::size_t digits = end;
                int value = 0;
                // Digits are read only while the value is below 10000, so "{\fs123456}" gives
                // 12345; the last digit is then skipped like any other character.
                while (digits < in.size() && IsAsciiDigit(in[digits]) && value < 10000)
                    value = value * 10 + (in[digits++] - '0');
                // A "\fs" without digits keeps the size read before.
                if (digits > end)
                    format.size = value;
                end = digits;
            }
            i = end;
            continue;
        }
        if (in[i] == '}')
        {
            // "}{" joins two groups into one run: "{\b}{\fs9}X" is bold, 9 points, with text from
            // "X" at offset 10.
            if (i + 1 < in.size() && in[i + 1] == '{')
            {
                i += 2;
                continue;
            }
            format.textStart = i + 1;
            return format;
        }
        ++i;
    }
    // The run never closed: textStart stays 0, but the flags read so far are returned.
    return format;
}

CellMarkers::CellMarkers(const CString& text) : m_text(text)
{
    const std::string_view in = m_text.view();
    for (std::size_t i = in.find('{'); i != std::string_view::npos; i = in.find('{', i))
    {
        Kind kind = Kind::Bold;
        const std::size_t length = MarkerLength(in.substr(i), kind);
        if (length == 0)
        {
            // Not a marker: the search for the next "{" starts one byte on.
            ++i;
            continue;
        }
        m_markers.push_back({kind, i, length});
        // The search continues after the marker, so its bytes are not read again.
        i += length;
    }
}

bool CellMarkers::Has(Kind kind) const
{
    return std::any_of(m_markers.begin(), m_markers.end(), [kind](const Marker& m) { return m.kind == kind; });
}

std::string_view CellMarkers::SizeDigits(const Marker& marker) const
{
    if (marker.kind != Kind::Size)
        return {};
    // The digits lie between "{\fs" (4 bytes) and "}", hence length minus 5: "12" for "{\fs12}".
    return m_text.view().substr(marker.start + 4, marker.length - 5);
}
