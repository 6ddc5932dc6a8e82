/*
 * Checks how form entries read and write their binary archive form across stored versions. Each
 * test builds a byte stream in one of two ways: by hand through ArchiveBytes, writing the fields
 * in the order an older version laid them out, or from a live entry through BytesOf. It then reads
 * the stream back with ReadInto and checks the fields. A third argument of "." to ReadInto or
 * BytesOf selects the flat archive, which leaves the target's own child list in place. Reads that
 * meet an unknown version, or a second data note that differs from the first, must return false.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "forms/FormTestSupport.h"
#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "model/DataNote.h"
#include "platform/ObArray.h"

using formstest::Append;
using formstest::ArchiveBytes;
using formstest::BytesOf;
using formstest::ReadInto;

namespace
{
// The text element's fields of version 1 (no alignment) or 2, after its version and a null data note.
std::vector<BYTE> TextStream(int version, int alignment = 2)
{
    return ArchiveBytes(
        [version, alignment](CArchive& ar)
        {
            ar << version;
            ar.WriteObject(nullptr);
            ar << CString("B") << CString("T") << 1.5 << 2.5 << CString("Arial") << 10;
            if (version >= 2)
                ar << alignment;
            // The 1 written here is what the test reads back as the bold flag.
            ar << 1 << 0;
        });
}

TEST(FormArchive, TextVersionsAndTheNoUpdateSwitch)
{
    CFormular_Text text;
    // A version 2 stream sets alignment 2, font size 10 and bold 1, and keeps 2 as the store
    // version.
    ASSERT_TRUE(ReadInto(text, TextStream(2)));
    EXPECT_EQ(text.GetAusrichtung(), 2);
    EXPECT_EQ(text.GetSchriftgrose(), 10);
    EXPECT_EQ(text.GetFett(), 1);
    EXPECT_EQ(text.GetStoreVersion(), 2);

    // Reading version 1 into the same object gives alignment 0, not the 2 left by the previous
    // read, so a full read starts from defaults for fields the old version lacks.
    ASSERT_TRUE(ReadInto(text, TextStream(1)));
    EXPECT_EQ(text.GetAusrichtung(), 0);
    EXPECT_EQ(text.GetX(), 1.5);
    EXPECT_EQ(BytesOf(text), TextStream(2, 0)) << "a version read without the switch is written in the current one";

    {
        // While the switch is set, the store version read stays 1, and writing reproduces the
        // version 1 bytes exactly.
        modeltest::NoUpdateFlag noUpdate(1);
        CFormular_Text old;
        ASSERT_TRUE(ReadInto(old, TextStream(1)));
        EXPECT_EQ(old.GetStoreVersion(), 1);
        EXPECT_EQ(BytesOf(old), TextStream(1));
    }

    CFormular_Text flat;
    flat.SetAusrichtung(1);
    // A flat read ('.') does not reset the alignment set before, so the 1 survives a stream that
    // carries none.
    ASSERT_TRUE(ReadInto(flat, TextStream(1), "."));
    EXPECT_EQ(flat.GetAusrichtung(), 1);
}

TEST(FormArchive, BitmapVersionOneHasNoIsometryFlag)
{
    CFormular_Bitmap bitmap;
    bitmap.SetHohe(3.0);
    bitmap.SetNichtIsometrisch(1);
    bitmap.SetBreite(4.0);
    // A stream of the current version keeps the flag 1 and the width 4.0 through the round trip.
    const std::vector<BYTE> current = BytesOf(bitmap);
    CFormular_Bitmap copy;
    ASSERT_TRUE(ReadInto(copy, current));
    EXPECT_EQ(copy.GetNichtIsometrisch(), 1);
    EXPECT_EQ(copy.GetBreite(), 4.0);

    // A version 1 bitmap holds its version, a null note, two strings and four doubles, the last
    // two read back as height 3.0 and width 4.0, and has no flag.
    const std::vector<BYTE> version1 = ArchiveBytes(
        [](CArchive& ar)
        {
            ar << 1;
            ar.WriteObject(nullptr);
            ar << CString("B") << CString("f") << 1.0 << 2.0 << 3.0 << 4.0;
        });
    CFormular_Bitmap old;
    // The flag is set beforehand so that the read must clear it to 0 rather than leave it as it
    // was.
    old.SetNichtIsometrisch(1);
    ASSERT_TRUE(ReadInto(old, version1));
    EXPECT_EQ(old.GetNichtIsometrisch(), 0);
    EXPECT_EQ(old.GetHohe(), 3.0);
    EXPECT_EQ(old.GetBreite(), 4.0);
}

TEST(FormArchive, LayoutVersions)
{
    // Builds one layout stream per version. Version 4 adds a second null object and version 2 an
    // extra double. Versions 3 and up write the font sizes 9, 10 and 11, and version 3 then writes
    // seven zero doubles before the empty element list.
    const auto stream = [](int version)
    {
        return ArchiveBytes(
            [version](CArchive& ar)
            {
                ar << version;
                ar.WriteObject(nullptr);
                if (version == 4)
                    ar.WriteObject(nullptr);
                ar << CString("L");
                if (version == 2)
                    ar << 0.0;
                if (version >= 3)
                    ar << 9.0 << 10.0 << 11.0;
                for (int i = 0; version == 3 && i < 7; ++i)
                    ar << 0.0;
                CObArray empty;
                ar.WriteObject(&empty);
            });
    };
    // Versions 1 and 2 carry no sizes and read back the defaults 12, 14 and 12, while 3 and 4 read
    // 9, 10 and 11.
    const struct
    {
        int version;
        double sizes[3];
    } cases[] = {{1, {12.0, 14.0, 12.0}}, {2, {12.0, 14.0, 12.0}}, {3, {9.0, 10.0, 11.0}}, {4, {9.0, 10.0, 11.0}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.version);
        CFormularlayout layout;
        // 5.0 is set first so that a version without sizes must put back the default 12.0 instead
        // of keeping it.
        layout.SetSchriftgrose(5.0);
        ASSERT_TRUE(ReadInto(layout, stream(c.version)));
        EXPECT_EQ(layout.GetBezeichnung(), "L");
        EXPECT_EQ(layout.GetSchriftgrose(), c.sizes[0]);
        EXPECT_EQ(layout.GetSchriftgroseUberschrift(), c.sizes[1]);
        EXPECT_EQ(layout.GetSchriftgroseTabelle(), c.sizes[2]);
    }
}

TEST(FormArchive, UnknownVersionFailsTheRead)
{
    std::vector<BYTE> stream = TextStream(2);
    // Overwriting the first byte, which begins the leading version int, gives a version the text
    // reader does not know.
    stream[0] = 3;
    CFormular_Text text;
    EXPECT_FALSE(ReadInto(text, stream));

    // Inside a layout's list, the whole read fails instead of going on out of step.
    CFormularlayout layout;
    Append(&layout, "Berichtelement", new CFormular_Text);
    std::vector<BYTE> bytes = BytesOf(layout);
    // The byte right after the text's class name starts the text's own version, and 7 is not one
    // it knows.
    const std::vector<BYTE> textHead = {'C', 'F', 'o', 'r', 'm', 'u', 'l', 'a', 'r', '_', 'T', 'e', 'x', 't'};
    auto at = std::search(bytes.begin(), bytes.end(), textHead.begin(), textHead.end());
    ASSERT_NE(at, bytes.end());
    at[textHead.size()] = 7;
    CFormularlayout copy;
    EXPECT_FALSE(ReadInto(copy, bytes));
}

TEST(FormArchive, FullAndFlatArchivesOfALayout)
{
    CFormularlayout layout;
    Append(&layout, "Berichtelement", new CFormular_Text)->SetBezeichnung("stored");
    const std::vector<BYTE> full = BytesOf(layout);
    const std::vector<BYTE> flat = BytesOf(layout, ".");

    CFormularlayout target;
    Append(&target, "Berichtelement", new CFormular_Text)->SetBezeichnung("own");
    // The flat read keeps the target's own element 'own'. The full read then replaces it with the
    // stored one and makes the target its parent.
    ASSERT_TRUE(ReadInto(target, flat, "."));
    EXPECT_EQ(formstest::FormProject::Labels(target.GetBerichtelemente()), std::vector<std::string>{"own"});
    ASSERT_TRUE(ReadInto(target, full));
    EXPECT_EQ(formstest::FormProject::Labels(target.GetBerichtelemente()), std::vector<std::string>{"stored"});
    EXPECT_EQ(static_cast<CTreeEntry*>(target.GetBerichtelemente()->GetAt(0))->GetParent(), &target);
}

TEST(FormArchive, GroupAndSettingsCarryTheirDataNoteTwice)
{
    CFormular_Zeichenelementgruppe group;
    auto* note = new CDataNote;
    note->SetId(1234);
    group.SetDataNote(note);
    CFormular_Zeichenelementgruppe copy;
    // The group's note survives the round trip with its id 1234.
    ASSERT_TRUE(ReadInto(copy, BytesOf(group)));
    ASSERT_NE(copy.GetDataNote(), nullptr);
    EXPECT_EQ(copy.GetDataNote()->GetId(), 1234);

    // A second note that is not the first one is refused: two entries would own it.
    const std::vector<BYTE> forged = ArchiveBytes(
        [](CArchive& ar)
        {
            CDataNote first;
            CDataNote second;
            // Two separate note objects are written, so the stream holds two notes rather than a
            // second reference to one. The seven doubles are the settings' default values.
            ar << 1 << 1;
            ar.WriteObject(&first);
            ar.WriteObject(&second);
            ar << 5.0 << 3.0 << 2.0 << 2.0 << 0.5 << 0.1 << 0.2;
        });
    CLayouteinstellungen settings;
    EXPECT_FALSE(ReadInto(settings, forged));
}

TEST(FormArchive, TheReportLinkReadWithALayoutBelongsToIt)
{
    CFormularlayout layout;
    CFormular_Text linked;
    linked.SetBezeichnung("Bericht");
    layout.SetParentBericht(&linked);
    CFormularlayout copy;
    // The copy's report link is read from the stream with the label 'Bericht', and ResetToDefaults
    // clears it again.
    ASSERT_TRUE(ReadInto(copy, BytesOf(layout)));
    ASSERT_NE(copy.GetParentBericht(), nullptr);
    EXPECT_EQ(copy.GetParentBericht()->GetTreeLabel(), "Bericht");
    copy.ResetToDefaults();
    EXPECT_EQ(copy.GetParentBericht(), nullptr);
}
}  // namespace
