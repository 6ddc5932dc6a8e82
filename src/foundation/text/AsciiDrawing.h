#pragma once
// CAsciiDrawing: a canvas of characters. Text, lines, rectangles and elbow connectors are drawn into text
// lines, which the report engine turns into tables drawn with characters. Columns (x) and lines (y) count
// from 0 and count characters, not bytes. Lines exist once something is drawn on or below them and are only
// as long as their content; nothing is drawn at negative positions.

#include "platform/SelfTest.h"
#include "platform/String.h"

class CAsciiDrawing : public CObject
{
public:
    CAsciiDrawing() = default;

    // Overwrites the line from column x with the text, padding the line with blanks to reach x.
    void PutText(int x, int y, const CString& text);
    void DrawHorizontalLine(int x, int y, int length);
    void DrawVerticalLine(int x, int y, int length);
    // Corners get '+'; the sides lie between them.
    void DrawRectangle(int left, int top, int right, int bottom);
    // An elbow from (x1, y1) to (x2, y2) that runs horizontally, bends in the middle column and ends in an
    // arrow head.
    void DrawConnectorHorizontal(int x1, int y1, int x2, int y2);
    // The same turned by a quarter: vertical, bending in the middle line.
    void DrawConnectorVertical(int x1, int y1, int x2, int y2);

    // Empties the array and copies every line into it, top line first.
    void GetLines(CStringArray* lines) const;
    // "" beyond the last line.
    CString GetLine(int index) const;
    // The character at (x, y); 0 outside the drawn text, '?' for a character outside ASCII.
    char GetCharAt(int x, int y) const;
    // The length of the longest line in characters.
    int GetWidth() const;
    int GetLineCount() const { return m_lines.GetSize(); }
    // Writes every line and a line break to standard output.
    void Print() const;

private:
    CStringArray m_lines;
};

class CTest_AsciiDrawing : public CSelfTestBase
{
public:
    BOOL Test_AsciiDrawing();
};
