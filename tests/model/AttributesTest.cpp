// The small value classes of the model: data notes, id arrays, structure paths, stamps and counters.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/desktop/ShellServices.h"
#include "model/DataNote.h"
#include "model/IDCreator.h"
#include "model/IdArray.h"
#include "model/ModelFixtures.h"
#include "model/Sektion.h"
#include "model/Structurpath.h"
#include "model/Strukturzaehler.h"
#include "model/UserTimeStamp.h"
#include "model/Versionsstempel.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

using namespace modeltest;

namespace
{
// The first int32 of what the object writes.
int WrittenVersion(const CObject& object)
{
    // Gives −1 when fewer than four bytes came out, as when an unknown store version writes
    // nothing.
    const std::vector<BYTE> bytes = SerializeToBytes(object, kPartialArchiveName);
    if (bytes.size() < 4)
        return -1;
    // Bytes are joined low byte first, so 01 00 00 00 reads as version 1.
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | bytes[3] << 24;
}

template <typename T>
void ReadInto(const std::vector<BYTE>& bytes, T& target)
{
    // The bytes are copied into a memory file and loaded through the target's own Serialize.
    CMemFile file{std::vector<BYTE>(bytes)};
    CArchive ar(&file, CArchive::load);
    target.Serialize(ar);
}
}  // namespace

TEST(DataNote, VersionOneIsWrittenBackOnlyUnderNoUpdate)
{
    CDataNote old;
    old.SetStoreVersion(1);
    old.SetId(12);
    old.SetText("Notiz");
    const std::vector<BYTE> versionOne = SerializeToBytes(old, kPartialArchiveName);
    ASSERT_EQ(WrittenVersion(old), 1);

    // A version 1 note reads back the same under both flag values. When written again it keeps
    // version 1 only with the flag set and becomes version 2 with it cleared.
    for (int flag : {0, 1})
    {
        NoUpdateFlag scoped(flag);
        CDataNote read;
        ReadInto(versionOne, read);
        EXPECT_EQ(read.GetId(), 12);
        EXPECT_EQ(read.GetText(), "Notiz");
        EXPECT_EQ(WrittenVersion(read), flag ? 1 : 2) << "flag " << flag;
    }

    CDataNote current;
    current.SetId(12);
    std::unique_ptr<CDataNote> clone(current.Clone());
    EXPECT_TRUE(*clone == current);
    CDataNote unknown;
    // Store version 3 is not known, so nothing is written.
    unknown.SetStoreVersion(3);
    EXPECT_TRUE(SerializeToBytes(unknown, kPartialArchiveName).empty());
}

TEST(IdArray, CommonPrefixes)
{
    CIdArray path;
    for (DWORD id : {1u, 5u, 9u})
        path.Add(id);
    CIdArray sibling;
    for (DWORD id : {1u, 6u})
        sibling.Add(id);
    // [1, 5, 9] and [1, 6] agree only in their first id, and a null array shares nothing.
    EXPECT_EQ(path.CommonPrefixLength(&sibling), 1);
    EXPECT_EQ(path.CommonPrefixLength(&path), 3);
    EXPECT_EQ(path.CommonPrefixLength(nullptr), 0);
    std::unique_ptr<CIdArray> clone(path.Clone());
    EXPECT_EQ(clone->CommonPrefixLength(&path), 3);

    ModelEnvironment env;
    CTestFolder* root = env.document->Root();
    CTestLeaf* leaf = root->Add<CTestFolder>("Sub")->Add<CTestLeaf>("Leaf");
    CIdArray rootOnly;
    rootOnly.Add(root->GetDataNote()->GetId());
    rootOnly.Add(999);
    // The entry's path starts with the root's id, which matches, and then 999 does not, giving 1.
    EXPECT_EQ(rootOnly.CommonPrefixWithEntry(leaf), 1);
}

TEST(Structurpath, EveryVersionKeepsWhatItHolds)
{
    // Lower store versions keep fewer fields: 6 keeps every value and the index, 5 keeps value3
    // and value4, 4 keeps only value4, 3 and 2 keep none, and 1 drops the text as well. The two
    // names and NoteA's id come through every version.
    struct Case
    {
        int version;
        int value1, value2, value3, value4, value5, index;
        bool text;
    } cases[] = {
        {6, 1, 2, 3, 4, 5, 6, true}, {5, 0, 0, 3, 4, 0, 0, true}, {4, 0, 0, 0, 4, 0, 0, true},
        {3, 0, 0, 0, 0, 0, 0, true}, {2, 0, 0, 0, 0, 0, 0, true}, {1, 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.version);
        CStructurpath path;
        path.Add("Left");
        path.Add("17");
        path.SetValue1(1);
        path.SetValue2(2);
        path.SetValue3(3);
        path.SetValue4(4);
        path.SetValue5(5);
        path.SetIndex(6);
        path.SetText("Text");
        path.NoteA().SetId(33);
        path.SetStoreVersion(c.version);

        CStructurpath read;
        ReadInto(SerializeToBytes(path, kPartialArchiveName), read);
        EXPECT_EQ(read.GetSize(), 2);
        EXPECT_EQ(read.NoteA().GetId(), 33);
        EXPECT_EQ(read.GetValue1(), c.value1);
        EXPECT_EQ(read.GetValue2(), c.value2);
        EXPECT_EQ(read.GetValue3(), c.value3);
        EXPECT_EQ(read.GetValue4(), c.value4);
        EXPECT_EQ(read.GetValue5(), c.value5);
        EXPECT_EQ(read.GetIndex(), c.index);
        EXPECT_EQ(read.GetText() == "Text", c.text);
    }
}

