/*
 * Exercises the text layout document: character and paragraph formats that copy and compare field
 * by field, and Parse, which turns a scanner's text into one paragraph of word fragments where a
 * <b> tag opens a bold fragment. It also covers the document's pool of shared formats and Layout,
 * which walks the segments with the margins applied. Words are joined with single blanks, and a
 * fragment whose format is null uses the paragraph's.
 */
#include <gtest/gtest.h>

#include "foundation/text/Scanner.h"
#include "layout/TextDocument.h"
#include "layout/TextDocumentContext.h"
#include "layout/TextFragmentText.h"
#include "layout/TextParagraph.h"

namespace
{
// Fails the test unless there is exactly one segment. The cast gives null when that segment is not
// a paragraph.
CTextParagraph* OnlyParagraph(const CTextDocument& document)
{
    EXPECT_EQ(document.GetSegmentCount(), 1);
    return dynamic_cast<CTextParagraph*>(document.GetSegment(0));
}

CTextFragmentText* TextAt(const CTextParagraph& paragraph, int index)
{
    return dynamic_cast<CTextFragmentText*>(paragraph.GetFragment(index));
}
}  // namespace

TEST(TextDocumentTest, FormatsCopyAndCompareEveryField)
{
    CSegmentFormat a;
    EXPECT_EQ(a.GetFontName(), "Arial");
    EXPECT_EQ(a.GetSize(), 10);
    EXPECT_EQ(a.GetLineSpacing(), 1);
    a.SetFontName("Verdana");
    a.SetSize(12);
    a.SetColor(0x0000FF);
    a.AddStyle(CFragmentFormat::StyleBold | 4);
    a.RemoveStyle(4);
    a.SetSpaceAfter(3);
    CSegmentFormat b;
    EXPECT_FALSE(b.IsEqual(a));
    b.CopyFrom(a);
    EXPECT_TRUE(b.IsEqual(a));
    EXPECT_EQ(b.GetStyle(), CFragmentFormat::StyleBold);
    b.SetFontName("verdana");  // the font name compares with case
    EXPECT_FALSE(b.IsEqual(a));
    CFragmentFormat c;
    // The character format compares equal to the paragraph format even though that one also sets
    // spacing, so only the character fields enter this comparison.
    c.CopyFrom(a);  // the character part only
    EXPECT_TRUE(c.IsEqual(a));
}

TEST(TextDocumentTest, ParseGroupsWordsAndStartsABoldFragmentAtTheTag)
{
    CTextDocument document;
    document.Parse(CScanner("Sehr geehrte <b> Frau Müller , danke"));
    CTextParagraph* paragraph = OnlyParagraph(document);
    ASSERT_NE(paragraph, nullptr);
    ASSERT_EQ(paragraph->GetFragmentCount(), 2);
    EXPECT_EQ(TextAt(*paragraph, 0)->GetWords(), "Sehr geehrte");
    EXPECT_EQ(TextAt(*paragraph, 0)->GetFormat(), nullptr);  // the paragraph's format
    EXPECT_EQ(TextAt(*paragraph, 1)->GetWords(), "Frau Müller , danke");
    CFragmentFormat* bold = TextAt(*paragraph, 1)->GetFormat();
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->GetStyle() & CFragmentFormat::StyleBold, CFragmentFormat::StyleBold);
    EXPECT_EQ(bold->GetFontName(), "Arial");
    // One bold format is pooled in the document and keeps the default font. The paragraph points
    // at the document's single paragraph format.
    EXPECT_EQ(document.GetFragmentFormatCount(), 1);
    EXPECT_EQ(document.GetSegmentFormatCount(), 1);
    EXPECT_EQ(paragraph->GetSegmentFormat(), document.GetSegmentFormat(0));
}

