/*
 * Tests how tables, export tables, columns and column formats of a project tree are copied,
 * pasted, dropped and moved. The fixture builds a small project on the ClipboardProject base and
 * links columns to each other by id. Most tests then act on it and check three things: where
 * entries land in their owners' lists, that copies get fresh ids the document can find while
 * originals keep theirs, and that refused or damaged data leaves the tree snapshot unchanged.
 * SetUp resets CRefColumn's static copy counter and the view's hint list, so each test sees only
 * its own copies and hints.
 */
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "model/CollectTreeReference.h"
#include "model/DataNote.h"
#include "model/DocTemplate.h"
#include "model/EntryClipboard.h"
#include "model/Folder.h"
#include "model/ModelFixtures.h"
#include "model/OSpider.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/spRenewReference.h"
#include "platform/Archive.h"
#include "platform/Clipboard.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatBool.h"
#include "tables/ColumnFormatDate.h"

// A column that carries its identity in its archive form, refers to another entry by id and counts the copies
// made of it, as the entry types that keep references by id do.
class CRefColumn : public CAsciiColumn
{
    // Together with IMPLEMENT_SERIAL below, this lets the archive create a CRefColumn from its
    // runtime class when reading, so pasted data comes back as this type and not as a plain
    // column.
    DECLARE_SERIAL(CRefColumn)

public:
    // Loading must read in the order storing writes: base data, then the data note written as an
    // object, then the referenced id. What is read therefore holds the original's note and
    // reference. The tests check that a pasted copy still ends up with an id of its own, and that
    // a reference into the copied subtree is renewed through AcceptSpider.
    void Serialize(CArchive& ar) override
    {
        CAsciiColumn::Serialize(ar);
        if (ar.IsLoading())
        {
            CDataNote* note = nullptr;
            ar >> note;
            SetDataNote(note);
            ar >> m_nRef;
        }
        else
        {
            ar << static_cast<const CObject*>(GetDataNote());
            ar << m_nRef;
        }
    }
    // For a renew-reference visitor, it looks for m_nRef among the old ids of the pairs and takes
    // the first match's new id. An id with no pair stays as it is. For example, pasting Out pairs
    // C2's id with the copy of C2's id, so the copied C1 follows it, while C3's reference to In
    // has no pair and is kept. A null pair list skips the loop. The base class visits in every
    // case.
    BOOL AcceptSpider(CSpider* visitor) override
    {
        if (visitor->GetClassId() == CspRenewReference::ClassId())
        {
            CObArray* pairs = static_cast<CspRenewReference*>(visitor)->GetPairs();
            for (int i = 0; pairs && i < pairs->GetSize(); ++i)
            {
                auto* pair = static_cast<CCollectTreeReference*>(pairs->GetAt(i));
                if (pair->GetOldId() == m_nRef)
                {
                    m_nRef = pair->GetNewId();
                    break;
                }
            }
        }
        return CAsciiColumn::AcceptSpider(visitor);
    }
    // Counts copies made of this class. Pasting Out makes one per column, so the tests expect 3,
    // and a move expects 0.
    void OnCopyCreated() override { ++s_nCopies; }

    // Id of the referenced entry. SetUp sets it once every entry it refers to exists.
    int m_nRef = 0;
    // Shared by every CRefColumn, so it counts copies across the whole tree and must be reset for
    // each test.
    static int s_nCopies;
};

IMPLEMENT_SERIAL(CRefColumn, CAsciiColumn, 1)
int CRefColumn::s_nCopies = 0;

