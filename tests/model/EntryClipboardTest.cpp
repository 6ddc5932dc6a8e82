#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "foundation/desktop/ClipboardFunctions.h"
#include "model/CopyRenderings.h"
#include "model/DataNote.h"
#include "model/DocTemplate.h"
#include "model/EntryClipboard.h"
#include "model/Folder.h"
#include "model/ModelFixtures.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "platform/Archive.h"
#include "platform/Clipboard.h"
#include "platform/MemFile.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/ColumnFormatText.h"

namespace
{
// An open project document with folders "A" and "B" and a recording view; the process clipboard is emptied.
class EntryClipboardTest : public ::testing::Test, public modeltest::ClipboardProject
{
protected:
    void SetUp() override { ASSERT_TRUE(OpenProject()); }
    void TearDown() override { CloseProject(); }

    CProjekt* Root() { return document->GetProjekt(); }
    CObArray* Folders() { return Root()->GetFolders(); }
    CFolder* FolderAt(int index) { return static_cast<CFolder*>(Folders()->GetAt(index)); }
    std::vector<std::string> FolderNames()
    {
        std::vector<std::string> names;
        for (int i = 0; i < Folders()->GetSize(); ++i)
            names.emplace_back(FolderAt(i)->GetName().GetString());
        return names;
    }
};

// The bytes of a folder's archive form whose input-table list holds the given object.
std::vector<BYTE> FolderBytesHolding(CObject* foreign)
{
    CFolder folder;
    folder.SetName("X");
    folder.GetInputTables()->Add(foreign);
    std::vector<BYTE> bytes;
    EXPECT_TRUE(WriteEntryBytes(&folder, bytes));
    folder.GetInputTables()->RemoveAll();
    return bytes;
}
}  // namespace

TEST_F(EntryClipboardTest, FolderPastedOntoItselfGoesRightBehindItWithFreshIdAndCopyFlag)
{
    ASSERT_EQ(a->GetCopyFlag(), 0);
    a->CopyToClipboard();
    EXPECT_TRUE(GetClipboard().IsFormatAvailable("Folder"));

    a->PasteFromClipboard();

    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"A", "A", "B"}));
    CFolder* copy = FolderAt(1);
    EXPECT_NE(copy, a);
    EXPECT_NE(copy->GetDataNote()->GetId(), a->GetDataNote()->GetId());
    EXPECT_EQ(document->FindEntryById(copy->GetDataNote()->GetId()), copy);
    EXPECT_EQ(document->FindEntryById(a->GetDataNote()->GetId()), a);
    EXPECT_EQ(copy->GetCopyFlag(), 1);
    EXPECT_EQ(a->GetCopyFlag(), 0);
    EXPECT_EQ(copy->GetParent(), Root());
    EXPECT_EQ(copy->GetInsertingFlag(), 0);
    // The tree hears of the copy behind its source.
    ASSERT_FALSE(view.hints.empty());
    bool announced = false;
    for (const modeltest::HintRecord& hint : view.hints)
        announced = announced || (hint.hint == kHintAddBehind && hint.entry == copy && hint.other == a);
    EXPECT_TRUE(announced);
    EXPECT_TRUE(document->IsModified());
}

TEST_F(EntryClipboardTest, TheProjectTakesAPastedFolderButNoDroppedOne)
{
    std::unique_ptr<COleDataSource> source(b->CreateDataSource());
    ASSERT_TRUE(source);
    COleDataObject data;
    data.Attach(&source->GetBlocks());

    EXPECT_FALSE(Root()->CanInsertFromDataObject(&data, 0));
    EXPECT_TRUE(a->CanInsertFromDataObject(&data, 0));

    source->SetClipboard();
    Root()->PasteFromClipboard();
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"B", "A", "B"}));
}

