#include <gtest/gtest.h>

#include <vector>

#include "foundation/text/FieldSplitter.h"

namespace
{
std::vector<std::string> Split(const char* text, char separator = ';', int maximum = 32000)
{
    CStringArray fields;
    SplitFields(text, &fields, separator, maximum);
    std::vector<std::string> out;
    for (const CString& f : fields)
        out.push_back(f.str());
    return out;
}

struct SplitCase
{
    const char* text;
    char separator;
    int maximum;
    std::vector<std::string> expected;
};

TEST(FieldSplitterTest, SplitsByTheRules)
{
    const SplitCase cases[] = {
        {"a;b;c", ';', 32000, {"a", "b", "c"}},
        {"a;;c", ';', 32000, {"a", "", "c"}},
        {"a;", ';', 32000, {"a", ""}},
        {"", ';', 32000, {""}},
        {";", ';', 32000, {"", ""}},
        {"\"x;y\";z", ';', 32000, {"x;y", "z"}},
        // A quote inside a field is an ordinary character.
        {"ab\"c;d", ';', 32000, {"ab\"c", "d"}},
        // Doubled quotes are no escape: the first pair opens and closes, later quotes are kept.
        {"\"a\"\"b\";c", ';', 32000, {"a\"b\"", "c"}},
        // Text after the closing quote continues the field.
        {"\"ab\"cd;e", ';', 32000, {"abcd", "e"}},
        // An empty quoted part leaves the count at 0, so the next quote opens again.
        {"\"\"\"x;y\"", ';', 32000, {"x;y"}},
        // A quote that is never closed takes the rest of the text.
        {"\"a;b", ';', 32000, {"a;b"}},
        {"a\n\"b\nc\"\nd", '\n', 32000, {"a", "b\nc", "d"}},
        {"a\n", '\n', 32000, {"a", ""}},
        // Past the maximum a blank ends the field and is dropped.
        {"abcde fgh", ';', 3, {"abcde", "fgh"}},
        {"abc de", ';', 3, {"abc de"}},
        {"abcd  x", ';', 3, {"abcd", " x"}},
        // Blanks inside quotes never end a field.
        {"\"abcd e\"", ';', 3, {"abcd e"}},
        // The limit counts characters, not bytes: "äää" is three characters.
        {"äää b", ';', 3, {"äää b"}},
        {"ääää b", ';', 3, {"ääää", "b"}},
    };
    for (const SplitCase& c : cases)
        EXPECT_EQ(Split(c.text, c.separator, c.maximum), c.expected) << "text: " << c.text;
}

TEST(FieldSplitterTest, AppendsToTheArray)
{
    CStringArray fields;
    fields.Add("old");
    SplitFields("a;b", &fields, ';', 32000);
    ASSERT_EQ(fields.GetSize(), 3);
    EXPECT_EQ(fields[0], "old");
    EXPECT_EQ(fields[2], "b");
}

TEST(FieldSplitterTest, ForEachFieldHandsOutPlainFieldsAsViewsIntoTheText)
{
    const std::string text = "plain;\"quoted\";x";
    std::vector<bool> inside;
    std::vector<std::string> fields;
    ForEachField(text, ';', 32000,
                 [&](std::string_view f)
                 {
                     inside.push_back(f.data() >= text.data() && f.data() + f.size() <= text.data() + text.size());
                     fields.emplace_back(f);
                 });
    EXPECT_EQ(fields, (std::vector<std::string>{"plain", "quoted", "x"}));
    EXPECT_TRUE(inside[0]);
    EXPECT_TRUE(inside[2]);
}
}  // namespace