namespace
{
// Gives -1 for an entry without a data note, so entries can be compared and looked up without
// dereferencing null.
int IdOf(const CTreeEntry* entry)
{
    return entry->GetDataNote() ? entry->GetDataNote()->GetId() : -1;
}

// A project with folder A (input table "In", export table "Out" with columns C1, C2, C3; C2 has a date format)
// and folder B (input table "In2"). C1 refers to C2 inside "Out", C3 to "In" outside it.
class TableClipboardTest : public ::testing::Test, public modeltest::ClipboardProject
{
protected:
    // Out must exist before AddColumn, which appends to it. The references are set only after C2
    // exists, because IdOf needs its data note. An ASSERT failing here ends SetUp early.
    void SetUp() override
    {
        ASSERT_TRUE(OpenProject());
        in = AddTable(a, "In");
        in2 = AddTable(b, "In2");
        out = new CAsciiExportTable;
        CObArray* exports = a->GetExportTables();
        out->AddToList(&exports, a, FALSE);
        c1 = AddColumn("C1");
        c2 = AddColumn("C2");
        c3 = AddColumn("C3");
        // The format is created by its class name. A null result would mean the name was not
        // taken, and the assert stops the test there.
        date = static_cast<CColumnFormatDate*>(c2->AddNewFormat("ColumnFormatDate"));
        ASSERT_NE(date, nullptr);
        // This reference points inside Out and must be renewed when Out is copied. C3's reference
        // points outside Out and must stay.
        c1->m_nRef = IdOf(c2);
        c3->m_nRef = IdOf(in);
        // Clears the hints raised while building the tree, so the tests check only the hints of
        // their own actions.
        view.hints.clear();
        CRefColumn::s_nCopies = 0;
    }

    void TearDown() override { CloseProject(); }

    // Appends the table to the folder's input tables, so a folder's tables keep the order of these
    // calls.
    CAsciiTable* AddTable(CFolder* folder, const CString& name)
    {
        auto* table = new CAsciiTable;
        table->SetName(name);
        CObArray* list = folder->GetInputTables();
        table->AddToList(&list, folder, FALSE);
        return table;
    }
    // Appends in call order, so C1, C2 and C3 sit at indices 0, 1 and 2 of Out's columns.
    CRefColumn* AddColumn(const CString& name)
    {
        auto* column = new CRefColumn;
        column->SetName(name);
        out->AddColumn(column);
        return column;
    }

    // Every entry of the tree with its id, its parent's label and its label, in tree order.
    std::vector<std::string> Snapshot()
    {
        std::vector<std::string> lines;
        ForEachDescendant(document->GetProjekt(),
                          [&](CTreeEntry* entry)
                          {
                              lines.push_back(std::to_string(IdOf(entry)) + " " +
                                              entry->GetParent()->GetTreeLabel().GetString() + "/" +
                                              entry->GetTreeLabel().GetString());
                              // A copy whose id is missing from the document, or registered to
                              // another entry, fails here at the point the snapshot is taken.
                              EXPECT_EQ(document->FindEntryById(IdOf(entry)), entry);
                              return TRUE;
                          });
        return lines;
    }

    std::vector<CString> ColumnNames(CAsciiExportTable* table)
    {
        std::vector<CString> names;
        for (int i = 0; i < table->GetColumns()->GetSize(); ++i)
            names.push_back(static_cast<CAsciiColumn*>(table->GetColumns()->GetAt(i))->GetName());
        return names;
    }

    CAsciiTable* in = nullptr;
    CAsciiTable* in2 = nullptr;
    CAsciiExportTable* out = nullptr;
    CRefColumn* c1 = nullptr;
    CRefColumn* c2 = nullptr;
    CRefColumn* c3 = nullptr;
    CColumnFormatDate* date = nullptr;
};

// A data object over the entry's data source.
struct Dragged
{
    // Members are destroyed in reverse order, so data is gone before source, and the attached
    // blocks always outlive the object that reads them.
    explicit Dragged(CTreeEntry* entry) : source(entry->CreateDataSource())
    {
        EXPECT_TRUE(source);
        data.Attach(&source->GetBlocks());
    }
    std::unique_ptr<COleDataSource> source;
    COleDataObject data;
};
}  // namespace