TEST(TextDocumentTest, TagsAndTheEndOfTheTextEndReading)
{
    struct Case
    {
        const char* text;
        std::vector<const char*> fragments;
        int boldFormats;
    };
    // Every text, even a blank one, yields one paragraph. Each <b> opens a new fragment, yet the
    // bold format enters the pool once. A trailing < alone adds no format, while a trailing <b
    // adds one.
    const Case cases[] = {
        {"", {}, 0},
        {"   \r\n\t", {}, 0},
        {"<B>laut", {"laut"}, 1},                       // the tag name has no case
        {"a <i> b <b> c <b> d", {"a b", "c", "d"}, 1},  // other tags are passed over; bold stays one format
        {"a <b", {"a"}, 1},                             // an unclosed tag ends with the text
        {"a <", {"a"}, 0},
        {"x <font size> y", {"x y"}, 0},
        {"x < b > y", {"x", "y"}, 1},  // a tag may be written with blanks
    };
    for (const Case& c : cases)
    {
        CTextDocument document;
        document.Parse(CScanner(c.text));
        CTextParagraph* paragraph = OnlyParagraph(document);
        ASSERT_NE(paragraph, nullptr) << c.text;
        ASSERT_EQ(paragraph->GetFragmentCount(), static_cast<int>(c.fragments.size())) << c.text;
        for (size_t i = 0; i < c.fragments.size(); ++i)
            EXPECT_EQ(TextAt(*paragraph, static_cast<int>(i))->GetWords(), c.fragments[i]) << c.text;
        EXPECT_EQ(document.GetFragmentFormatCount(), c.boldFormats) << c.text;
    }
}

TEST(TextDocumentTest, ParagraphsShareEqualFormatsAndParseReplacesTheContent)
{
    CTextDocument document;
    CScanner first("eins");
    CScanner second("zwei");
    // The caller owns each paragraph ReadParagraph returns. A format equal to a pooled one is
    // reused and a differing one is added, so the pool count goes 1, 1, 2.
    std::unique_ptr<CTextParagraph> a(document.ReadParagraph(first, nullptr));
    std::unique_ptr<CTextParagraph> b(document.ReadParagraph(second, a->GetSegmentFormat()));
    EXPECT_EQ(a->GetSegmentFormat(), b->GetSegmentFormat());
    EXPECT_EQ(document.GetSegmentFormatCount(), 1);
    CSegmentFormat indented;
    indented.SetLeftIndent(5);
    CScanner third("drei");
    std::unique_ptr<CTextParagraph> c(document.ReadParagraph(third, &indented));
    EXPECT_NE(c->GetSegmentFormat(), a->GetSegmentFormat());
    EXPECT_EQ(c->GetSegmentFormat()->GetLeftIndent(), 5);
    EXPECT_EQ(document.GetSegmentFormatCount(), 2);

    // Each Parse discards the earlier segments and formats. After the second call, which has no
    // tag, the bold format from the first is gone and one paragraph format remains.
    document.Parse(CScanner("<b> neu"));
    document.Parse(CScanner("nochmal"));
    EXPECT_EQ(document.GetSegmentCount(), 1);
    EXPECT_EQ(document.GetSegmentFormatCount(), 1);
    EXPECT_EQ(document.GetFragmentFormatCount(), 0);
}

namespace
{
class RecordingSegment : public CTextSegment
{
public:
    int x = 0, y = 0, left = 0, top = 0, width = 0, height = 0;
    // Records where the context places it and returns one more than it was given, so the
    // document's result counts these segments.
    int Layout(int value, CTextDocumentContext& context) override
    {
        context.GetPosition(x, y);
        context.GetArea(left, top, width, height);
        return value + 1;
    }
};
}  // namespace

TEST(TextDocumentTest, LayoutPassesTheMarginsAndTheRunningResult)
{
    CTextDocument document;
    document.SetLeftMargin(5);
    document.SetTopMargin(7);
    document.SetRightMargin(11);
    auto* first = new RecordingSegment;
    auto* second = new RecordingSegment;
    document.AddSegment(first);
    document.AddSegment(new CTextParagraph);
    document.AddSegment(second);
    // 42 is 40 plus one for each recording segment, since the empty paragraph passes the value on
    // unchanged. The position 105, 207 is 100 and 200 plus the left and top margins, the width 289
    // is 300 less the right margin 11, and the height 400 passes as given.
    EXPECT_EQ(document.Layout(40, 100, 200, 300, 400), 42);
    EXPECT_EQ(first->x, 105);
    EXPECT_EQ(first->y, 207);
    EXPECT_EQ(first->width, 289);
    EXPECT_EQ(first->height, 400);
    EXPECT_EQ(second->left, 105);
}
