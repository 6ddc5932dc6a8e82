/*
 * Tests a table of strings addressed by column and row, together with a key-value pair class.
 * SetCell creates rows and cells on demand, and GetCell reads them back. Copies made by Clone, by
 * copy construction and by assignment must not share rows with the source. The archive form is a
 * version number followed by the rows as an object array. MakeTable builds a small ragged table
 * with non-ASCII text, and LoadRowsFrom writes an archive by hand, so loading can be fed rows the
 * table itself would not write.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/containers/InvalidArgException.h"
#include "foundation/containers/StringTable.h"
#include "foundation/containers/StringToString.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
// Reads the first columns cells of one row through GetCell, so cells past the end of a short row
// come back empty instead of failing; a whole row can then be compared in one assertion.
std::vector<CString> Row(const CStringTable& table, int row, int columns)
{
    std::vector<CString> cells;
    for (int c = 0; c < columns; ++c)
        cells.push_back(table.GetCell(c, row));
    return cells;
}

// The rows have 1, 4 and 2 cells, row 2 ends in an explicitly empty cell, and the text holds ü and
// ß, so copies and archives must keep multibyte UTF-8 intact.
CStringTable MakeTable()
{
    CStringTable table;
    table.SetCell(0, 0, "Müller");
    table.SetCell(3, 1, "Straße");
    table.SetCell(1, 2, "");
    return table;
}

TEST(StringTable, CellsGrowRowsAndColumns)
{
    CStringTable table;
    EXPECT_EQ(table.GetMaxColumnCount(), 0);
    // Setting column 2 of row 3 in an empty table creates rows 0 to 3, so the row count becomes 4
    // while the three earlier rows stay empty.
    table.SetCell(2, 3, "Text");
    EXPECT_EQ(table.GetRowCount(), 4);
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(table.GetCell(0, row), "") << row;
    EXPECT_EQ(Row(table, 3, 3), (std::vector<CString>{"", "", "Text"}));
    // The widest row decides the column count: row 3 has columns 0 to 2, so 3.
    EXPECT_EQ(table.GetMaxColumnCount(), 3);

    table.SetCell(0, 0, "a");
    table.SetCell(3, 1, "b");
    table.SetCell(1, 2, "c");
    // Column 3 in row 1 makes that row 4 cells wide, and the maximum follows it.
    EXPECT_EQ(table.GetMaxColumnCount(), 4);
    EXPECT_EQ(table.GetCell(5, 0), "");    // short row
    EXPECT_EQ(table.GetCell(0, 99), "");   // missing row
    EXPECT_EQ(table.GetCell(-1, 99), "");  // a negative column only matters in an existing row

    // Any negative row, or a negative column in an existing row, throws CInvalidArgException, both
    // when reading and when writing.
    EXPECT_THROW(table.GetCell(0, -1), CInvalidArgException);
    EXPECT_THROW(table.GetCell(-1, 0), CInvalidArgException);
    EXPECT_THROW(table.SetCell(-1, 0, "x"), CInvalidArgException);
    EXPECT_THROW(table.SetCell(0, -1, "x"), CInvalidArgException);

    // RemoveAll drops every row, but GetCurrentVersion still reports 1, the same number that leads
    // the archive form checked below.
    table.RemoveAll();
    EXPECT_EQ(table.GetRowCount(), 0);
    EXPECT_EQ(table.GetCurrentVersion(), 1);
}

TEST(StringTable, CloneCopyAndAssignmentAreDeepAndEqual)
{
    const CStringTable table = MakeTable();

    // Clone returns a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<CStringTable> clone(table.Clone());
    ASSERT_TRUE(clone);
    EXPECT_TRUE(*clone == table);
    // Besides operator==, the archive images of the clone and the source must match byte for byte.
    EXPECT_EQ(SerializeToBytes(*clone, "."), SerializeToBytes(table, "."));
    EXPECT_EQ(clone->GetCell(0, 0), "Müller");
    EXPECT_NE(clone->GetAt(0), table.GetAt(0));  // rows are copies

    CStringTable copy(table);
    EXPECT_TRUE(copy == table);
    // Changing the copy must leave the source untouched, which shows that the copy holds its own
    // rows.
    copy.SetCell(0, 0, "Meier");
    EXPECT_FALSE(copy == table);
    EXPECT_EQ(table.GetCell(0, 0), "Müller");

    CStringTable assigned;
    // The target starts with 6 rows, so the assignment must discard the old rows instead of
    // merging; afterwards it has exactly the source's 3.
    assigned.SetCell(5, 5, "old");
    assigned = table;
    EXPECT_TRUE(assigned == table);
    EXPECT_EQ(assigned.GetRowCount(), 3);
    assigned = assigned;  // reads itself back from its own image
    EXPECT_TRUE(assigned == table);

    CStringTable empty;
    // An empty table differs from a filled one, so operator== compares contents.
    EXPECT_FALSE(empty == table);
}

TEST(StringTable, ArchiveFormAndOtherVersions)
{
    const CStringTable table = MakeTable();
    const std::vector<BYTE> bytes = SerializeToBytes(table, "");
    ASSERT_GE(bytes.size(), 4u);
    // The first 4 bytes hold the version as a little-endian 32-bit integer with the value 1.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 4), (std::vector<BYTE>{1, 0, 0, 0}));

    // A version this program does not know is skipped: the table keeps its cells and reads nothing more.
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        // Writes version 2 followed by an unrelated string, to see how far loading reads after an
        // unknown version.
        store << 2 << CString("after");
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CStringTable kept = MakeTable();
    // Loading into a table that already has cells: with version 2 nothing is read and nothing is
    // cleared.
    kept.Serialize(load);
    CString after;
    // Reading "after" straight after the version shows that Serialize consumed only the 4 version
    // bytes.
    load >> after;
    EXPECT_EQ(after, "after");
    EXPECT_TRUE(kept == table);
}

// Loads a table from an archive whose rows part is the given object array.
void LoadRowsFrom(const CObArray& rows, CStringTable& target)
{
    // Writes version 1 and then the array, in the same order the table writes its rows. The
    // archive is closed before the file is rewound and read.
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        store << 1;
        const_cast<CObArray&>(rows).Serialize(store);
        store.Close();
    }
    // Without the rewind the load archive would start reading at the end of the written data.
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    target.Serialize(load);
}

TEST(StringTable, LoadingRejectsMalformedRows)
{
    // The same row stored twice becomes two rows the table owns separately.
    CStringTable source;
    source.SetCell(0, 0, "shared");
    CObArray twice;
    // Both entries are the same row object.
    twice.Add(source.GetAt(0));
    twice.Add(source.GetAt(0));
    CStringTable loaded;
    LoadRowsFrom(twice, loaded);
    EXPECT_EQ(loaded.GetRowCount(), 2);
    // Loading must give each entry its own row object, so editing or freeing one row leaves the
    // other alone.
    EXPECT_NE(loaded.GetAt(0), loaded.GetAt(1));
    EXPECT_EQ(loaded.GetCell(0, 1), "shared");

    // A null where a row belongs is an archive error, and the table keeps what it had.
    CObArray withNull;
    // A null entry in the rows array must make loading throw CArchiveException.
    withNull.Add(nullptr);
    CStringTable target = MakeTable();
    EXPECT_THROW(LoadRowsFrom(withNull, target), CArchiveException);
    EXPECT_EQ(target.GetCell(0, 0), "Müller");

    // Another class where a table is expected, and data cut short.
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        CStringToString pair;
        // WriteObject stores runtime class information with the object, so ReadStringTable sees a
        // CStringToString where it expects a CStringTable and must throw.
        store.WriteObject(&pair);
        store.Close();
    }
    file.SeekToBegin();
    {
        CArchive load(&file, CArchive::load);
        CStringTable* read = nullptr;
        EXPECT_THROW(ReadStringTable(load, read), CArchiveException);
    }
    std::vector<BYTE> cut = SerializeToBytes(MakeTable(), "");
    // Dropping the last 3 bytes cuts into the final stored value, so the load runs out of data and
    // must throw instead of returning a partial table.
    cut.resize(cut.size() - 3);
    CMemFile shortFile(std::move(cut));
    CArchive shortLoad(&shortFile, CArchive::load);
    CStringTable fromShort;
    EXPECT_THROW(fromShort.Serialize(shortLoad), CArchiveException);
}

TEST(StringToString, PairRoundTrips)
{
    CStringToString pair;
    pair.SetKey("Schlüssel");
    pair.SetValue("Wert");
    // Clone gives an owned copy with the same key and value.
    std::unique_ptr<CStringToString> clone(pair.Clone());
    ASSERT_TRUE(clone);
    EXPECT_TRUE(*clone == pair);
    EXPECT_EQ(clone->GetKey(), "Schlüssel");
    EXPECT_EQ(clone->GetValue(), "Wert");

    CStringToString copy(pair);
    EXPECT_TRUE(copy == pair);
    CStringToString assigned;
    assigned = pair;
    EXPECT_TRUE(assigned == pair);
    // Changing only the value makes the pairs unequal, so operator== compares the value as well as
    // the key.
    assigned.SetValue("anders");
    EXPECT_FALSE(assigned == pair);

    const std::vector<BYTE> bytes = SerializeToBytes(pair, "");
    // version 1, then the key (length 10 in UTF-8) and the value
    ASSERT_EQ(bytes.size(), 4u + 1 + 10 + 1 + 4);
    EXPECT_EQ(bytes[0], 1);
    // The length prefix counts bytes, not characters: "Schlüssel" has 9 characters, but ü takes 2
    // bytes. Byte 4 is the first byte after the 4-byte version.
    EXPECT_EQ(bytes[4], 10);

    pair.Clear();
    EXPECT_EQ(pair.GetKey(), "");
    EXPECT_EQ(pair.GetValue(), "");
}
}  // namespace