TEST_F(TableClipboardTest, AFolderIsRefusedOnATable)
{
    // Pasting a folder onto a table must change nothing. The snapshot after the paste equals the
    // one before.
    Dragged folder(a);
    const std::vector<std::string> before = Snapshot();
    EXPECT_FALSE(in2->CanInsertFromDataObject(&folder.data, 0));
    EXPECT_FALSE(in2->DropDataObject(&folder.data, DROPEFFECT_COPY, document));
    folder.source->SetClipboard();
    in2->PasteFromClipboard();
    EXPECT_EQ(Snapshot(), before);

    // A table pasted onto a table goes behind it in the folder.
    Dragged table(in);
    table.source->SetClipboard();
    in2->PasteFromClipboard();
    ASSERT_EQ(b->GetInputTables()->GetSize(), 2);
    EXPECT_EQ(b->GetInputTables()->GetAt(0), in2);
    EXPECT_EQ(static_cast<CAsciiTable*>(b->GetInputTables()->GetAt(1))->GetName(), "In");
}

// Pasting Out onto itself appends the copy behind it in folder A. Every entry of the copied
// subtree, including C2's date format, must get a new id that the document resolves, while each
// original keeps its own.
TEST_F(TableClipboardTest, APastedExportTableGetsFreshIdsAndRenewsOnlyInnerReferences)
{
    Dragged table(out);
    table.source->SetClipboard();
    out->PasteFromClipboard();

    ASSERT_EQ(a->GetExportTables()->GetSize(), 2);
    auto* copy = static_cast<CAsciiExportTable*>(a->GetExportTables()->GetAt(1));
    ASSERT_EQ(ColumnNames(copy), (std::vector<CString>{"C1", "C2", "C3"}));
    auto* copy1 = static_cast<CRefColumn*>(copy->GetColumns()->GetAt(0));
    auto* copy2 = static_cast<CRefColumn*>(copy->GetColumns()->GetAt(1));
    auto* copy3 = static_cast<CRefColumn*>(copy->GetColumns()->GetAt(2));
    // The fifth pair is the date format and its copy, read from the copied C2.
    for (auto [original, pasted] : {std::pair<CTreeEntry*, CTreeEntry*>{out, copy},
                                    {c1, copy1},
                                    {c2, copy2},
                                    {c3, copy3},
                                    {date, copy2->GetFormats()[0]}})
    {
        EXPECT_NE(IdOf(pasted), IdOf(original));
        EXPECT_EQ(document->FindEntryById(IdOf(pasted)), pasted);
        EXPECT_EQ(document->FindEntryById(IdOf(original)), original);
    }
    // Only the inner reference was renewed. The copied C3 still points at In, and the original C1
    // is untouched.
    EXPECT_EQ(copy1->m_nRef, IdOf(copy2));
    EXPECT_EQ(copy3->m_nRef, IdOf(in));
    EXPECT_EQ(c1->m_nRef, IdOf(c2));
    EXPECT_EQ(CRefColumn::s_nCopies, 3);
    EXPECT_EQ(copy->GetCopyFlag(), 1);
    EXPECT_EQ(out->GetCopyFlag(), 0);
}

TEST_F(TableClipboardTest, AFolderTravelsWithItsTablesColumnsAndFormats)
{
    // The pasted folder goes right behind A, so the project's folders become A, the copy, B, and
    // the copy sits at index 1.
    a->CopyToClipboard();
    a->PasteFromClipboard();
    ASSERT_EQ(document->GetProjekt()->GetFolders()->GetSize(), 3);
    auto* copy = static_cast<CFolder*>(document->GetProjekt()->GetFolders()->GetAt(1));
    EXPECT_EQ(copy->GetName(), "A");
    ASSERT_EQ(copy->GetInputTables()->GetSize(), 1);
    EXPECT_EQ(static_cast<CAsciiTable*>(copy->GetInputTables()->GetAt(0))->GetName(), "In");
    ASSERT_EQ(copy->GetExportTables()->GetSize(), 1);
    auto* table = static_cast<CAsciiExportTable*>(copy->GetExportTables()->GetAt(0));
    ASSERT_EQ(ColumnNames(table), (std::vector<CString>{"C1", "C2", "C3"}));
    auto* column = static_cast<CAsciiColumn*>(table->GetColumns()->GetAt(1));
    ASSERT_EQ(column->GetFormats().GetSize(), 1);
    EXPECT_NE(dynamic_cast<CColumnFormatDate*>(column->GetFormats()[0]), nullptr);
    // The parent links of the pasted subtree point at the copies, not at the originals.
    EXPECT_EQ(column->GetParent(), table);
    EXPECT_EQ(table->GetParent(), copy);
}

