/*
 * Tests CWordCmd with no PowerShell on the search path. Every operation then fails with an error
 * that mentions Word, while the lines meant for Word are still recorded. This lets the test check
 * the quoting and order of those lines.
 */
#include <gtest/gtest.h>

#include "foundation/processes/WordCmd.h"
#include "support/TestSupport.h"

namespace
{
// Word's lines never reach a PowerShell; a search path without one keeps the session from starting at all.
class WordCmdTest : public ::testing::Test
{
protected:
    qvtest::TempDir m_emptyPath;
    qvtest::ScopedEnv m_path{"PATH", m_emptyPath.Path().c_str()};
};

TEST_F(WordCmdTest, EveryOperationFailsAndSaysWordIsMissing)
{
    CWordCmd word;
    // Each operation is called once from this table, and its name is added to any failure message.
    const std::pair<const char*, std::function<BOOL()>> operations[] = {
        {"StartWord", [&] { return word.StartWord(); }},
        {"NewDocument", [&] { return word.NewDocument(); }},
        {"OpenDocument", [&] { return word.OpenDocument("/tmp/a.docx"); }},
        {"CloseDocument", [&] { return word.CloseDocument(); }},
        {"SaveAs", [&] { return word.SaveAs("/tmp/a.docx"); }},
        {"SaveAsPdf", [&] { return word.SaveAsPdf("/tmp/a.pdf"); }},
        {"TypeText", [&] { return word.TypeText("Hallo"); }},
        {"TypeParagraph", [&] { return word.TypeParagraph("Hallo", "Standard"); }},
        {"InsertPicture", [&] { return word.InsertPicture("/tmp/a.png"); }},
        {"FindText", [&] { return word.FindText("Hallo", TRUE, FALSE); }},
    };
    for (const auto& [name, operation] : operations)
    {
        EXPECT_FALSE(operation()) << name;
        EXPECT_NE(word.GetErrorText(FALSE).Find("Word"), -1) << name;
    }
    EXPECT_FALSE(word.IsWordStarted());
    EXPECT_FALSE(word.IsDocumentOpen());
    // Nothing was started, so there is nothing to quit and no line for it.
    const int lines = word.GetSentLines().GetSize();
    // QuitWord still reports TRUE, and no line is added.
    EXPECT_TRUE(word.QuitWord());
    EXPECT_EQ(word.GetSentLines().GetSize(), lines);
}

TEST_F(WordCmdTest, ValuesInTheLinesAreQuoted)
{
    CWordCmd word;
    word.OpenDocument("/tmp/O'Neil $(rm -rf ~).docx");
    word.TypeParagraph("Er sagte \"Hallo\"", "Überschrift 1");
    word.FindText("a'b", FALSE, FALSE);
    const CStringArray& lines = word.GetSentLines();
    // The six lines are one for OpenDocument, three for TypeParagraph and two for FindText.
    ASSERT_EQ(lines.GetSize(), 6);
    // The single quote in the file name is doubled, so $( ) stays plain text inside the literal.
    EXPECT_EQ(lines[0], "$Doc = $Word.Documents.Open('/tmp/O''Neil $(rm -rf ~).docx')");
    // The style is set before the text is typed, and its name keeps its non-ASCII letters.
    EXPECT_EQ(lines[1], "$Word.Selection.Style = $Word.ActiveDocument.Styles('Überschrift 1')");
    EXPECT_EQ(lines[2], "$Word.Selection.TypeText('Er sagte \"Hallo\"')");
    EXPECT_EQ(lines[3], "$Word.Selection.TypeParagraph()");
    EXPECT_EQ(lines[4], "$Range = $Word.ActiveDocument.Content()");
    EXPECT_EQ(lines[5], "$Range.Find.Execute('a''b')");
}
}  // namespace