TEST_F(EntryClipboardTest, PasteBehindEntryAtAnIndexAboveZeroDoesNothing)
{
    std::unique_ptr<COleDataSource> source(a->CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    const UINT format = EntryClipboardFormat("Folder");

    EXPECT_FALSE(PasteBehindEntryAt(&data, document, a, Root(), Folders(), 1, format));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"A", "B"}));
    EXPECT_TRUE(PasteBehindEntryAt(&data, document, b, Root(), Folders(), 0, format));
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(EntryClipboardTest, NothingIsTakenWhileTheEditorRefusesToCommit)
{
    std::unique_ptr<COleDataSource> source(a->CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    ASSERT_TRUE(b->CanInsertFromDataObject(&data, 0));

    view.refuseCommit = TRUE;
    EXPECT_FALSE(b->CanInsertFromDataObject(&data, 0));
    BOOL result = TRUE;
    EXPECT_TRUE(CanPasteFromDataObject<CFolder>(&data, document, EntryClipboardFormat("Folder"), b, Root(), &result));
    EXPECT_FALSE(result);
    source->SetClipboard();
    b->PasteFromClipboard();
    EXPECT_FALSE(b->DropDataObject(&data, DROPEFFECT_COPY, document));
    view.refuseCommit = FALSE;
    EXPECT_EQ(FolderNames(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(EntryClipboardTest, DamagedOrForeignDataPastesNothing)
{
    // A folder whose table list smuggles in an object of another class.
    auto* leaf = new modeltest::CTestLeaf("fremd");
    CMemoryClipboard foreign;
    foreign.SetData("Folder", FolderBytesHolding(leaf));
    delete leaf;
    COleDataObject data;
    data.Attach(&foreign);
    EXPECT_EQ(CFolder::ReadFromClipboard(&data), nullptr);
    BOOL result = TRUE;
    EXPECT_TRUE(CanPasteFromDataObject<CFolder>(&data, document, EntryClipboardFormat("Folder"), a, Root(), &result));
    EXPECT_FALSE(result);
    EXPECT_FALSE(Root()->InsertFromDataObject(&data, 0));

    std::mt19937 random(7);
    for (int seed = 0; seed < 200; ++seed)
    {
        // Four bytes would be a complete block of a class version the reader does not know (which reads as a
        // default entry); anything longer must be used up by the reader.
        std::vector<BYTE> bytes(5 + random() % 64);
        for (BYTE& byte : bytes)
            byte = static_cast<BYTE>(random());
        CMemoryClipboard blocks;
        blocks.SetData("Folder", bytes);
        blocks.SetData("Projekt", bytes);
        COleDataObject garbage;
        garbage.Attach(&blocks);
        SCOPED_TRACE(seed);
        EXPECT_NO_THROW(Root()->InsertFromDataObject(&garbage, 0));
        EXPECT_NO_THROW(a->DropDataObject(&garbage, DROPEFFECT_COPY, document));
        EXPECT_EQ(FolderNames(), (std::vector<std::string>{"A", "B"}));
        delete CProjekt::ReadFromClipboard(&garbage);
    }
}

TEST_F(EntryClipboardTest, AProjectOnTheClipboardCarriesItsNameOnly)
{
    Root()->SetName("Kunden");
    std::unique_ptr<COleDataSource> source(Root()->CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    std::unique_ptr<CProjekt> copy(CProjekt::ReadFromClipboard(&data));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetName(), "Kunden");
    EXPECT_EQ(copy->GetFolders()->GetSize(), 0);
}

// Clipboard bytes may refer back to an object the reader has already deleted or given to a list; such data must
// read as nothing, without a second owner, a freed object in use or a leak (the sanitizer build checks the last
// three).
TEST(EntryClipboardReadTest, BackReferencesToListsOrTheirEntriesPasteNothing)
{
    // Folder blocks: version 1, the name "X", the input-table list, the export-table list. The class CObArray is
    // index 1, the input list index 2.
    const std::vector<BYTE> head = {1, 0, 0, 0, 1, 'X', 0xFF, 0xFF, 0, 0, 8, 0, 'C', 'O', 'b', 'A', 'r', 'r', 'a', 'y'};
    struct Case
    {
        const char* what;
        std::vector<BYTE> rest;
    };
    const Case cases[] = {
        // The export list is a back reference to the input list, which the reader has already used up.
        {"list read twice", {0, 0, 2, 0}},
        // The input list holds a foreign object (an array, index 3) twice; the reader drops foreign objects.
        {"element listed twice", {2, 0, 0x01, 0x80, 0, 0, 3, 0, 0x01, 0x80, 0, 0}},
        // The export list refers back to the object that the input list dropped.
        {"element of an earlier list", {1, 0, 0x01, 0x80, 0, 0, 0x01, 0x80, 1, 0, 3, 0}},
        // An element refers back to its own list.
        {"list inside itself", {1, 0, 2, 0, 0x01, 0x80, 0, 0}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<BYTE> bytes = head;
        bytes.insert(bytes.end(), c.rest.begin(), c.rest.end());
        CMemoryClipboard blocks;
        blocks.SetData("Folder", bytes);
        COleDataObject data;
        data.Attach(&blocks);
        EXPECT_EQ(CFolder::ReadFromClipboard(&data), nullptr);
    }

    // The same, written by the program's own writer: one entry twice in a list of each list reader.
    auto* column = new CAsciiColumn;
    CAsciiExportTable table;
    table.GetColumns()->Add(column);
    table.GetColumns()->Add(column);
    std::vector<BYTE> tableBytes;
    ASSERT_TRUE(WriteEntryBytes(&table, tableBytes));
    table.GetColumns()->RemoveAt(1);

    auto* format = new CColumnFormatText;
    column->GetFormats().Add(format);
    column->GetFormats().Add(format);
    std::vector<BYTE> columnBytes;
    ASSERT_TRUE(WriteEntryBytes(column, columnBytes));
    column->GetFormats().RemoveAt(1);

    CMemoryClipboard blocks;
    blocks.SetData("AsciiExportTable", tableBytes);
    blocks.SetData("AsciiColumn", columnBytes);
    COleDataObject data;
    data.Attach(&blocks);
    EXPECT_EQ(ReadEntryFromDataObject(&data, EntryClipboardFormat("AsciiExportTable"), "CAsciiExportTable"), nullptr);
    EXPECT_EQ(CAsciiColumn::ReadFromClipboard(&data), nullptr);
    // Each once is the ordinary clipboard form.
    ASSERT_TRUE(WriteEntryBytes(column, columnBytes));
    blocks.SetData("AsciiColumn", columnBytes);
    std::unique_ptr<CAsciiColumn> copy(CAsciiColumn::ReadFromClipboard(&data));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->GetFormats().GetSize(), 1);
}

// --- copy renderings ----------------------------------------------------------------------------------------

TEST(CopyRenderingsTest, ThreeFormatsWithTitleAndOneLinePerField)
{
    CFolder entry;
    entry.SetName("Regel");
    CCopyRenderings renderings("Bedingung");
    renderings.AddField("Beziehung", "gleich");
    renderings.AddYesNo("Kopfzeile erstellen", TRUE);
    std::unique_ptr<COleDataSource> source(renderings.CreateDataSource(&entry, EntryClipboardFormat("Folder")));
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetBlocks().EnumFormats(),
              (std::vector<CString>{"Folder", "Rich Text Format", kClipboardFormatText}));

    EXPECT_EQ(renderings.RichText(&entry),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fnil\\fcharset0 Times New Roman;}}"
              "\\viewkind4\\uc1\\pard\\f0\\fs20\\tx3408\\b\\f0\\fs28 Bedingung\\b0\\fs20\\par "
              "{\\b Beziehung}:\\tab gleich\\par {\\b Kopfzeile erstellen}:\\tab ja \\par \\par}");
    EXPECT_EQ(renderings.PlainText(&entry), "Beziehung:\tgleich\r\nKopfzeile erstellen: ja\r\n");
    const std::vector<BYTE> text = *source->GetBlocks().GetData(kClipboardFormatText);
    std::string expected = "Beziehung:\tgleich\r\nKopfzeile erstellen: ja\r\n";
    expected.push_back('\0');
    EXPECT_EQ(std::string(text.begin(), text.end()), expected);

    CCopyRenderings no("T");
    no.AddYesNo("Kopfzeile erstellen", FALSE);
    EXPECT_EQ(no.PlainText(nullptr), "Kopfzeile erstellen: nein\r\n");
    EXPECT_NE(no.RichText(nullptr).Find("{\\b Kopfzeile erstellen}:\\tab nein\\par \\par}"), -1);
}

TEST(CopyRenderingsTest, RichTextEscapesSpecialAndNonAsciiCharacters)
{
    const struct
    {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"Größe €", "Gr\\'f6\\'dfe \\'80"},
        {"Ωmega", "\\u937?mega"},
        {"東", "\\u26481?"},
        {"가", "\\u-21504?"},
        {"😀", "\\u-10179?\\u-8704?"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCopyRenderings::EscapeRichText(c.text), c.escaped) << c.text;
}