// Each format class offers exactly one clipboard format, named like the class, and reads back
// equal under it. A reader of one class gets nothing from another class's data.
TEST(TableClipboardFormatsTest, EveryFormatClassRoundTripsUnderItsOwnFormatOnly)
{
    const char* const types[] = {"ColumnFormatText",
                                 "ColumnFormatNumber",
                                 "ColumnFormatDate",
                                 "ColumnFormatBool",
                                 "ColumnFormatReplace",
                                 "ColumnFormatSingleChar",
                                 "ColumnFormatRegularExpression"};
    for (const char* type : types)
    {
        SCOPED_TRACE(type);
        std::unique_ptr<CTreeEntry> format(CreateTreeEntry(type));
        ASSERT_TRUE(format);
        std::unique_ptr<COleDataSource> source(format->CreateDataSource());
        ASSERT_TRUE(source);
        EXPECT_EQ(source->GetBlocks().EnumFormats(), std::vector<CString>{type});
        COleDataObject data;
        data.Attach(&source->GetBlocks());
        std::unique_ptr<CAbstractColumnFormat> read(
            CAbstractColumnFormat::ReadFromClipboard(&data, format->GetRuntimeClass()));
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetRuntimeClass(), format->GetRuntimeClass());
        EXPECT_TRUE(read->IsEqual(format.get()));
    }
    CColumnFormatBool flag;
    std::unique_ptr<COleDataSource> source(flag.CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    EXPECT_EQ(CColumnFormatDate::ReadFromClipboard(&data), nullptr);
    // The reader's result belongs to the caller, as the unique_ptr above shows, so it is deleted
    // even though its value is not checked.
    delete CColumnFormatBool::ReadFromClipboard(&data);
}

// A move keeps every id, the inner reference and the entries' places in the document's lookup, and
// makes no copies. The move flag must be back to 0 afterwards, and the hints must include a delete
// of the old place.
TEST_F(TableClipboardTest, AMoveKeepsIdsAndMakesNoCopy)
{
    const std::vector<int> ids = {IdOf(out), IdOf(c1), IdOf(c2), IdOf(c3), IdOf(date)};
    Dragged table(out);

    EXPECT_TRUE(MoveEntryByDrop(out, b, &table.data, document));

    EXPECT_EQ(TreeMoveInProgress, 0);
    EXPECT_EQ(a->GetExportTables()->GetSize(), 0);
    ASSERT_EQ(b->GetExportTables()->GetSize(), 1);
    auto* moved = static_cast<CAsciiExportTable*>(b->GetExportTables()->GetAt(0));
    auto* moved1 = static_cast<CRefColumn*>(moved->GetColumns()->GetAt(0));
    auto* moved2 = static_cast<CRefColumn*>(moved->GetColumns()->GetAt(1));
    // This is the same order as ids above, so the vectors compare entry by entry.
    const std::vector<int> movedIds = {IdOf(moved), IdOf(moved1), IdOf(moved2),
                                       IdOf(static_cast<CTreeEntry*>(moved->GetColumns()->GetAt(2))),
                                       IdOf(moved2->GetFormats()[0])};
    EXPECT_EQ(movedIds, ids);
    EXPECT_EQ(moved1->m_nRef, IdOf(moved2));
    EXPECT_EQ(CRefColumn::s_nCopies, 0);
    EXPECT_EQ(document->FindEntryById(ids[0]), moved);
    // Called only for its lookup check of every entry after the move.
    Snapshot();
    bool before = false, deleted = false;
    for (const modeltest::HintRecord& hint : view.hints)
    {
        before = before || hint.hint == 11;
        deleted = deleted || hint.hint == kHintDelete;
    }
    EXPECT_TRUE(before);
    EXPECT_TRUE(deleted);

    // A copy by drop renumbers and tells the copies.
    Dragged again(moved);
    // Copying back into A by drop gives the table a new id and makes one copy per column, 3 in
    // all.
    EXPECT_TRUE(CopyEntryByDrop(a, &again.data, DROPEFFECT_COPY, document));
    ASSERT_EQ(a->GetExportTables()->GetSize(), 1);
    EXPECT_NE(IdOf(static_cast<CTreeEntry*>(a->GetExportTables()->GetAt(0))), ids[0]);
    EXPECT_EQ(CRefColumn::s_nCopies, 3);
}

