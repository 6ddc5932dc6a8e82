// The rules of the entry kit that the entry types of today do not all use: fields that came with a later
// archive version, XML and property names that differ, fields kept out of one of the forms, the reset, and the
// policies of the import and export definitions.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <vector>

#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
// Sample whose member initialisers equal the defaults its field list declares, so a new object
// already holds every default and a test can see which fields a form leaves untouched.
class CKitSample : public CObject
{
public:
    CString m_strTitle = "T";
    int m_nCount = 7;
    int m_nLater = 3;
    int m_bOn = 0;
    int m_nCache = 5;
    int m_nHidden = 0;

    static const EntryFieldList& Fields()
    {
        using T = CKitSample;
        // Built once and shared by every call. Each field binds a name, a member pointer and a
        // default. The chained options give Title other XML and property names and a place in the
        // reset, store Later only from archive version 2, give On its own set rule, keep Cache out
        // of all but the properties and keep Hidden out of the properties.
        static const EntryFieldList fields = {
            EntryField::Text("Title", &T::m_strTitle, "T").XmlName("Titel").PropertyName("Caption").Resets(),
            EntryField::Int("Count", &T::m_nCount, 7),
            EntryField::Int("Later", &T::m_nLater, 3).Since(2),
            EntryField::Flag("On", &T::m_bOn, FALSE).SetBy([](const CString& text) -> BOOL { return text == "an"; }),
            EntryField::Int("Cache", &T::m_nCache, 5).PropertyOnly(),
            EntryField::Int("Hidden", &T::m_nHidden, 0).NoProperty(),
        };
        return fields;
    }
};

// Writes the sample through the field list into a memory file and returns its bytes; the archive
// is closed in the inner scope before Detach takes the buffer.
std::vector<BYTE> Store(CKitSample& sample, int version)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        CKitSample::Fields().Serialize(ar, sample, version);
        ar.Close();
    }
    return file.Detach();
}

// The version has to be the one the bytes were stored with, since it decides whether the Later int
// is in the stream.
void Load(const std::vector<BYTE>& bytes, CKitSample& sample, int version)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    CKitSample::Fields().Serialize(ar, sample, version);
}
}  // namespace

TEST(EntryFields, AFieldIsStoredFromTheArchiveVersionThatBroughtIt)
{
    CKitSample sample;
    sample.m_strTitle = "Neu";
    sample.m_nCount = 11;
    sample.m_nLater = 12;
    sample.m_nCache = 99;
    sample.m_nHidden = 13;
    const std::vector<BYTE> first = Store(sample, 1);
    const std::vector<BYTE> second = Store(sample, 2);
    // Version 2 adds exactly one int, the Later field; every other field is stored the same way in
    // both versions.
    EXPECT_EQ(second.size(), first.size() + sizeof(int));

    for (int version : {1, 2})
    {
        CKitSample read;
        Load(version == 1 ? first : second, read, version);
        EXPECT_EQ(read.m_strTitle, "Neu") << version;
        EXPECT_EQ(read.m_nCount, 11) << version;
        // Bytes of version 1 hold no Later, so the read object keeps its initial 3.
        EXPECT_EQ(read.m_nLater, version == 1 ? 3 : 12) << version;
        // Hidden is kept out of the properties only, so the archive still carries it.
        EXPECT_EQ(read.m_nHidden, 13) << version;
        // A property-only field is no part of the archive form.
        EXPECT_EQ(read.m_nCache, 5) << version;
    }
}

