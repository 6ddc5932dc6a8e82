/*
 * Tests CUuid. A new object is invalid and prints empty. FromString with an empty text generates a
 * random identifier, and other texts parse only in the 36-character dashed form. The tests also
 * check how SetGuid's four 32-bit words map to GUID fields and text, and archive storage, where
 * the object is written as a length-prefixed text and read back through ReadUuid.
 */
#include <gtest/gtest.h>

#include <memory>

#include "foundation/system/Uuid.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
// Accepts only 36 characters with dashes at indexes 8, 13, 18 and 23 and upper-case hex digits
// everywhere else, the form ToString is expected to produce.
bool IsTextForm(const CString& text)
{
    if (text.GetLength() != 36)
        return false;
    for (int i = 0; i < 36; ++i)
    {
        const char ch = text[i];
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash ? ch != '-' : !((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')))
            return false;
    }
    return true;
}

TEST(Uuid, NewObjectIsInvalidAndEmpty)
{
    CUuid a;
    CUuid b;
    EXPECT_FALSE(a.IsValid());
    EXPECT_EQ(a.ToString(), "");
    EXPECT_TRUE(a.IsEqual(b));
}

TEST(Uuid, GenerateParseAndPrint)
{
    CUuid generated;
    generated.FromString("");
    ASSERT_TRUE(generated.IsValid());
    const CString text = generated.ToString();
    EXPECT_TRUE(IsTextForm(text)) << text.c_str();
    // Index 14 is the first digit of the third group, the version digit.
    EXPECT_EQ(text[14], '4');  // a random identifier

    CUuid parsed;
    parsed.FromString(text);
    EXPECT_TRUE(parsed.IsValid());
    EXPECT_TRUE(parsed.IsEqual(generated));

    // Lower-case input is accepted and printed back in upper case.
    CString lower = text;
    lower.MakeLower();
    CUuid fromLower;
    fromLower.FromString(lower);
    EXPECT_TRUE(fromLower.IsValid());
    EXPECT_EQ(fromLower.ToString(), text);

    CUuid copy;
    EXPECT_TRUE(copy.CopyFrom(generated));
    EXPECT_TRUE(copy.IsValid());
    EXPECT_TRUE(copy.IsEqual(generated));

    const CString first = NewUuidStr();
    const CString second = NewUuidStr();
    EXPECT_TRUE(IsTextForm(first));
    EXPECT_TRUE(IsTextForm(second));
    EXPECT_NE(first, second);
}

TEST(Uuid, MalformedTextsLeaveTheFlagClear)
{
    const char* texts[] = {
        "{6B29FC40-CA47-1067-B31D-00DD010662DA}",  // braces are added by the parser, so these do not parse
        "6B29FC40-CA47-1067-B31D-00DD010662D",     // one digit short
        "6B29FC40-CA47-1067-B31D-00DD010662DAA",   // one digit long
        "6B29FC40CCA47-1067-B31D-00DD010662DA",    // dash missing
        "6B29FC40-CA47-1067-B31D-00DD010662DG",    // not a hex digit
        "6B29FC4 -CA47-1067-B31D-00DD010662DA",   "not a uuid",
    };
    for (const char* text : texts)
    {
        CUuid uuid;
        // Generating first sets the flag, so each failed parse must actively clear it again.
        uuid.FromString("");
        uuid.FromString(text);
        EXPECT_FALSE(uuid.IsValid()) << text;
        EXPECT_EQ(uuid.ToString(), "") << text;
    }
}

TEST(Uuid, FieldLayoutFollowsTheGuidStructure)
{
    CUuid uuid;
    // The first word becomes Data1. The second is split with its low half as Data2 and its high
    // half as Data3. The last two fill Data4 low byte first, which is why 0x11223344 prints as
    // 4433-2211.
    uuid.SetGuid(0x12345678, 0x9ABCDEF0, 0x11223344, 0x55667788);
    EXPECT_FALSE(uuid.IsValid());  // SetGuid leaves the flag alone
    uuid.SetValid(TRUE);
    EXPECT_EQ(uuid.ToString(), "12345678-DEF0-9ABC-4433-221188776655");

    GUID out{};
    // GetGuid fills the given struct and returns the same pointer.
    EXPECT_EQ(uuid.GetGuid(&out), &out);
    EXPECT_EQ(out.Data1, 0x12345678u);
    EXPECT_EQ(out.Data2, 0xDEF0);
    EXPECT_EQ(out.Data3, 0x9ABC);
    EXPECT_EQ(out.Data4[0], 0x44);
    EXPECT_EQ(out.Data4[7], 0x55);

    CUuid parsed;
    parsed.FromString("12345678-def0-9abc-4433-221188776655");
    EXPECT_TRUE(parsed.IsEqual(uuid));
}

// Writes the object with the archive's object writer and reads it back with ReadUuid.
std::unique_ptr<CUuid> RoundTrip(const CUuid& uuid, std::vector<BYTE>* bytes = nullptr)
{
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        // The store archive is closed before its bytes are taken or read back.
        store.WriteObject(&uuid);
        store.Close();
    }
    if (bytes)
        *bytes = file.GetBytes();
    file.SeekToBegin();
    CArchive load(&file, CArchive::load);
    CUuid* read = nullptr;
    // ReadUuid sets read to a new object, whose ownership the unique_ptr takes over.
    ReadUuid(load, read);
    return std::unique_ptr<CUuid>(read);
}

TEST(Uuid, ArchiveRoundTrip)
{
    CUuid valid;
    valid.FromString("6B29FC40-CA47-1067-B31D-00DD010662DA");
    std::unique_ptr<CUuid> read = RoundTrip(valid);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsValid());
    EXPECT_TRUE(read->IsEqual(valid));

    // An invalid identifier is stored as an empty text, and an empty text generates on loading.
    CUuid invalid;
    read = RoundTrip(invalid);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->IsValid());
    // The loaded object is a newly generated identifier, valid and different from the invalid
    // source.
    EXPECT_FALSE(read->IsEqual(invalid));
}

TEST(Uuid, StoredFormIsTheTextAlone)
{
    CUuid uuid;
    uuid.FromString("6B29FC40-CA47-1067-B31D-00DD010662DA");
    CMemFile file;
    {
        CArchive store(&file, CArchive::store);
        uuid.Serialize(store);
        store.Close();
    }
    const std::string_view bytes = file.GetView();
    // 37 bytes: one length byte of 36, then the text without a terminator.
    ASSERT_EQ(bytes.size(), 37u);
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 36);
    EXPECT_EQ(bytes.substr(1), "6B29FC40-CA47-1067-B31D-00DD010662DA");
}
}  // namespace