// The moved table takes an id above the other document's highest id before the move, and only that
// document resolves it. The test created that document and deletes it at the end.
TEST_F(TableClipboardTest, AMoveIntoAnotherProjectTakesThatProjectsIds)
{
    auto* other = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(other);
    ASSERT_TRUE(other->OnNewDocument());
    auto* folder = new CFolder;
    CObArray* folders = other->GetProjekt()->GetFolders();
    folder->AddToList(&folders, other->GetProjekt(), FALSE);
    const int highest = other->GetHighestId();

    Dragged table(in2);
    EXPECT_TRUE(MoveEntryByDrop(in2, folder, &table.data, other));

    EXPECT_EQ(b->GetInputTables()->GetSize(), 0);
    ASSERT_EQ(folder->GetInputTables()->GetSize(), 1);
    auto* moved = static_cast<CAsciiTable*>(folder->GetInputTables()->GetAt(0));
    EXPECT_EQ(moved->GetName(), "In2");
    EXPECT_EQ(moved->FindDocument(), other);
    EXPECT_GT(IdOf(moved), highest);
    EXPECT_EQ(other->FindEntryById(IdOf(moved)), moved);
    delete other;
}

TEST_F(TableClipboardTest, AMoveThatCannotBeInsertedLeavesTheTreeAsItWas)
{
    const std::vector<std::string> before = Snapshot();
    Dragged folder(a);

    // Into its own table.
    EXPECT_FALSE(MoveEntryByDrop(a, in, &folder.data, document));
    EXPECT_EQ(Snapshot(), before);
    // Onto a table of another folder, which takes no folders.
    EXPECT_FALSE(MoveEntryByDrop(a, in2, &folder.data, document));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(a->GetParent(), document->GetProjekt());
    EXPECT_EQ(TreeMoveInProgress, 0);
    for (const modeltest::HintRecord& hint : view.hints)
        EXPECT_NE(hint.hint, kHintDelete);

    // Damaged data of a table that folder A would take.
    Dragged table(in2);
    CMemoryClipboard damaged;
    // Halving the archived bytes makes reading run out partway, so the move must fail without
    // taking In2 out of B.
    std::vector<BYTE> bytes = *table.source->GetBlocks().GetData("AsciiTable");
    bytes.resize(bytes.size() / 2);
    damaged.SetData("AsciiTable", bytes);
    COleDataObject data;
    data.Attach(&damaged);
    EXPECT_FALSE(MoveEntryByDrop(in2, a, &data, document));
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(in2->GetOwnerList(), b->GetInputTables());
}

// A format refuses data of another format class. The column takes it and puts it first. The trace
// of the list: [date], then [bool, date] after the drop, then [bool, bool, date] after the column
// paste. Pasting a date format onto the date format then gives [bool, bool, date, date copy].
TEST_F(TableClipboardTest, AFormatTakesOnlyItsOwnClassAndTheColumnPutsOthersInFront)
{
    CColumnFormatBool flag;
    Dragged boolData(&flag);
    EXPECT_FALSE(date->CanInsertFromDataObject(&boolData.data, 0));
    EXPECT_FALSE(date->DropDataObject(&boolData.data, DROPEFFECT_COPY, document));
    boolData.source->SetClipboard();
    date->PasteFromClipboard();
    ASSERT_EQ(c2->GetFormats().GetSize(), 1);

    EXPECT_TRUE(c2->CanInsertFromDataObject(&boolData.data, 0));
    EXPECT_TRUE(c2->DropDataObject(&boolData.data, DROPEFFECT_COPY, document));
    ASSERT_EQ(c2->GetFormats().GetSize(), 2);
    EXPECT_NE(dynamic_cast<CColumnFormatBool*>(c2->GetFormats()[0]), nullptr);
    EXPECT_EQ(c2->GetFormats()[1], date);

    c2->PasteFromClipboard();
    ASSERT_EQ(c2->GetFormats().GetSize(), 3);
    EXPECT_NE(dynamic_cast<CColumnFormatBool*>(c2->GetFormats()[0]), nullptr);

    // A date format pasted onto a date format goes right behind it.
    Dragged dateData(date);
    dateData.source->SetClipboard();
    date->PasteFromClipboard();
    ASSERT_EQ(c2->GetFormats().GetSize(), 4);
    EXPECT_EQ(c2->GetFormats()[2], date);
    EXPECT_NE(dynamic_cast<CColumnFormatDate*>(c2->GetFormats()[3]), nullptr);
}

