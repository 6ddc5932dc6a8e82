// What the seven formats share: creation by type name, and the archive and XML forms carrying every own
// key, checked through the keys' properties.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>
#include <utility>
#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "model/TreeEntryFactory.h"
#include "tables/AbstractColumnFormat.h"

namespace
{
// Values hold umlauts, angle brackets, an ampersand, edge blanks and the :slash: marker, so
// escaping and whitespace must survive every copy.
struct FamilyCase
{
    const char* typeName;
    const char* displayName;
    std::vector<std::pair<const char*, const char*>> keys;  // set by name, then expected back after a copy
};

const std::vector<FamilyCase>& Cases()
{
    // Built once as a static; three types share the display name "Textaustausch", so only the type
    // name tells them apart.
    static const std::vector<FamilyCase> cases = {
        {"ColumnFormatBool", "Option", {{"Value", "1"}, {"Name", "Aktiv <ä>"}, {"FormatOption", "3"}}},
        {"ColumnFormatDate", "Datum", {{"Name", "Geburtstag"}, {"FormatOption", "4"}}},
        {"ColumnFormatNumber", "Zahl", {{"Name", "Betrag"}, {"FormatOption", "2"}, {"Nachkommastellen", "3"}}},
        {"ColumnFormatText",
         "Text",
         {{"Value", "v"}, {"Name", "n"}, {"FormatOption", "3"}, {"Width", "7"}, {"Ersatztext", "  zwei  Blanks "}}},
        {"ColumnFormatReplace", "Textaustausch", {{"Text", ";"}, {"ReplaceWith", " <&ä> "}}},
        {"ColumnFormatSingleChar", "Textaustausch", {{"ReplaceWith", "[2]-[1]"}}},
        {"ColumnFormatRegularExpression",
         "Textaustausch",
         {{"RegularExpression", "(\\d+):slash:"}, {"NewExpression", "<$1>"}, {"NoCopy", "1"}}},
    };
    return cases;
}

std::unique_ptr<CAbstractColumnFormat> Create(const char* typeName)
{
    // The dynamic_cast yields null when the created entry is not a column format, which the
    // factory test catches with ASSERT_NE.
    return std::unique_ptr<CAbstractColumnFormat>(dynamic_cast<CAbstractColumnFormat*>(CreateTreeEntry(typeName)));
}

std::unique_ptr<CAbstractColumnFormat> Configured(const FamilyCase& c)
{
    auto format = Create(c.typeName);
    for (const auto& [key, value] : c.keys)
        EXPECT_TRUE(format->SetProperty(key, value)) << c.typeName << " " << key;
    // Selected option 5 is set on every format, so each copy must carry this base-class field as
    // well as the format's own keys.
    format->SetSelectedOption(5);
    return format;
}

void ExpectKeys(const FamilyCase& c, const CAbstractColumnFormat& format)
{
    for (const auto& [key, value] : c.keys)
        EXPECT_EQ(format.GetProperty(key), value) << c.typeName << " " << key;
    EXPECT_EQ(format.GetSelectedOption(), 5) << c.typeName;
}
}  // namespace

// Each format answers names derived from its type, "FormC<type>.htm" and "C<type>_Dialog";
// DataNoteId reads "-" and refuses a new value, an unknown key reads empty and refuses too, and
// the store and current versions read 1 and 0.
TEST(ColumnFormatFieldsTest, FactoryCreatesEveryFormatWithItsNames)
{
    for (const FamilyCase& c : Cases())
    {
        auto format = Create(c.typeName);
        ASSERT_NE(format, nullptr) << c.typeName;
        EXPECT_EQ(format->GetTypeName(), c.typeName);
        EXPECT_EQ(format->GetFormatName(), c.displayName);
        EXPECT_EQ(format->GetHelpPage(), CString("FormC") + c.typeName + ".htm");
        EXPECT_EQ(format->GetFormViewClass(), CString("C") + c.typeName + "_Dialog");
        EXPECT_EQ(format->GetProperty("DataNoteId"), "-");
        EXPECT_EQ(format->GetProperty("Unbekannt"), "");
        EXPECT_FALSE(format->SetProperty("Unbekannt", "1"));
        EXPECT_FALSE(format->SetProperty("DataNoteId", "7"));
        EXPECT_EQ(format->GetProperty(CString("StoreVersion_") + c.typeName), "1");
        EXPECT_EQ(format->GetProperty(CString("CurrentVersion_") + c.typeName), "0");
    }
}

TEST(ColumnFormatFieldsTest, ArchiveCopiesCarryEveryKey)
{
    for (const FamilyCase& c : Cases())
    {
        auto format = Configured(c);
        // Both the deep and the shallow clone must report every key and compare equal to the
        // source through IsEqual.
        std::unique_ptr<CTreeEntry> deep(format->CloneDeep());
        std::unique_ptr<CTreeEntry> shallow(format->CloneShallow());
        for (CTreeEntry* copy : {deep.get(), shallow.get()})
        {
            auto* typed = dynamic_cast<CAbstractColumnFormat*>(copy);
            ASSERT_NE(typed, nullptr) << c.typeName;
            ExpectKeys(c, *typed);
            EXPECT_TRUE(format->IsEqual(typed)) << c.typeName;
        }
    }
}

TEST(ColumnFormatFieldsTest, XmlCarriesEveryKeyAndLeavesDefaultsOut)
{
    for (const FamilyCase& c : Cases())
    {
        tinyxml2::XMLDocument empty;
        // An unconfigured format writes only its TypeOf attribute and no child elements, so any
        // key still at its default is left out of the XML.
        Create(c.typeName)->WriteXml(&empty, "AbstractColumnFormat");
        const tinyxml2::XMLElement* bare = empty.FirstChildElement("AbstractColumnFormat");
        ASSERT_NE(bare, nullptr);
        EXPECT_EQ(bare->FirstChildElement(), nullptr) << c.typeName << ": no text differs from its default";
        EXPECT_EQ(bare->FirstAttribute()->Next(), nullptr) << c.typeName << ": only TypeOf";

        tinyxml2::XMLDocument doc;
        // The configured format goes out through XML and back into a fresh object of the same
        // type.
        Configured(c)->WriteXml(&doc, "AbstractColumnFormat");
        tinyxml2::XMLElement* element = doc.FirstChildElement("AbstractColumnFormat");
        ASSERT_NE(element, nullptr);
        EXPECT_STREQ(element->Attribute("TypeOf"), c.typeName);
        auto read = Create(c.typeName);
        ASSERT_TRUE(read->ReadXml(element));
        ExpectKeys(c, *read);
    }
}

// With the store version raised to 2, a copy made through the archive must leave the target's keys
// exactly as a freshly created format has them.
TEST(ColumnFormatFieldsTest, UnknownStoreVersionLeavesTheDefaultsOnReading)
{
    for (const FamilyCase& c : Cases())
    {
        auto format = Configured(c);
        ASSERT_TRUE(format->SetProperty(CString("StoreVersion_") + c.typeName, "2"));
        auto target = Create(c.typeName);
        CopyBySerialize(*format, *target);
        auto fresh = Create(c.typeName);
        for (const auto& [key, value] : c.keys)
            EXPECT_EQ(target->GetProperty(key), fresh->GetProperty(key)) << c.typeName << " " << key;
    }
}
