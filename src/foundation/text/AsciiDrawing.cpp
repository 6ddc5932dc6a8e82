#include "foundation/text/AsciiDrawing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

REGISTER_SELFTEST(CTest_AsciiDrawing, Test_AsciiDrawing)

namespace
{
std::u32string ToCodePoints(const CString& text)
{
    std::u32string out;
    const std::string_view bytes = text.view();
    std::size_t pos = 0;
    while (pos < bytes.size())
        out += DecodeUtf8At(bytes, pos);
    return out;
}

CString FromCodePoints(const std::u32string& text)
{
    std::string out;
    for (char32_t cp : text)
        AppendUtf8(out, cp);
    return CString(std::move(out));
}
}  // namespace

void CAsciiDrawing::PutText(int x, int y, const CString& text)
{
    if (y < 0)
        return;
    while (m_lines.GetSize() <= y)
        m_lines.Add(CString());

    std::u32string chars = ToCodePoints(text);
    // Characters left of column 0 are cut off.
    if (x < 0)
    {
        chars.erase(0, std::min<std::size_t>(chars.size(), static_cast<std::size_t>(-static_cast<long long>(x))));
        x = 0;
    }
    std::u32string line = ToCodePoints(m_lines[y]);
    const std::size_t end = static_cast<std::size_t>(x) + chars.size();
    if (line.size() < end)
        line.resize(end, U' ');
    std::copy(chars.begin(), chars.end(), line.begin() + x);
    m_lines[y] = FromCodePoints(line);
}

void CAsciiDrawing::DrawHorizontalLine(int x, int y, int length)
{
    if (length > 0)
        PutText(x, y, CString('-', length));
}

void CAsciiDrawing::DrawVerticalLine(int x, int y, int length)
{
    for (int i = 0; i < length; ++i)
        PutText(x, y + i, "|");
}

void CAsciiDrawing::DrawRectangle(int left, int top, int right, int bottom)
{
    DrawHorizontalLine(left + 1, top, right - left - 1);
    DrawHorizontalLine(left + 1, bottom, right - left - 1);
    DrawVerticalLine(left, top + 1, bottom - top - 1);
    DrawVerticalLine(right, top + 1, bottom - top - 1);
    PutText(left, top, "+");
    PutText(right, top, "+");
    PutText(left, bottom, "+");
    PutText(right, bottom, "+");
}

void CAsciiDrawing::DrawConnectorHorizontal(int x1, int y1, int x2, int y2)
{
    const int m = x1 + (x2 - x1) / 2;
    DrawHorizontalLine(std::min(x1, m), y1, std::abs(m - x1));
    if (y1 != y2)
        DrawVerticalLine(m, std::min(y1, y2), std::abs(y2 - y1));
    DrawHorizontalLine(std::min(m, x2), y2, std::abs(x2 - m));
    if (m < x2)
        PutText(x2, y2, ">");
    else if (x2 < m)
        PutText(x2 - 1, y2, "<");
    PutText(m, y1, "+");
    PutText(m, y2, "+");
}

void CAsciiDrawing::DrawConnectorVertical(int x1, int y1, int x2, int y2)
{
    const int m = y1 + (y2 - y1) / 2;
    DrawVerticalLine(x1, std::min(y1, m), std::abs(m - y1));
    if (x1 != x2)
        DrawHorizontalLine(std::min(x1, x2), m, std::abs(x2 - x1));
    DrawVerticalLine(x2, std::min(m, y2), std::abs(y2 - m));
    if (m < y2)
        PutText(x2, y2, "v");
    else if (y2 < m)
        PutText(x2, y2, "^");
    PutText(x1, m, "+");
    PutText(x2, m, "+");
}

void CAsciiDrawing::GetLines(CStringArray* lines) const
{
    if (!lines)
        return;
    lines->Copy(m_lines);
}

CString CAsciiDrawing::GetLine(int index) const
{
    return index >= 0 && index < m_lines.GetSize() ? m_lines[index] : CString();
}

char CAsciiDrawing::GetCharAt(int x, int y) const
{
    if (x < 0 || y < 0 || y >= m_lines.GetSize())
        return 0;
    const CString ch = CharAt(m_lines[y], x);
    if (ch.IsEmpty())
        return 0;
    return ch.GetLength() == 1 ? ch[0] : '?';
}

int CAsciiDrawing::GetWidth() const
{
    int width = 0;
    for (const CString& line : m_lines)
        width = std::max(width, CharCount(line));
    return width;
}

void CAsciiDrawing::Print() const
{
    for (const CString& line : m_lines)
        std::printf("%s\n", line.GetString());
    std::fflush(stdout);
}

BOOL CTest_AsciiDrawing::Test_AsciiDrawing()
{
    CAsciiDrawing drawing;
    drawing.PutText(2, 0, "Test");
    drawing.DrawRectangle(4, 2, 19, 6);
    drawing.DrawHorizontalLine(7, 8, 10);
    drawing.DrawVerticalLine(5, 9, 3);

    const CString side = CString(' ', 4) + "|" + CString(' ', 14) + "|";
    const CString bar = CString(' ', 5) + "|";
    const char* const border = "    +--------------+";
    const CString expected[] = {"  Test", "", border, side, side, side, border, "", "       ----------", bar, bar, bar};

    CStringArray lines;
    drawing.GetLines(&lines);
    if (lines.GetSize() != static_cast<int>(std::size(expected)))
    {
        SetErrorText("CAsciiDrawing: falsche Zeilenzahl");
        return FALSE;
    }
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        if (lines[i] != expected[i])
        {
            SetErrorText("CAsciiDrawing: Zeile " + CString(std::to_string(i)) + " ist \"" + lines[i] + "\"");
            return FALSE;
        }
    }
    return TRUE;
}
