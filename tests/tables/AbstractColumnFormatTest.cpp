/*
 * Tests the base part that column formats share, through the CSuffixFormat test format: how
 * SelectedOption and the type name go into XML and come back, how deep and shallow clones and
 * archives carry the base fields, the labels and context menu a format shows, and the text carried
 * by the error type formats throw.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>

#include "ColumnTestFormats.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

using columntest::CSuffixFormat;

TEST(AbstractColumnFormatTest, SelectedOptionIsWrittenOnlyWhenSet)
{
    CSuffixFormat format("x");
    tinyxml2::XMLDocument doc;
    // Written under the generic element name, the element needs a TypeOf attribute naming the
    // concrete type; under its own type name, as in the second document, it needs none.
    format.WriteXml(&doc, "AbstractColumnFormat");
    tinyxml2::XMLElement* element = doc.FirstChildElement("AbstractColumnFormat");
    ASSERT_NE(element, nullptr);
    // SelectedOption defaults to 0, and a 0 is left out of the XML.
    EXPECT_EQ(element->Attribute("SelectedOption"), nullptr);
    EXPECT_STREQ(element->Attribute("TypeOf"), "TestSuffixFormat");

    format.SetSelectedOption(3);
    tinyxml2::XMLDocument second;
    format.WriteXml(&second, "TestSuffixFormat");
    element = second.FirstChildElement("TestSuffixFormat");
    ASSERT_NE(element, nullptr);
    EXPECT_EQ(element->Attribute("TypeOf"), nullptr);
    EXPECT_STREQ(element->Attribute("SelectedOption"), "3");

    CSuffixFormat read;
    ASSERT_TRUE(read.ReadXml(element));
    EXPECT_EQ(read.GetSelectedOption(), 3);
    EXPECT_EQ(read.m_strSuffix, "x");
    // Reading an element without the attribute sets the option back to 0 instead of keeping the 3
    // read before.
    element->DeleteAttribute("SelectedOption");
    ASSERT_TRUE(read.ReadXml(element));
    EXPECT_EQ(read.GetSelectedOption(), 0);
}

TEST(AbstractColumnFormatTest, ArchiveCarriesTheBasePartAndResetsOnlyFullLoads)
{
    CSuffixFormat format("-z");
    format.SetSelectedOption(2);

    // The deep copy must keep both the base field and the subclass's suffix; the shallow copy is
    // checked for the base field and for having had no reset.
    std::unique_ptr<CTreeEntry> deep(format.CloneDeep());
    auto* copy = dynamic_cast<CSuffixFormat*>(deep.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetSelectedOption(), 2);
    EXPECT_EQ(copy->m_strSuffix, "-z");
    EXPECT_EQ(copy->m_nResets, 1);  // a full archive resets the format before reading

    std::unique_ptr<CTreeEntry> shallow(format.CloneShallow());
    auto* partial = dynamic_cast<CSuffixFormat*>(shallow.get());
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(partial->GetSelectedOption(), 2);
    EXPECT_EQ(partial->m_nResets, 0);
    EXPECT_TRUE(format.IsEqual(copy));
}

TEST(AbstractColumnFormatTest, AnUnknownBaseVersionLeavesTheDefaults)
{
    CSuffixFormat format("s");
    format.SetSelectedOption(5);
    // Version 2 is one the loader does not know, so the base part read back leaves SelectedOption
    // at its default 0 although 5 was stored.
    format.SetBaseStoreVersion(2);
    CMemFile file(256);
    {
        CArchive store(&file, CArchive::store, 256);
        format.Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 256);
    CSuffixFormat read;
    read.Serialize(load);
    EXPECT_EQ(read.GetSelectedOption(), 0);
}

TEST(AbstractColumnFormatTest, SharedEntryBehaviour)
{
    CSuffixFormat format("!");
    EXPECT_EQ(format.GetTreeLabel(), "Suffix");
    EXPECT_EQ(format.GetHelpPage(), "FormCTestSuffixFormat.htm");
    EXPECT_EQ(format.GetFormViewClass(), "CTestSuffixFormat_Dialog");
    EXPECT_TRUE(format.IsKindOf(RUNTIME_CLASS(CAbstractColumnFormat)));

    CMenu* menu = format.LoadContextMenu();
    ASSERT_NE(menu, nullptr);
    // The project tree shows the menu's first popup: the commands must stand in it.
    ASSERT_EQ(menu->GetMenuItemCount(), 1);
    CMenu* popup = menu->GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->GetMenuItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(popup->GetMenuItemID(i), 11100U + i);
    CString text;
    // With MF_BYCOMMAND the command is found inside the popup although the lookup starts at the
    // top-level menu.
    EXPECT_GT(menu->GetMenuString(11100, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, "Kopieren");
    EXPECT_GT(menu->GetMenuString(11101, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, "Löschen");
    EXPECT_GT(menu->GetMenuString(11102, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, "Einfügen");

    // The reused-buffer form gives what FormatValue gives, whatever the buffer held.
    CString out = "old content";
    format.FormatValueInto("a", out);
    EXPECT_EQ(out, "a!");

    format.SetSelectedOption(4);
    // The qualified call runs the base class's own reset rather than an override, showing that the
    // base part alone clears the option.
    format.CAbstractColumnFormat::ResetToDefaults();
    EXPECT_EQ(format.GetSelectedOption(), 0);
}

TEST(AbstractColumnFormatTest, FormatErrorCarriesItsText)
{
    CColumnFormatError error("Ungültiges Muster");
    CString message;
    EXPECT_TRUE(error.GetErrorMessage(message));
    EXPECT_EQ(message, "Ungültiges Muster");
}
