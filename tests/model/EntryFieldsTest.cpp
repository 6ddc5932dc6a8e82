// The rules of the entry kit that the entry types of today do not all use: fields that came with a later
// archive version, XML and property names that differ, fields kept out of one of the forms, and the reset.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <vector>

#include "model/EntryFields.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace
{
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
    EXPECT_EQ(second.size(), first.size() + sizeof(int));

    for (int version : {1, 2})
    {
        CKitSample read;
        Load(version == 1 ? first : second, read, version);
        EXPECT_EQ(read.m_strTitle, "Neu") << version;
        EXPECT_EQ(read.m_nCount, 11) << version;
        EXPECT_EQ(read.m_nLater, version == 1 ? 3 : 12) << version;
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
    ASSERT_NE(element->FirstChildElement("Titel"), nullptr);
    EXPECT_EQ(element->FirstChildElement("Title"), nullptr);
    EXPECT_STREQ(element->Attribute("Hidden"), "4");
    EXPECT_EQ(element->Attribute("Cache"), nullptr);
    // Defaults are left out.
    EXPECT_EQ(element->Attribute("Count"), nullptr);
    EXPECT_TRUE(CKitSample::Fields().HasXmlName("Titel"));
    EXPECT_FALSE(CKitSample::Fields().HasXmlName("Cache"));

    CKitSample read;
    read.m_nHidden = 9;
    CKitSample::Fields().ReadXml(element, read);
    EXPECT_EQ(read.m_strTitle, "Kopf");
    EXPECT_EQ(read.m_nHidden, 4);

    CString value;
    EXPECT_TRUE(CKitSample::Fields().GetProperty(sample, "Caption", value));
    EXPECT_EQ(value, "Kopf");
    EXPECT_FALSE(CKitSample::Fields().GetProperty(sample, "Title", value));
    EXPECT_FALSE(CKitSample::Fields().GetProperty(sample, "Hidden", value));
    EXPECT_TRUE(CKitSample::Fields().GetProperty(sample, "Cache", value));
    EXPECT_EQ(value, "42");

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
    for (const Case& c : {Case{"an", 1}, Case{"Y", 0}, Case{"1", 0}, Case{"", 0}})
    {
        CKitSample sample;
        sample.m_bOn = 1;
        EXPECT_TRUE(CKitSample::Fields().SetProperty(sample, "On", c.text));
        EXPECT_EQ(sample.m_bOn, c.expected) << c.text;
    }
    CKitSample sample;
    EXPECT_FALSE(CKitSample::Fields().SetProperty(sample, "Hidden", "1"));
    EXPECT_FALSE(CKitSample::Fields().SetProperty(sample, "Unknown", "1"));

    sample.m_strTitle = "x";
    sample.m_nCount = 1;
    CKitSample::Fields().ResetToDefaults(sample);
    EXPECT_EQ(sample.m_strTitle, "T");
    EXPECT_EQ(sample.m_nCount, 1);
}
