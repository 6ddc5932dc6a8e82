/*
 * Tests copy, paste, drag-and-drop, context menus and commands on form entries, then the rich-text
 * and plain renderings and the spider visitors. The FormClipboardTest fixture opens a FormProject
 * before each test and closes it afterwards. As the expectations show, the project holds a layout
 * L whose elements are T1, the group G and L1, and G holds the conditions C1 and C2 and the
 * element GT. Copies come from CopyToClipboard or CreateDataSource, and the source's blocks are
 * attached to a COleDataObject for drops. Pastes, drops and moves are checked by the labels of the
 * lists they change.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "forms/FormClipboard.h"
#include "forms/FormTestSupport.h"
#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formularbedingung.h"
#include "forms/Layouteinstellungen.h"
#include "model/CopyRenderings.h"
#include "model/DataNote.h"
#include "model/EntryClipboard.h"
#include "model/Spider.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Archive.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"

using formstest::FormProject;

namespace
{
class FormClipboardTest : public ::testing::Test, public FormProject
{
protected:
    void SetUp() override { ASSERT_TRUE(Open()); }
    void TearDown() override { Close(); }

public:
    // Condition(index) is the entry at that index of the group's condition list. The name helpers
    // return the tree labels of one list in order.
    CTreeEntry* Condition(int index) { return static_cast<CTreeEntry*>(group->GetFormularbedingungen()->GetAt(index)); }
    std::vector<std::string> GroupElements() { return Labels(group->GetBerichtelemente()); }
    std::vector<std::string> Conditions() { return Labels(group->GetFormularbedingungen()); }
    std::vector<std::string> LayoutElements() { return Labels(Elements()); }

    // The item texts of the entry's context menu.
    static std::vector<std::string> MenuTexts(CTreeEntry* entry)
    {
        std::vector<std::string> texts;
        // The popup at position 0 of the loaded context menu holds the items, and each one is read
        // by position.
        CMenu* popup = entry->LoadContextMenu()->GetSubMenu(0);
        for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        {
            CString text;
            popup->GetMenuString(i, text, MF_BYPOSITION);
            texts.push_back(text.GetString());
        }
        return texts;
    }
};

using Names = std::vector<std::string>;

TEST_F(FormClipboardTest, PastePlacesEntriesBehindTheTargetOrInFront)
{
    struct Case
    {
        const char* name;
        std::function<CTreeEntry*(FormClipboardTest&)> copied;
        std::function<CTreeEntry*(FormClipboardTest&)> target;
        std::function<Names(FormClipboardTest&)> result;
        Names expected;
    };
    // Each case copies one entry, pastes onto another and compares the labels of one list. Most
    // pastes land right behind the target. A layout, or a group that takes the copied kind as a
    // child, takes the copy at the front of its list. The last two cases change nothing. For
    // example, text onto line gives T1, G, L1, T1, while text onto layout gives T1, T1, G, L1.
    const Case cases[] = {
        {"text onto line",
         [](auto& t) { return t.text; },
         [](auto& t) { return t.line; },
         [](auto& t) { return t.LayoutElements(); },
         {"T1", "G", "L1", "T1"}},
        {"line onto text",
         [](auto& t) { return t.line; },
         [](auto& t) { return t.text; },
         [](auto& t) { return t.LayoutElements(); },
         {"T1", "L1", "G", "L1"}},
        {"text onto layout",
         [](auto& t) { return t.text; },
         [](auto& t) { return t.layout; },
         [](auto& t) { return t.LayoutElements(); },
         {"T1", "T1", "G", "L1"}},
        {"group onto group",
         [](auto& t) { return t.group; },
         [](auto& t) { return t.group; },
         [](auto& t) { return t.LayoutElements(); },
         {"T1", "G", "G", "L1"}},
        {"text onto group",
         [](auto& t) { return t.text; },
         [](auto& t) { return t.group; },
         [](auto& t) { return t.GroupElements(); },
         {"T1", "GT"}},
        {"condition onto group",
         [](auto& t) { return t.Condition(1); },
         [](auto& t) { return t.group; },
         [](auto& t) { return t.Conditions(); },
         {"C2 = ", "C1 = ", "C2 = "}},
        {"condition onto condition",
         [](auto& t) { return t.Condition(0); },
         [](auto& t) { return t.Condition(0); },
         [](auto& t) { return t.Conditions(); },
         {"C1 = ", "C1 = ", "C2 = "}},
        {"condition onto text",
         [](auto& t) { return t.Condition(0); },
         [](auto& t) { return t.text; },
         [](auto& t) { return t.LayoutElements(); },
         {"T1", "G", "L1"}},
        {"layout onto layout",
         [](auto& t) { return t.layout; },
         [](auto& t) { return t.layout; },
         [](auto& t) { return t.LayoutElements(); },
         {"T1", "G", "L1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from a freshly opened project so that earlier pastes do not shift the
        // expected labels.
        Close();
        ASSERT_TRUE(Open());
        c.copied(*this)->CopyToClipboard();
        c.target(*this)->PasteFromClipboard();
        EXPECT_EQ(c.result(*this), c.expected);
    }
}

TEST_F(FormClipboardTest, PastedCopiesGetNewIdentities)
{
    text->CopyToClipboard();
    layout->PasteFromClipboard();
    // Each paste onto the layout puts a new copy at index 0. After two pastes, indices 0 and 1 are
    // the copies and index 2 is the original.
    layout->PasteFromClipboard();
    auto id = [this](int index) { return static_cast<CTreeEntry*>(Elements()->GetAt(index))->GetDataNote()->GetId(); };
    EXPECT_NE(id(0), id(1));
    EXPECT_NE(id(0), id(2));
    EXPECT_TRUE(document->IsModified());
    // The original's note keeps its display type name after being copied.
    EXPECT_EQ(text->GetDataNote()->GetTypeName(), "Formular Text");
}

TEST_F(FormClipboardTest, ABlockOfAnUnknownVersionPastesNothing)
{
    std::vector<BYTE> bytes = formstest::BytesOf(*text);
    // The first byte of the version is overwritten with 9, an unknown version. The block is placed
    // on the clipboard directly under the text format, and pasting it must change nothing.
    bytes[0] = 9;
    COleDataSource source;
    source.CacheGlobalData(FormFormatId(FormFormat::Text), bytes);
    ASSERT_TRUE(source.SetClipboard());
    layout->PasteFromClipboard();
    EXPECT_EQ(LayoutElements(), (Names{"T1", "G", "L1"}));
}

TEST_F(FormClipboardTest, DropsAnswerTrueOnlyForAnInsertedEntry)
{
    // The source is declared before the data object, so it is destroyed after the data object that
    // is attached to its blocks.
    std::unique_ptr<COleDataSource> textSource(text->CreateDataSource());
    COleDataObject textData;
    textData.Attach(&textSource->GetBlocks());
    // Dropping a text on the group inserts it at the front of the group's elements and answers
    // true.
    EXPECT_TRUE(group->DropDataObject(&textData, DROPEFFECT_COPY, document));
    EXPECT_EQ(GroupElements(), (Names{"T1", "GT"}));

    std::unique_ptr<COleDataSource> conditionSource(Condition(0)->CreateDataSource());
    COleDataObject conditionData;
    conditionData.Attach(&conditionSource->GetBlocks());
    // A condition cannot go onto a text, so that drop answers false. Dropped on C2, it lands
    // behind it.
    EXPECT_FALSE(text->DropDataObject(&conditionData, DROPEFFECT_COPY, document));
    EXPECT_TRUE(Condition(1)->DropDataObject(&conditionData, DROPEFFECT_COPY, document));
    EXPECT_EQ(Conditions(), (Names{"C1 = ", "C2 = ", "C1 = "}));

    // An unreadable text block ends the drop, although a readable group follows in the order.
    std::unique_ptr<COleDataSource> both(group->CreateDataSource());
    // A three-byte block under the text format is added beside the group's own block.
    both->CacheGlobalData(FormFormatId(FormFormat::Text), std::vector<BYTE>{1, 2, 3});
    COleDataObject bothData;
    bothData.Attach(&both->GetBlocks());
    EXPECT_FALSE(layout->DropDataObject(&bothData, DROPEFFECT_COPY, document));
    // CanInsertFromDataObject answers false for the same data, matching the failed drop.
    EXPECT_FALSE(layout->CanInsertFromDataObject(&bothData, 0));
}

TEST_F(FormClipboardTest, AMoveKeepsIdentitiesAndAMoveThatPlacesNothingKeepsTheEntry)
{
    const int groupId = group->GetDataNote()->GetId();
    std::unique_ptr<COleDataSource> source(group->CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    // Moving the group onto the line places it behind the line and keeps the group's note id.
    ASSERT_TRUE(MoveEntryByDrop(group, line, &data, document));
    EXPECT_EQ(LayoutElements(), (Names{"T1", "L1", "G"}));
    auto* moved = static_cast<CTreeEntry*>(Elements()->GetAt(2));
    EXPECT_EQ(moved->GetDataNote()->GetId(), groupId);

    auto* movedGroup = static_cast<CFormular_Zeichenelementgruppe*>(moved);
    auto* condition = static_cast<CTreeEntry*>(movedGroup->GetFormularbedingungen()->GetAt(0));
    std::unique_ptr<COleDataSource> conditionSource(condition->CreateDataSource());
    COleDataObject conditionData;
    conditionData.Attach(&conditionSource->GetBlocks());
    // A condition cannot be placed on a text, so the move fails and the condition stays in its
    // group in the same order.
    EXPECT_FALSE(MoveEntryByDrop(condition, text, &conditionData, document));
    EXPECT_EQ(Labels(movedGroup->GetFormularbedingungen()), (Names{"C1 = ", "C2 = "}));
}

TEST_F(FormClipboardTest, TheGroupOffersPasteAsChildOnlyWithAGroupOnTheClipboard)
{
    const Names plain = {"&Kopieren",
                         "&Löschen",
                         "&Einfügen",
                         "Neu: 'Formularbedingung'",
                         "Neu: 'Formular Text'",
                         "Neu: 'Formular Linie'",
                         "Neu: 'Formular Bitmap'",
                         "Neu: 'Formular Zeichenelementgruppe'",
                         "Neu: 'Layouteinstellungen'"};
    Names withPaste = plain;
    // The paste-as-child item sits at position 2, between paste and the creation items, but only
    // while a group is on the clipboard.
    withPaste.insert(withPaste.begin() + 2, "untergeordnet einfügen");

    group->CopyToClipboard();
    EXPECT_EQ(MenuTexts(group), withPaste);
    text->CopyToClipboard();
    EXPECT_EQ(MenuTexts(group), plain);
    layout->CopyToClipboard();
    EXPECT_EQ(MenuTexts(group), plain);
    // The layout's menu has eight items, and a text's menu has only copy, delete and paste.
    EXPECT_EQ(MenuTexts(layout).size(), 8u);
    EXPECT_EQ(MenuTexts(text), (Names{"&Kopieren", "&Löschen", "&Einfügen"}));
}

TEST_F(FormClipboardTest, PasteAsChildAndCommandsWithoutEffect)
{
    group->CopyToClipboard();
    // With the group copied, this command puts the copy at the front of the group's own elements
    // and leaves the layout list unchanged.
    EXPECT_TRUE(group->OnContextCommand(13108));
    EXPECT_EQ(GroupElements(), (Names{"G", "GT"}));
    EXPECT_EQ(LayoutElements(), (Names{"T1", "G", "L1"}));

    text->CopyToClipboard();
    // With a text copied, this command inserts it at the group's front. With a line copied, the
    // same command answers false.
    EXPECT_TRUE(group->OnContextCommand(13105));
    EXPECT_EQ(GroupElements(), (Names{"T1", "G", "GT"}));
    line->CopyToClipboard();
    EXPECT_FALSE(group->OnContextCommand(13105));

    // Each of these commands is handled and answers true, yet the layout's element list stays as
    // it was.
    for (auto [entry, command] : std::vector<std::pair<CTreeEntry*, UINT>>{
             {group, 13004}, {layout, 13002}, {text, 13003}, {text, 13005}, {line, 13007}})
        EXPECT_TRUE(entry->OnContextCommand(command)) << command;
    EXPECT_EQ(LayoutElements(), (Names{"T1", "G", "L1"}));
    // The layout does not handle this command. Of the two update queries, the first answers true
    // and the second false.
    EXPECT_FALSE(layout->OnContextCommand(13001));
    EXPECT_TRUE(layout->OnUpdateContextCommand(13308, nullptr));
    EXPECT_FALSE(layout->OnUpdateContextCommand(13003, nullptr));
}

TEST_F(FormClipboardTest, CreationCommandsPutTheNewChildInFront)
{
    // Each command creates a new text at index 0, so the layout grows from 3 to 5 entries and the
    // first two are distinct objects.
    EXPECT_TRUE(layout->OnContextCommand(13004));
    EXPECT_TRUE(layout->OnContextCommand(13004));
    ASSERT_EQ(Elements()->GetSize(), 5);
    EXPECT_NE(DynamicDownCast<CFormular_Text>(Elements()->GetAt(0)), nullptr);
    EXPECT_NE(Elements()->GetAt(0), Elements()->GetAt(1));
    // On the group, this command creates an empty condition labelled ' = ' in front of C1 and C2.
    EXPECT_TRUE(group->OnContextCommand(13003));
    EXPECT_EQ(Conditions(), (Names{" = ", "C1 = ", "C2 = "}));
}

// --- renderings -----------------------------------------------------------------------------------------------

std::string Rendering(CTreeEntry& entry, const char* format)
{
    // Returns the block of the given format from a fresh data source for the entry, or an empty
    // string when the source has no block of that format.
    std::unique_ptr<COleDataSource> source(entry.CreateDataSource());
    std::optional<std::vector<BYTE>> block = source->GetBlocks().GetData(format);
    return block ? std::string(block->begin(), block->end()) : std::string();
}

TEST(FormRenderings, RichTextAndPlainLines)
{
    CFormular_Text text;
    text.SetFett(1);
    text.SetBezeichnung("a{b}\\c");
    text.SetX(0.1);
    const std::string rtf = Rendering(text, CCopyRenderings::kRichTextFormat);
    // The rich text must begin with the RTF header; rfind starting at position 0 works as a prefix
    // test.
    EXPECT_EQ(rtf.rfind("{\\rtf1\\ansi\\ansicpg1252", 0), 0u);
    EXPECT_NE(rtf.find("\\b\\f0\\fs28 Formular Text\\b0\\fs20\\par "), std::string::npos);
    // Flags render as ja or nein, and the braces and backslash in the label are escaped with a
    // backslash.
    EXPECT_NE(rtf.find("{\\b fett}:\\tab ja \\par "), std::string::npos);
    EXPECT_NE(rtf.find("{\\b kursiv}:\\tab nein\\par "), std::string::npos);
    EXPECT_NE(rtf.find("{\\b Bezeichnung}:\\tab a\\{b\\}\\\\c\\par "), std::string::npos);
    const std::string plain = Rendering(text, "CF_TEXT");
    // The plain rendering uses 'name: value' lines ending in CR LF, with a comma as decimal
    // separator and two places, so 0.1 becomes 0,10.
    EXPECT_NE(plain.find("fett: ja\r\n"), std::string::npos);
    EXPECT_NE(plain.find("x: 0,10\r\n"), std::string::npos);
    // An empty text field still writes its line, with a tab after the colon.
    EXPECT_NE(plain.find("Text:\t\r\n"), std::string::npos);

    CFormular_Bitmap bitmap;
    EXPECT_NE(Rendering(bitmap, CCopyRenderings::kRichTextFormat).find("{\\b H\\'f6he}:\\tab 0,00\\par "),
              std::string::npos);
    // The width line appears only once the bitmap is marked as not isometric.
    EXPECT_EQ(Rendering(bitmap, "CF_TEXT").find("Breite"), std::string::npos);
    bitmap.SetNichtIsometrisch(1);
    EXPECT_NE(Rendering(bitmap, "CF_TEXT").find("Breite: 0,00\r\n"), std::string::npos);

    CFormularlayout layout;
    // Creates the empty element list so the next checks show that even an existing element list is
    // left out of the layout's rendering.
    ASSERT_NE(layout.GetChildList("Berichtelement"), nullptr);
    const std::string layoutRtf = Rendering(layout, CCopyRenderings::kRichTextFormat);
    EXPECT_NE(layoutRtf.find("Schriftgr\\'f6\\'dfen\\par \\pard\\li568\\tx3408 {\\b Schriftgr\\'f6\\'dfe}:\\tab 12,00"),
              std::string::npos);
    EXPECT_EQ(layoutRtf.find("Berichtelement\\par "), std::string::npos);

    CFormular_Zeichenelementgruppe group;
    formstest::Append(&group, "Formularbedingung", new CFormularbedingung)->SetText1("A");
    formstest::Append(&group, "Formularbedingung", new CFormularbedingung)->SetText1("B");
    // The group's conditions are listed by label under an indented heading, and the indentation is
    // reset after them.
    EXPECT_NE(Rendering(group, CCopyRenderings::kRichTextFormat)
                  .find("Formularbedingung\\par \\pard\\li568\\tx3408 A = \\par B = \\par \\pard\\li0 "),
              std::string::npos);
}

// --- visitors ------------------------------------------------------------------------------------------------

class CRecordingSpider : public CSpider
{
public:
    // Records each entry's label on the way down and throws an archive exception when the label
    // equals throwAt.
    BOOL VisitEntryFirst(CTreeEntry* entry) override
    {
        first.push_back(entry->GetTreeLabel().GetString());
        if (entry->GetTreeLabel() == throwAt)
            CArchiveException::Throw(CArchiveException::genericException, CString());
        return TRUE;
    }
    // Records labels on the way back, after an entry's children have been visited.
    void VisitEntry(CTreeEntry* entry) override { last.push_back(entry->GetTreeLabel().GetString()); }

    CString throwAt;
    Names first;
    Names last;
};

TEST_F(FormClipboardTest, VisitorsReachEveryEntryConditionsFirst)
{
    CRecordingSpider spider;
    layout->AcceptSpider(&spider);
    // G's conditions are visited before its element GT, both on the way down and on the way back,
    // and every entry appears once in each list.
    EXPECT_EQ(spider.first, (Names{"L", "T1", "G", "C1 = ", "C2 = ", "GT", "L1"}));
    EXPECT_EQ(spider.last, (Names{"T1", "C1 = ", "C2 = ", "GT", "G", "L1", "L"}));

    CRecordingSpider stopping;
    stopping.throwAt = "C1 = ";
    layout->AcceptSpider(&stopping);
    // The exception at C1 skips C2, the rest of the condition list, but the walk goes on with GT
    // and L1.
    EXPECT_EQ(stopping.first, (Names{"L", "T1", "G", "C1 = ", "GT", "L1"}));
}
}  // namespace
