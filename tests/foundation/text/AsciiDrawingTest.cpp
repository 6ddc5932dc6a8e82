/*
 * Tests CAsciiDrawing, a grid of text lines addressed by column and line. PutText writes text at a
 * position, creating lines and padding them with spaces as needed, and columns count UTF-8
 * characters. The connector methods draw elbow lines from +, - and | with an arrow head at the
 * end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/text/AsciiDrawing.h"

namespace
{
std::vector<std::string> Lines(const CAsciiDrawing& drawing)
{
    // The stale entry checks that GetLines replaces the array's content rather than appending to
    // it.
    CStringArray lines;
    lines.Add("stale");
    drawing.GetLines(&lines);
    std::vector<std::string> out;
    for (const CString& line : lines)
        out.push_back(line.str());
    return out;
}

TEST(AsciiDrawingTest, PutTextCreatesAndPadsLines)
{
    CAsciiDrawing drawing;
    drawing.PutText(0, 3, "d");
    EXPECT_EQ(Lines(drawing), (std::vector<std::string>{"", "", "", "d"}));

    drawing.PutText(0, 0, "xyz");
    // Gaps are filled with spaces: ab at column 5 leaves two blanks after xyz.
    drawing.PutText(5, 0, "ab");
    EXPECT_EQ(drawing.GetLine(0), "xyz  ab");
    drawing.PutText(1, 0, "Q");
    EXPECT_EQ(drawing.GetLine(0), "xQz  ab");
    EXPECT_EQ(drawing.GetLine(9), "");
    EXPECT_EQ(drawing.GetWidth(), 7);
    EXPECT_EQ(drawing.GetLineCount(), 4);
    EXPECT_EQ(drawing.GetCharAt(1, 0), 'Q');
    // Positions past the end of a line or below the last line give 0.
    EXPECT_EQ(drawing.GetCharAt(7, 0), 0);
    EXPECT_EQ(drawing.GetCharAt(0, 4), 0);
}

TEST(AsciiDrawingTest, ColumnsCountCharactersNotBytes)
{
    CAsciiDrawing drawing;
    drawing.PutText(0, 0, "Größe");
    drawing.PutText(6, 0, "€");
    // ü replaces ö as one column although their byte lengths differ from a plain letter's.
    drawing.PutText(2, 0, "ü");
    EXPECT_EQ(drawing.GetLine(0), "Grüße €");
    EXPECT_EQ(drawing.GetWidth(), 7);
    // A character outside ASCII is reported as '?'.
    EXPECT_EQ(drawing.GetCharAt(3, 0), '?');
    EXPECT_EQ(drawing.GetCharAt(4, 0), 'e');

    // Nothing lands left of column 0 or above line 0.
    drawing.PutText(-2, 1, "abcd");
    drawing.PutText(0, -1, "x");
    EXPECT_EQ(drawing.GetLine(1), "cd");
    EXPECT_EQ(drawing.GetLineCount(), 2);

    // A byte that starts no character takes one column and is drawn as U+FFFD; the line stays valid UTF-8.
    drawing.PutText(1, 1, "\xE4x");
    EXPECT_EQ(drawing.GetLine(1), "c\xEF\xBF\xBDx");
    drawing.PutText(3, 1, "y");
    EXPECT_EQ(drawing.GetLine(1), "c\xEF\xBF\xBDxy");
}

TEST(AsciiDrawingTest, Connectors)
{
    struct Case
    {
        const char* name;
        bool horizontal;
        int x1, y1, x2, y2;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"right and down", true, 0, 0, 10, 4, {"-----+", "     |", "     |", "     |", "     +---->"}},
        {"left and up: the head stands left of the end", true, 11, 2, 1, 0, {"<-----+", "      |", "      +----"}},
        {"straight right", true, 0, 0, 4, 0, {"--+->"}},
        {"down and right", false, 0, 0, 4, 4, {"|", "|", "+---+", "    |", "    v"}},
        {"up", false, 2, 4, 2, 0, {"  ^", "  |", "  +", "  |"}},
    };
    for (const Case& c : cases)
    {
        CAsciiDrawing drawing;
        if (c.horizontal)
            drawing.DrawConnectorHorizontal(c.x1, c.y1, c.x2, c.y2);
        else
            drawing.DrawConnectorVertical(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(Lines(drawing), c.lines) << c.name;
    }
}
}  // namespace