// The trace of Out's columns: pasting onto C1 gives C1, P, C2, C3. Dropping onto C2 then gives C1,
// P, C2, P, C3. Dropping onto Out puts P first.
TEST_F(TableClipboardTest, AColumnPastedOrDroppedOntoAColumnGoesBehindIt)
{
    CAsciiColumn plain;
    plain.SetName("P");
    Dragged column(&plain);
    column.source->SetClipboard();
    c1->PasteFromClipboard();
    EXPECT_EQ(ColumnNames(out), (std::vector<CString>{"C1", "P", "C2", "C3"}));
    EXPECT_TRUE(c2->DropDataObject(&column.data, DROPEFFECT_COPY, document));
    EXPECT_EQ(ColumnNames(out), (std::vector<CString>{"C1", "P", "C2", "P", "C3"}));
    // Onto the export table it becomes its first column.
    EXPECT_TRUE(out->DropDataObject(&column.data, DROPEFFECT_COPY, document));
    EXPECT_EQ(ColumnNames(out), (std::vector<CString>{"P", "C1", "P", "C2", "P", "C3"}));
}

TEST_F(TableClipboardTest, RandomBytesUnderEveryFormatPasteNothing)
{
    const char* const formats[] = {"Projekt",
                                   "Folder",
                                   "AsciiTable",
                                   "AsciiExportTable",
                                   "AsciiColumn",
                                   "ColumnFormatText",
                                   "ColumnFormatNumber",
                                   "ColumnFormatDate",
                                   "ColumnFormatBool",
                                   "ColumnFormatReplace",
                                   "ColumnFormatSingleChar",
                                   "ColumnFormatRegularExpression"};
    CTreeEntry* const targets[] = {document->GetProjekt(), a, in, out, c1, date};
    const std::vector<std::string> before = Snapshot();
    // The fixed seed makes the 25 rounds repeat the same byte strings, 5 to 204 bytes long, on
    // every run.
    std::mt19937 random(42);
    for (int seed = 0; seed < 25; ++seed)
    {
        // Longer than the four bytes of a bare class version, which a reader takes as an unknown version.
        std::vector<BYTE> bytes(5 + random() % 200);
        for (BYTE& byte : bytes)
            byte = static_cast<BYTE>(random());
        for (const char* format : formats)
        {
            SCOPED_TRACE(std::string(format) + " seed " + std::to_string(seed));
            CMemoryClipboard blocks;
            blocks.SetData(format, bytes);
            COleDataObject data;
            data.Attach(&blocks);
            // The system clipboard is emptied first, so PasteFromClipboard finds only this round's
            // format and bytes.
            GetClipboard().Empty();
            GetClipboard().SetData(format, bytes);
            for (CTreeEntry* target : targets)
            {
                EXPECT_FALSE(target->CanInsertFromDataObject(&data, 0));
                EXPECT_FALSE(target->InsertFromDataObject(&data, 0));
                EXPECT_FALSE(target->DropDataObject(&data, DROPEFFECT_COPY, document));
                target->PasteFromClipboard();
            }
            // A move with unreadable data must fail as well. The final snapshot shows that no
            // round changed the tree.
            EXPECT_FALSE(MoveEntryByDrop(in2, a, &data, document));
        }
    }
    EXPECT_EQ(Snapshot(), before);
}
