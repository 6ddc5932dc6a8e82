/*
 * Keeps a character canvas as an array of UTF-8 lines. PutText is the only method that writes, and
 * every line, rectangle and connector is built from calls to it. Later calls overwrite what
 * earlier ones left, so the connectors put their "+" bends last, over the line characters.
 * Positions are counted by decoding characters with DecodeUtf8At, and CopyCharacter rebuilds each
 * line so that it stays valid UTF-8.
 */
#include "foundation/text/AsciiDrawing.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

REGISTER_SELFTEST(CTest_AsciiDrawing, Test_AsciiDrawing)

namespace
{
// Copies the character at pos and moves past it; a byte that starts no character becomes U+FFFD, so that every
// line of the drawing is valid UTF-8.
void CopyCharacter(std::string& out, std::string_view text, std::size_t& pos)
{
    const std::size_t start = pos;
    const char32_t cp = DecodeUtf8At(text, pos);
    // A plain ASCII byte is copied as it is; anything else is written again from the decoded code
    // point.
    if (cp < 0x80 && pos - start == 1)
        out += text[start];
    else
        AppendUtf8(out, cp);
}
}  // namespace

void CAsciiDrawing::PutText(int x, int y, const CString& text)
{
    if (y < 0)
        return;
    // Lines up to y are created even for an empty text, so PutText(0, 5, "") leaves six lines.
    while (m_lines.GetSize() <= y)
        m_lines.Add(CString());

    const std::string_view chars = text.view();
    std::size_t from = 0;
    // Characters left of column 0 are cut off.
    for (; x < 0 && from < chars.size(); ++x)
        DecodeUtf8At(chars, from);
    // With x = -2 and "Hello", "He" has been dropped and "llo" starts at column 0. When the text
    // is shorter than the cut, x is still negative here and is raised to 0.
    x = std::max(x, 0);

    // The new line is the old one up to column x (filled with blanks where it is shorter), the text, and what
    // of the old line lies beyond the text.
    const std::string_view old = m_lines[y].view();
    std::string line;
    line.reserve(old.size() + chars.size() + static_cast<std::size_t>(x));
    std::size_t pos = 0;
    int column = 0;
    for (; column < x && pos < old.size(); ++column)
        CopyCharacter(line, old, pos);
    line.append(static_cast<std::size_t>(x - column), ' ');
    // Each character written skips one character of the old line. Old "abcdef" with "XY" at column
    // 2 becomes "abXYef"; old "ab" with x = 5 gets three blanks before the text.
    while (from < chars.size())
    {
        CopyCharacter(line, chars, from);
        if (pos < old.size())
            DecodeUtf8At(old, pos);
    }
    while (pos < old.size())
        CopyCharacter(line, old, pos);
    m_lines[y] = CString(std::move(line));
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
    // In the self test, left 4 and right 19 give 14 dashes in columns 5 to 18, so sides and
    // corners never overlap and the box is 20 columns wide.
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
    // Going left, the bottom run already fills column x2, so "<" goes one column further left.
    // When x1 equals x2, no arrow is drawn.
    if (m < x2)
        PutText(x2, y2, ">");
    else if (x2 < m)
        PutText(x2 - 1, y2, "<");
    // Placed last so that the bends overwrite the "|" and "-" drawn there.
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
    // Unlike "<", "^" goes on the end point itself, over the first character of the vertical run.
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