TEST(EntryFields, XmlAndPropertiesUseTheirOwnNames)
{
    CKitSample sample;
    sample.m_strTitle = "Kopf";
    sample.m_nCache = 42;
    sample.m_nHidden = 4;
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("Sample");
    document.InsertEndChild(element);
    CKitSample::Fields().WriteXml(element, sample);
    // Title has its own XML name, so its child element is Titel and no element is named after the
    // field.
    ASSERT_NE(element->FirstChildElement("Titel"), nullptr);
    EXPECT_EQ(element->FirstChildElement("Title"), nullptr);
    // A field kept out of the properties still appears in the XML, here as an attribute.
    EXPECT_STREQ(element->Attribute("Hidden"), "4");
    EXPECT_EQ(element->Attribute("Cache"), nullptr);
    // Defaults are left out.
    EXPECT_EQ(element->Attribute("Count"), nullptr);
    EXPECT_TRUE(CKitSample::Fields().HasXmlName("Titel"));
    EXPECT_FALSE(CKitSample::Fields().HasXmlName("Cache"));

    CKitSample read;
    // Preset away from 4 so the check shows ReadXml writing the value it found.
    read.m_nHidden = 9;
    CKitSample::Fields().ReadXml(element, read);
    EXPECT_EQ(read.m_strTitle, "Kopf");
    EXPECT_EQ(read.m_nHidden, 4);

    CString value;
    // Properties go by the property name Caption; the field name Title and the property-less
    // Hidden are refused, and Cache gives its number as text.
    EXPECT_TRUE(CKitSample::Fields().GetProperty(sample, "Caption", value));
    EXPECT_EQ(value, "Kopf");
    EXPECT_FALSE(CKitSample::Fields().GetProperty(sample, "Title", value));
    EXPECT_FALSE(CKitSample::Fields().GetProperty(sample, "Hidden", value));
    EXPECT_TRUE(CKitSample::Fields().GetProperty(sample, "Cache", value));
    EXPECT_EQ(value, "42");

    // Placeholders follow the same names: known ones become the property text and refused ones
    // stay as written.
    CString text = "[Caption]/[Title]/[Cache]/[Hidden]";
    CKitSample::Fields().ReplacePlaceholders(sample, text);
    EXPECT_EQ(text, "Kopf/[Title]/42/[Hidden]");
}

TEST(EntryFields, FlagsAreSetByTheirOwnTextsAndOnlyMarkedFieldsReset)
{
    struct Case
    {
        const char* text;
        int expected;
    };
    // The SetBy rule replaces the usual flag words, so only "an" sets the flag; "Y" and "1", which
    // FlagWordIsSet counts as set, clear it here.
    for (const Case& c : {Case{"an", 1}, Case{"Y", 0}, Case{"1", 0}, Case{"", 0}})
    {
        CKitSample sample;
        // Starts at 1 so every case, including the ones that clear, shows a write.
        sample.m_bOn = 1;
        EXPECT_TRUE(CKitSample::Fields().SetProperty(sample, "On", c.text));
        EXPECT_EQ(sample.m_bOn, c.expected) << c.text;
    }
    CKitSample sample;
    // SetProperty returns false both for a field kept out of the properties and for an unknown
    // name.
    EXPECT_FALSE(CKitSample::Fields().SetProperty(sample, "Hidden", "1"));
    EXPECT_FALSE(CKitSample::Fields().SetProperty(sample, "Unknown", "1"));

    sample.m_strTitle = "x";
    sample.m_nCount = 1;
    // Only fields marked with Resets go back: Title returns to "T", while Count keeps 1 instead of
    // its default 7.
    CKitSample::Fields().ResetToDefaults(sample);
    EXPECT_EQ(sample.m_strTitle, "T");
    EXPECT_EQ(sample.m_nCount, 1);
}

namespace
{
// A sample with the rules the import and export definitions keep: a default from the string table, the "Key "
// form of a text property, a number left out of the property list and empty attributes that give the default.
class CPolicySample : public CObject
{
public:
    // No initialiser; its default comes from the string table only when the reset runs.
    CString m_strSeparator;
    int m_nWidth = 30;
    int m_bWait = 1;

    static const EntryFieldList& Fields()
    {
        using T = CPolicySample;
        static const EntryFieldList fields = {
            EntryField::Text("Trennzeichen", &T::m_strSeparator).DefaultFromTable(10092).ReadAlsoAsKey().Resets(),
            EntryField::Int("Breite", &T::m_nWidth, 30).StrictXml().EmptyAttributeIsDefault().Unlisted().Resets(),
            EntryField::Flag("Warten", &T::m_bWait, TRUE).StrictXml().EmptyAttributeIsDefault().Resets(),
        };
        return fields;
    }
};
}  // namespace

