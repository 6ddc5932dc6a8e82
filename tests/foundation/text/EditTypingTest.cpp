#include <gtest/gtest.h>

#include "foundation/text/EditTyping.h"

namespace
{
struct TypingCase
{
    const char* text;
    int selStart;
    int selEnd;
    char32_t ch;
    bool multiLine;
    bool handled;
    const char* expected;
    int caret;
};
}  // namespace

TEST(EditTypingTest, TypedCharactersChangeTextAndCaret)
{
    const TypingCase cases[] = {
        {"", 0, 0, U'a', false, true, "a", 1},
        {"abc", 1, 1, U'X', false, true, "aXbc", 2},
        {"abcdef", 4, 1, U'-', false, true, "a-ef", 2},     // selection given backwards
        {"Müller", 2, 2, U'ß', false, true, "Müßller", 3},  // positions count characters
        {"Größe", 5, 5, 8, false, true, "Größ", 4},         // Backspace removes a whole character
        {"abc", 0, 0, 8, false, true, "abc", 0},            // Backspace at the start changes nothing
        {"abc", 0, 3, 8, false, true, "", 0},               // Backspace removes the selection
        {"ab", 1, 1, U'\r', false, false, "ab", 1},         // Enter in a single-line field
        {"ab", 1, 1, U'\r', true, true, "a\nb", 2},
        {"ab", 2, 2, U'\n', true, true, "ab\n", 3},
        {"ab", 1, 1, 3, false, false, "ab", 1},  // Ctrl+C and friends are left alone
        {"ab", 1, 1, U'\t', false, false, "ab", 1},
        {"ab", 99, 99, U'c', false, true, "abc", 3},  // a caret past the end is the end
        {"ab", 1, 1, U'€', false, true, "a€b", 2},
    };
    for (const auto& c : cases)
    {
        EditBuffer buffer{c.text, c.selStart, c.selEnd};
        EXPECT_EQ(TypeCharacter(buffer, c.ch, c.multiLine), c.handled) << c.text << " + " << int(c.ch);
        EXPECT_EQ(buffer.text, c.expected) << c.text << " + " << int(c.ch);
        if (c.handled)
        {
            EXPECT_EQ(buffer.selStart, c.caret) << c.text << " + " << int(c.ch);
            EXPECT_EQ(buffer.selEnd, c.caret) << c.text << " + " << int(c.ch);
        }
    }
}

TEST(EditTypingTest, CutToMaxCharsCountsCharacters)
{
    EXPECT_EQ(CutToMaxChars("abcdef", 5), "abcde");
    EXPECT_EQ(CutToMaxChars("äöüäöü", 5), "äöüäö");  // 12 bytes, 6 characters
    EXPECT_EQ(CutToMaxChars("äöüäö", 5), "äöüäö");
    EXPECT_EQ(CutToMaxChars("abc", 0), "");
    EXPECT_EQ(CutToMaxChars("abc", -1), "abc");
}