TEST(Structurpath, CarriesItsEntryAndFindsItsIndex)
{
    ModelEnvironment env;
    CTestFolder* root = env.document->Root();
    root->Add<CTestLeaf>("A");
    CTestLeaf* second = root->Add<CTestLeaf>("B");

    CStructurpath path;
    path.SetEntry(second);
    // UpdateIndex finds the entry's position among its parent's children. B is second, so 1, and
    // once B is deleted it gives −1.
    path.UpdateIndex();
    EXPECT_EQ(path.GetIndex(), 1);

    std::unique_ptr<CStructurpath> clone(path.Clone());
    ASSERT_NE(clone->GetEntry(), nullptr);
    EXPECT_EQ(clone->GetEntry()->GetTreeLabel(), "B");
    // The clone carries its own copy of the entry, with the same label.
    EXPECT_NE(clone->GetEntry(), second);

    second->RemoveAndDelete();
    path.UpdateIndex();
    EXPECT_EQ(path.GetIndex(), -1);
    path.SetEntry(nullptr);
}

TEST(UserTimeStampAndVersionsstempel, RoundTrips)
{
    CUserTimeStamp stamp;
    stamp.SetValue(41);
    std::unique_ptr<CUserTimeStamp> stampClone(stamp.Clone());
    EXPECT_EQ(stampClone->GetValue(), 41);

    CVersionsstempel versions;
    // A leap day and a last second of a year check that both dates come through Clone and the copy
    // exactly.
    versions.SetFirstDate(COleDateTime(2024, 2, 29, 10, 0, 0));
    versions.SetSecondDate(COleDateTime(1999, 12, 31, 23, 59, 59));
    versions.SetA(1);
    versions.SetB(2);
    versions.SetC(3);
    versions.SetD(4);
    std::unique_ptr<CVersionsstempel> clone(versions.Clone());
    EXPECT_TRUE(clone->IsEqual(versions));
    EXPECT_EQ(clone->GetFirstDate(), versions.GetFirstDate());
    EXPECT_EQ(clone->GetSecondDate(), versions.GetSecondDate());
    EXPECT_EQ(clone->GetD(), 4);
    CVersionsstempel copy(versions);
    EXPECT_EQ(copy.GetC(), 3);

    versions.SetStoreVersion(2);
    // Store version 2 is not known to the writer, so nothing is written.
    EXPECT_TRUE(SerializeToBytes(versions, kPartialArchiveName).empty());
}

TEST(Strukturzaehler, OutlineNumbers)
{
    CStrukturzaehler counter;
    // AddLevel appends a level and returns it. A new counter holds one level at 1, so values 2 and
    // 3 give 1.2.3, and a freshly added level starts at 1.
    counter.AddLevel()->SetValue(2);
    counter.AddLevel()->SetValue(3);
    EXPECT_EQ(counter.Text(), "1.2.3");
    EXPECT_EQ(counter.Depth(), 3);
    counter.Increment();
    EXPECT_EQ(counter.Text(), "1.2.4");
    counter.RemoveLastLevel();
    EXPECT_EQ(counter.Text(), "1.2");
    counter.AddLevel();
    EXPECT_EQ(counter.Text(), "1.2.1");

    CStrukturzaehler single;
    single.RemoveLastLevel();
    // Removing the only level leaves it in place, still showing 1.
    EXPECT_EQ(single.Text(), "1");

    CStrukturzaehler parent;
    parent.SetValue(4);
    CStrukturzaehler child;
    child.SetValue(2);
    // The parent's text goes in front, 4 then 2, and its level counts toward Depth.
    child.SetParentCounter(&parent);
    EXPECT_EQ(child.Text(), "4.2");
    EXPECT_EQ(child.Depth(), 2);
}

TEST(IDCreator, FirstIdIs1002)
{
    CIDCreator creator;
    EXPECT_EQ(creator.NextId(), 1002);
    EXPECT_EQ(creator.NextId(), 1003);
    EXPECT_EQ(creator.GetCounter(), 3);
}

TEST(Sektion, PassReturnsAtOnceWhenFree)
{
    CSektion section;
    // On a free section Pass returns without entering. Enter then succeeds and marks the section
    // busy, and Leave brings the active count back to 0.
    section.Pass();
    EXPECT_FALSE(section.IsBusy());
    EXPECT_TRUE(section.Enter());
    EXPECT_TRUE(section.IsBusy());
    section.Leave();
    EXPECT_EQ(section.GetActiveCount(), 0);
}