TEST(EntryFields, PoliciesOfTheDefinitionFields)
{
    CPolicySample sample;
    // The reset is what loads the table text; the IsEmpty check makes sure the table entry exists.
    CPolicySample::Fields().ResetToDefaults(sample);
    EXPECT_EQ(sample.m_strSeparator, LoadStr(10092));
    EXPECT_FALSE(sample.m_strSeparator.IsEmpty());

    // The "Key " form reads a property only where the field asks for it, and never sets it.
    sample.m_strSeparator = "Komma";
    CString value;
    // Only Trennzeichen asks for ReadAlsoAsKey, so the "Key " form works for it and not for
    // Breite.
    EXPECT_TRUE(CPolicySample::Fields().GetProperty(sample, "Key Trennzeichen", value));
    EXPECT_EQ(value, "Komma");
    EXPECT_FALSE(CPolicySample::Fields().GetProperty(sample, "Key Breite", value));
    EXPECT_FALSE(CPolicySample::Fields().SetProperty(sample, "Key Trennzeichen", "Tab"));

    CStringArray names;
    names.Add("davor");
    // Names are appended after what the array already holds; Unlisted keeps Breite out of the
    // list, yet GetProperty still answers it.
    CPolicySample::Fields().AppendPropertyNames(names);
    ASSERT_EQ(names.GetSize(), 3);
    EXPECT_EQ(names[1], "Trennzeichen");
    EXPECT_EQ(names[2], "Warten");
    EXPECT_TRUE(CPolicySample::Fields().GetProperty(sample, "Breite", value));

    // The default from the table is left out of the XML form and comes back when the element is missing.
    struct XmlCase
    {
        const char* xml;
        const char* separator;
        int width;
        int wait;
    };
    const CString semikolon = LoadStr(10092);
    // Each target starts at 99 and 7, so every case shows a written value. A missing or empty
    // attribute gives the defaults 30 and 1. An empty Trennzeichen element gives "" rather than
    // the table text. Width "x" reads as 0, and with StrictXml "y" clears the flag while "Y" sets
    // it.
    for (const XmlCase& c :
         {XmlCase{"<E/>", semikolon.c_str(), 30, 1}, XmlCase{"<E Breite=\"\" Warten=\"\"/>", semikolon.c_str(), 30, 1},
          XmlCase{"<E Breite=\"4\" Warten=\"y\"><Trennzeichen/></E>", "", 4, 0},
          XmlCase{"<E Breite=\"x\" Warten=\"Y\"><Trennzeichen>Tab</Trennzeichen></E>", "Tab", 0, 1}})
    {
        tinyxml2::XMLDocument document;
        ASSERT_EQ(document.Parse(c.xml), tinyxml2::XML_SUCCESS);
        CPolicySample read;
        read.m_nWidth = 99;
        read.m_bWait = 7;
        CPolicySample::Fields().ReadXml(document.RootElement(), read);
        EXPECT_EQ(read.m_strSeparator, c.separator) << c.xml;
        EXPECT_EQ(read.m_nWidth, c.width) << c.xml;
        EXPECT_EQ(read.m_bWait, c.wait) << c.xml;
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("E");
    document.InsertEndChild(element);
    CPolicySample fresh;
    CPolicySample::Fields().ResetToDefaults(fresh);
    // After a reset every field holds its default, so the element gets no child, the table text
    // included.
    CPolicySample::Fields().WriteXml(element, fresh);
    EXPECT_EQ(element->FirstChildElement(), nullptr);
}

TEST(EntryFields, FlagWords)
{
    // Numbers count as set here only when above zero ("2", "+4", "12abc" set; "0", "-3" not), and
    // a trailing space or mark leaves "Ja " and "Nein!" unset.
    const struct
    {
        const char* word;
        BOOL set;
    } cases[] = {{"FALSE", FALSE}, {"falsch", FALSE}, {"0", FALSE},   {"", FALSE},     {"n", FALSE},  {"No", FALSE},
                 {"NEIN", FALSE},  {"true", TRUE},    {"Wahr", TRUE}, {"1", TRUE},     {"x", TRUE},   {"j", TRUE},
                 {"Y", TRUE},      {"yes", TRUE},     {"Ja", TRUE},   {"2", TRUE},     {"-3", FALSE}, {"12abc", TRUE},
                 {"abc", FALSE},   {"Ja ", FALSE},    {"+4", TRUE},   {"Nein!", FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(FlagWordIsSet(c.word), c.set) << '"' << c.word << '"';
}
