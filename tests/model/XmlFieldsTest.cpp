/*
 * Tests the XML field helpers used for saving. A write leaves out a value that equals its default,
 * and a read falls back to the default when the value is absent. Numbers and dates are written
 * with a decimal comma and in day.month.year order whatever the user locale, while reads also
 * accept other spellings and child elements. CXmlKeptElements keeps the elements a reader did not
 * use and puts them back in their places when the file is written again.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include "foundation/numbers/UserLocaleGuard.h"
#include "model/XmlFields.h"
#include "model/XmlKeptElements.h"
#include "platform/String.h"

namespace
{
// Compact printing leaves out whitespace and line breaks, so the output can be compared with an
// exact string.
CString Print(const tinyxml2::XMLNode* node)
{
    tinyxml2::XMLPrinter printer(nullptr, true);
    node->Accept(&printer);
    return printer.CStr();
}
}  // namespace

TEST(XmlFields, DefaultsAreLeftOutAndReadBack)
{
    tinyxml2::XMLDocument xml;
    auto* e = xml.NewElement("E");
    xml.InsertEndChild(e);
    XmlWriteBool(e, "B", TRUE, TRUE);
    XmlWriteInt(e, "I", 7, 7);
    XmlWriteDouble(e, "D", 1.5, 1.5, 2);
    XmlWriteText(e, "T", "x", "x");
    // An invalid date is left out just as a value equal to its default is.
    XmlWriteDate(e, "Dt", COleDateTime(0, 0, 0, 0, 0, 0));  // invalid
    EXPECT_EQ(Print(e), "<E/>");

    BOOL b = FALSE;
    int i = 0;
    double d = 0;
    CString t;
    // The element carries no attributes, so each read has to produce its default.
    XmlReadBool(e, "B", b, TRUE);
    XmlReadInt(e, "I", i, 7);
    XmlReadDouble(e, "D", d, 1.5);
    XmlReadText(e, "T", t, "x");
    EXPECT_TRUE(b);
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(t, "x");
}

TEST(XmlFields, NumbersAndDatesAreStoredInTheGermanFormWhateverTheLocale)
{
    // Switches to an English locale for the scope of the test, which would print a decimal point,
    // to show that the written form does not follow the locale.
    UserLocaleGuard english("en_US.UTF-8");
    tinyxml2::XMLDocument xml;
    auto* e = xml.NewElement("E");
    xml.InsertEndChild(e);
    XmlWriteDouble(e, "D", 1234.5, 0, 2);
    XmlWriteInt(e, "I", -12, 0);
    XmlWriteBool(e, "B", TRUE, FALSE);
    XmlWriteDate(e, "Dt", COleDateTime(1999, 1, 22, 0, 0, 0));
    XmlWriteDateTime(e, "Ts", COleDateTime(1999, 1, 22, 14, 5, 9));
    // 1234.5 with two decimals becomes "1234,50" with no group separator, and TRUE is stored as
    // "Y".
    EXPECT_EQ(Print(e), "<E D=\"1234,50\" I=\"-12\" B=\"Y\" Dt=\"22.01.1999\" Ts=\"22.01.1999 14:05:09\"/>");

    const struct
    {
        const char* stored;
        double expected;
    } numbers[] = {{"1234,50", 1234.5}, {"1234.50", 1234.5}, {"1.234,5", 1234.5}, {"abc", 0}};
    for (const auto& n : numbers)
    {
        e->SetAttribute("D", n.stored);
        double d = -1;
        XmlReadDouble(e, "D", d, -1);
        EXPECT_DOUBLE_EQ(d, n.expected) << n.stored;
    }
    COleDateTime date;
    // An ISO date is read as well, even though writes use day.month.year.
    e->SetAttribute("Dt", "1999-01-22");
    XmlReadDate(e, "Dt", date, COleDateTime());
    EXPECT_EQ(date, COleDateTime(1999, 1, 22, 0, 0, 0));
    // Ts still holds the date and time written above, read back as a full timestamp.
    XmlReadDateTime(e, "Ts", date, COleDateTime());
    EXPECT_EQ(date, COleDateTime(1999, 1, 22, 14, 5, 9));
}

TEST(XmlFields, ValuesAlsoComeFromChildElements)
{
    tinyxml2::XMLDocument xml;
    // In the first T element the parser turns "&amp;" into "&", so the reader is left with numeric
    // character references, which it resolves itself. The second T element is not read.
    xml.Parse("<E><B>ja</B><C>Nein</C><I> 42x</I><D>2,5</D><T>&amp;#228;&amp;#223;</T><T>zweiter</T></E>");
    const auto* e = xml.RootElement();
    const struct
    {
        const char* name;
        BOOL expected;
    } bools[] = {{"B", FALSE}, {"C", FALSE}};
    for (const auto& c : bools)
    {
        BOOL value = TRUE;
        XmlReadBool(e, c.name, value, TRUE);
        EXPECT_EQ(value, c.expected) << c.name;
    }
    int i = 0;
    double d = 0;
    CString t;
    XmlReadInt(e, "I", i, 0);
    XmlReadDouble(e, "D", d, 0);
    XmlReadText(e, "T", t, "");
    // Leading space and trailing garbage are ignored, so " 42x" reads as 42.
    EXPECT_EQ(i, 42);
    EXPECT_DOUBLE_EQ(d, 2.5);
    EXPECT_EQ(t, "äß");
}

TEST(XmlFields, BooleanTextsReadByTheirFirstCharacter)
{
    const struct
    {
        const char* text;
        BOOL expected;
    } cases[] = {{"1", TRUE}, {"Y", TRUE}, {"J", TRUE}, {"yes", TRUE}, {"N", FALSE}, {"j", FALSE}, {"", FALSE}};
    for (const auto& c : cases)
    {
        tinyxml2::XMLDocument xml;
        auto* e = xml.NewElement("E");
        e->SetAttribute("B", c.text);
        // Starting from the opposite value proves that the read really stores the result.
        BOOL value = !c.expected;
        XmlReadBool(e, "B", value, !c.expected);
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST(XmlFields, TextsAreEncodedAndStringListsDropEmptyStrings)
{
    tinyxml2::XMLDocument xml;
    auto* e = xml.NewElement("E");
    xml.InsertEndChild(e);
    XmlWriteText(e, "T", "Größe & <Maß>", "");
    CStringArray list;
    list.Add("a");
    list.Add("");
    list.Add("c");
    XmlWriteStringArray(e, "L", list);
    const CString printed = Print(e);
    // Every printed byte is printable ASCII (32 to 126), so umlauts, "&" and the angle brackets
    // were all encoded.
    for (char c : printed.view())
        EXPECT_TRUE(c >= 32 && c < 127) << printed.c_str();

    CString text;
    XmlReadText(e, "T", text, "");
    EXPECT_EQ(text, "Größe & <Maß>");
    CStringArray read;
    // Reading appends to the array: "vorher" stays at index 0, and the dropped empty string leaves
    // 3 entries in all.
    read.Add("vorher");
    XmlReadStringArray(e, "L", &read);
    ASSERT_EQ(read.GetSize(), 3);
    EXPECT_EQ(read.GetAt(1), "a");
    EXPECT_EQ(read.GetAt(2), "c");
}

TEST(XmlKeptElements, UnreadElementsReturnToTheirPlaces)
{
    tinyxml2::XMLDocument in;
    in.Parse("<P><Neu a=\"1\"><X/></Neu><Name>n</Name><Folder TypeOf=\"Unbekannt\"/><Folder/><Ende/></P>");
    CXmlKeptElements kept;
    // The Name element and the Folder without a TypeOf count as read, so the element "Neu", the
    // Folder with an unknown TypeOf, and "Ende" are kept.
    kept.CollectUnread(in.RootElement(), {"Name"}, {"Folder"});
    EXPECT_EQ(kept.GetCount(), 3);  // "Neu", the folder of an unknown type, "Ende"

    tinyxml2::XMLDocument out;
    auto* p = out.NewElement("P");
    out.InsertEndChild(p);
    p->InsertEndChild(out.NewElement("Name"));
    p->InsertEndChild(out.NewElement("Folder"));
    kept.Restore(p);
    // Restore puts each kept element back next to its former neighbours among the newly written
    // Name and Folder.
    EXPECT_EQ(Print(p), "<P><Neu a=\"1\"><X/></Neu><Name/><Folder TypeOf=\"Unbekannt\"/><Folder/><Ende/></P>");
}
