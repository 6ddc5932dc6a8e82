/*
 * Tests the form entry types one at a time: what the factory creates for each stored type name,
 * their defaults and tree labels, reset, named properties, placeholder replacement, and the XML
 * form. Entries come from CreateTreeEntry through Make, or from EntryFromXml in the test support.
 * They are checked through GetProperty, whose numbers use a comma as decimal separator, and
 * through XmlOf. A layout's element list exists only once GetChildList or reading creates it, and
 * reset deletes it again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "forms/FormEntry.h"
#include "forms/FormTestSupport.h"
#include "forms/Formular_Bitmap.h"
#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularbedingung.h"
#include "forms/Formularlayout.h"
#include "forms/Layouteinstellungen.h"
#include "forms/Rahmenelement.h"
#include "model/DataNote.h"
#include "model/TreeEntryFactory.h"

using formstest::EntryFromXml;
using formstest::XmlOf;

namespace
{
// Wraps the factory result so the test owns it; an unknown name gives a null pointer that stays
// null.
std::unique_ptr<CTreeEntry> Make(const char* typeName)
{
    return std::unique_ptr<CTreeEntry>(CreateTreeEntry(typeName));
}

TEST(FormEntryTypes, FactoryNamesLabelsHelpPagesAndViews)
{
    struct Case
    {
        const char* stored;
        const char* display;
        const char* label;
        const char* help;
        const char* view;
    };
    // Rahmenelement is created but has a help page of only '.htm' and no view class. Only the
    // settings and the condition have a tree label before any field is set.
    const Case cases[] = {
        {"Formularlayout", "Formularlayout", "", "FormCFormularlayout.htm", "CFormularlayout_Dialog"},
        {"Rahmenelement", "Rahmenelement", "", ".htm", ""},
        {"Layouteinstellungen", "Layouteinstellungen", "Layouteinstellungen", "FormCLayouteinstellungen.htm",
         "CLayouteinstellungen_Dialog"},
        {"Formular_Zeichenelementgruppe", "Formular Zeichenelementgruppe", "", "FormCFormular_Zeichenelementgruppe.htm",
         "CFormular_Zeichenelementgruppe_Dialog"},
        {"Formular_Text", "Formular Text", "", "FormCFormular_Text.htm", "CFormular_Text_Dialog"},
        {"Formular_Linie", "Formular Linie", "", "FormCFormular_Linie.htm", "CFormular_Linie_Dialog"},
        {"Formular_Bitmap", "Formular Bitmap", "", "FormCFormular_Bitmap.htm", "CFormular_Bitmap_Dialog"},
        {"Formularbedingung", "Formularbedingung", " = ", "FormCFormularbedingung.htm", "CFormularbedingung_Dialog"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        std::unique_ptr<CTreeEntry> entry = Make(c.stored);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->GetTypeName(), c.stored);
        EXPECT_EQ(static_cast<CFormEntry*>(entry.get())->GetDisplayTypeName(), c.display);
        EXPECT_EQ(entry->GetTreeLabel(), c.label);
        EXPECT_EQ(entry->GetHelpPage(), c.help);
        EXPECT_EQ(entry->GetFormViewClass(), c.view);
        // Version properties named after the stored type read back empty.
        EXPECT_EQ(entry->GetProperty("CurrentVersion_" + CString(c.stored)), "");
        EXPECT_EQ(entry->GetProperty("StoreVersion_" + CString(c.stored)), "");
    }
    // The factory matches names exactly, so a lower-case name or the empty one yields null.
    EXPECT_EQ(Make("formularlayout"), nullptr);
    EXPECT_EQ(Make(""), nullptr);
}

TEST(FormEntryTypes, DefaultsAndConditionLabels)
{
    CFormularlayout layout;
    EXPECT_EQ(layout.GetSchriftgrose(), 12.0);
    EXPECT_EQ(layout.GetSchriftgroseUberschrift(), 14.0);
    EXPECT_EQ(layout.GetSchriftgroseTabelle(), 12.0);
    // The element list does not exist until GetChildList asks for it, and a layout has no
    // condition list at all.
    EXPECT_EQ(layout.GetBerichtelemente(), nullptr);
    EXPECT_NE(layout.GetChildList("Berichtelement"), nullptr);
    EXPECT_NE(layout.GetBerichtelemente(), nullptr);
    EXPECT_EQ(layout.GetChildList("Formularbedingung"), nullptr);

    CLayouteinstellungen settings;
    const double expected[] = {5.0, 3.0, 2.0, 2.0, 0.5, 0.1, 0.2};
    const double actual[] = {
        settings.GetStartY(),        settings.GetAbstandUnten(),       settings.GetAbstandLinks(),
        settings.GetAbstandRechts(), settings.GetSpalteneinzugLinks(), settings.GetSpalteneinzugRechts(),
        settings.GetZeilenabstand()};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(actual[i], expected[i]) << i;

    // Relation 0 appends '= ' and 1 appends '<> ' after the first text and a space, while 2 and -1
    // append no operator.
    const struct
    {
        int relation;
        const char* label;
    } relations[] = {{0, "[Name] = "}, {1, "[Name] <> "}, {2, "[Name] "}, {-1, "[Name] "}};
    for (const auto& c : relations)
    {
        CFormularbedingung condition;
        condition.SetText1("[Name]");
        condition.SetRelation(c.relation);
        EXPECT_EQ(condition.GetTreeLabel(), c.label);
    }
}

TEST(FormEntryTypes, ResetPutsBackDefaultsAndDeletesElements)
{
    CFormularlayout layout;
    layout.SetBezeichnung("A");
    layout.SetSchriftgrose(9.0);
    formstest::Append(&layout, "Berichtelement", new CFormular_Text);
    // Reset puts back the empty label and the 12.0 font size and deletes the element list, leaving
    // no list at all.
    layout.ResetToDefaults();
    EXPECT_EQ(layout.GetBezeichnung(), "");
    EXPECT_EQ(layout.GetSchriftgrose(), 12.0);
    EXPECT_EQ(layout.GetBerichtelemente(), nullptr);
}

// --- properties ---------------------------------------------------------------------------------------------

struct PropertyCase
{
    const char* type;
    const char* name;
    const char* setTo;  // null: not set
    BOOL setAnswer;
    const char* expected;
};

TEST(FormEntryProperties, SetAndGetByName)
{
    // x keeps two decimals, so '1.234,5' gives 1,23 rather than a grouped thousand, and 'abc' is
    // accepted as 0,00. Font size is an integer on a text, so 12,5 reads back as 12, but it keeps
    // 12,50 on a layout. Key names and a lower-case name are refused. A missing note reads as '-',
    // and its id cannot be set.
    const PropertyCase cases[] = {
        {"Formular_Text", "x", "2,5", TRUE, "2,50"},
        {"Formular_Text", "x", "1,5", TRUE, "1,50"},
        {"Formular_Text", "x", "1.234,5", TRUE, "1,23"},
        {"Formular_Text", "x", "abc", TRUE, "0,00"},
        {"Formular_Text", "Schriftgröße", "12,5", TRUE, "12"},
        {"Formularlayout", "Schriftgröße", "12,5", TRUE, "12,50"},
        {"Formularlayout", "Schriftgröße", nullptr, FALSE, "12,00"},
        {"Formularlayout", "Schriftgröße Überschrift", nullptr, FALSE, "14,00"},
        {"Formularlayout", "Schriftgröße Tabelle", nullptr, FALSE, "12,00"},
        {"Formular_Text", "Text", "Hallo", TRUE, "Hallo"},
        {"Formular_Text", "Key Text", "X", FALSE, ""},
        {"Formular_Text", "bezeichnung", "X", FALSE, ""},
        {"Formularbedingung", "Relation", "1", TRUE, "1"},
        {"Formularbedingung", "Relation", "<>", TRUE, "0"},
        {"Formular_Linie", "Strichstärke", "3", TRUE, "3"},
        {"Formular_Bitmap", "Höhe", "0,1", TRUE, "0,10"},
        {"Layouteinstellungen", "Zeilenabstand", nullptr, FALSE, "0,20"},
        {"Formular_Text", "DataNoteId", "5", FALSE, "-"},
        {"Rahmenelement", "DataNoteId", "5", FALSE, "-"},
        {"Rahmenelement", "Bezeichnung", "5", FALSE, ""},
    };
    for (const PropertyCase& c : cases)
    {
        // The trace names type, property and value, with '-' when nothing is set, so a failing
        // case can be told apart.
        SCOPED_TRACE(std::string(c.type) + " " + c.name + " " + (c.setTo ? c.setTo : "-"));
        std::unique_ptr<CTreeEntry> entry = Make(c.type);
        if (c.setTo)
        {
            EXPECT_EQ(entry->SetProperty(c.name, c.setTo), c.setAnswer);
        }
        EXPECT_EQ(entry->GetProperty(c.name), c.expected);
    }
}

TEST(FormEntryProperties, FlagWords)
{
    // Words such as ja, x, Yes, WAHR and 2 set the flag. Words such as nein, Falsch, -1, abc and
    // the empty word clear it. The value reads back as Ja or Nein.
    const struct
    {
        const char* word;
        const char* expected;
    } cases[] = {{"nein", "Nein"}, {"Falsch", "Nein"}, {"ja", "Ja"},    {"x", "Ja"},  {"Yes", "Ja"},
                 {"2", "Ja"},      {"-1", "Nein"},     {"abc", "Nein"}, {"", "Nein"}, {"WAHR", "Ja"}};
    for (const auto& c : cases)
    {
        CFormular_Text text;
        text.SetFett(c.word[0] == 'a' ? 1 : 0);  // a flag set before is cleared by a word that clears
        // SetProperty accepts every word here, even one it does not recognise.
        ASSERT_TRUE(text.SetProperty("fett", c.word));
        EXPECT_EQ(text.GetProperty("fett"), c.expected) << c.word;
    }
}

TEST(FormEntryProperties, KeyNamesDataNoteAndPlaceholders)
{
    CFormular_Text text;
    text.SetText("Inhalt");
    // 'Key Text' reads the text field, while 'Key x' reads empty.
    EXPECT_EQ(text.GetProperty("Key Text"), "Inhalt");
    EXPECT_EQ(text.GetProperty("Key x"), "");
    auto* note = new CDataNote;
    note->SetId(1017);
    text.SetDataNote(note);
    // With a note attached, DataNoteId reads the note's id.
    EXPECT_EQ(text.GetProperty("DataNoteId"), "1017");

    CFormular_Linie line;
    line.SetBezeichnung("A");
    line.SetX(1.0);
    line.SetStrichstarke(2);
    CString template_ = "[Bezeichnung] [x] [Strichstärke] [Rechteck] [DataNoteId]";
    // Known property names in brackets are replaced by their formatted values, with x shown to two
    // decimals. An unknown name and DataNoteId stay as written.
    line.ReplacePlaceholders(template_);
    EXPECT_EQ(template_, "A 1,00 2 [Rechteck] [DataNoteId]");
}

// --- XML form -------------------------------------------------------------------------------------------------

TEST(FormEntryXml, WritesTypeOfFirstAndOnlyDifferingValues)
{
    // A layout at its defaults writes only its element name and the TypeOf attribute.
    CFormularlayout layout;
    EXPECT_EQ(XmlOf(layout, "Folder"), "<Folder TypeOf=\"Formularlayout\"/>");

    CLayouteinstellungen settings;
    settings.SetZeilenabstand(0.25);
    // Only the changed line spacing is written, as a child element with a comma decimal.
    EXPECT_EQ(XmlOf(settings, "Berichtelement"),
              "<Berichtelement TypeOf=\"Layouteinstellungen\"><Zeilenabstand>0,25</Zeilenabstand></Berichtelement>");

    CFormular_Text text;
    text.SetSchriftgrose(10);
    text.SetFett(1);
    text.SetX(1.237);
    // TypeOf comes first. The text's font size and bold flag go into attributes, with bold as Y,
    // while x goes into a child element rounded to two places, so 1.237 becomes 1,24.
    EXPECT_EQ(XmlOf(text, "Berichtelement"),
              "<Berichtelement TypeOf=\"Formular_Text\" Schriftgrose=\"10\" fett=\"Y\"><x>1,24</x></Berichtelement>");
    // A tiny negative value is written as 0,00, without a minus sign.
    text.SetX(-0.001);
    EXPECT_NE(XmlOf(text, "B").find("<x>0,00</x>"), std::string::npos);

    CFormularbedingung condition;
    // The relation attribute is written only when it differs from 0.
    EXPECT_EQ(XmlOf(condition, "Formularbedingung"), "<Formularbedingung TypeOf=\"Formularbedingung\"/>");
    condition.SetRelation(1);
    EXPECT_EQ(XmlOf(condition, "Formularbedingung"),
              "<Formularbedingung TypeOf=\"Formularbedingung\" Relation=\"1\"/>");
}

TEST(FormEntryXml, ReadsDefaultsFlagsAndEachClassOwnForm)
{
    // The layout takes its font size from a child element and ignores the attribute, while a text
    // takes it only from the attribute and keeps 0 otherwise. Absent fields keep their defaults,
    // an empty Start_Y reads 0,00 rather than 5, a dot is read as the decimal point, and only an
    // exact 'Y' sets bold.
    const struct
    {
        const char* type;
        const char* xml;
        const char* property;
        const char* expected;
    } cases[] = {
        {"Layouteinstellungen", "<E><Zeilenabstand>0,25</Zeilenabstand></E>", "Zeilenabstand", "0,25"},
        {"Layouteinstellungen", "<E><Zeilenabstand>0.25</Zeilenabstand></E>", "Zeilenabstand", "0,25"},
        {"Layouteinstellungen", "<E><Zeilenabstand>0,25</Zeilenabstand></E>", "Abstand unten", "3,00"},
        {"Layouteinstellungen", "<E><Start_Y/></E>", "Start Y", "0,00"},
        {"Formularlayout", "<E/>", "Schriftgröße Überschrift", "14,00"},
        {"Formularlayout", "<E Schriftgrose=\"9\"/>", "Schriftgröße", "12,00"},
        {"Formularlayout", "<E><Schriftgrose>9,5</Schriftgrose></E>", "Schriftgröße", "9,50"},
        {"Formular_Text", "<E><Schriftgrose>9</Schriftgrose></E>", "Schriftgröße", "0"},
        {"Formular_Text", "<E Schriftgrose=\"9\"/>", "Schriftgröße", "9"},
        {"Formular_Text", "<E fett=\"Y\"/>", "fett", "Ja"},
        {"Formular_Text", "<E fett=\"y\"/>", "fett", "Nein"},
        {"Formular_Text", "<E fett=\"1\"/>", "fett", "Nein"},
        {"Formular_Text", "<E fett=\"J\"/>", "fett", "Nein"},
        {"Formularbedingung", "<E/>", "Relation", "0"},
        {"Formular_Text", "<E iID=\"1017\"/>", "DataNoteId", "1017"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.xml);
        std::unique_ptr<CTreeEntry> entry = EntryFromXml(c.type, c.xml);
        EXPECT_EQ(entry->GetProperty(c.property), c.expected);
    }
    CFormular_Text text;
    // ReadXml refuses a null node.
    EXPECT_FALSE(text.ReadXml(nullptr));
}

TEST(FormEntryXml, TextsAndChildListsRoundTrip)
{
    CFormularlayout layout;
    auto* text = formstest::Append(&layout, "Berichtelement", new CFormular_Text);
    // Leading and trailing spaces, a CR LF, angle brackets and a non-ASCII letter must all survive
    // the round trip.
    text->SetText(" a\r\n<ä> ");
    auto* group = formstest::Append(&layout, "Berichtelement", new CFormular_Zeichenelementgruppe);
    group->SetBezeichnung("G");
    // Elements first: the group writes its conditions before them whatever the order of creation.
    formstest::Append(group, "Berichtelement", new CFormular_Linie);
    formstest::Append(group, "Formularbedingung", new CFormularbedingung)->SetText1("X");

    const std::string xml = XmlOf(layout, "Folder");
    // Inside the group, the condition is written before the line, although the line was appended
    // first.
    EXPECT_NE(xml.find("<Formularbedingung TypeOf=\"Formularbedingung\"><Text1>X</Text1></Formularbedingung>"
                       "<Berichtelement TypeOf=\"Formular_Linie\"/>"),
              std::string::npos)
        << xml;
    std::unique_ptr<CTreeEntry> read = EntryFromXml("Formularlayout", xml);
    auto* copy = static_cast<CFormularlayout*>(read.get());
    ASSERT_EQ(copy->GetBerichtelemente()->GetSize(), 2);
    auto* readText = static_cast<CFormular_Text*>(copy->GetBerichtelemente()->GetAt(0));
    EXPECT_EQ(readText->GetText(), " a\r\n<ä> ");
    // Reading sets each child's parent to the entry that read it.
    EXPECT_EQ(readText->GetParent(), copy);
    auto* readGroup = static_cast<CFormular_Zeichenelementgruppe*>(copy->GetBerichtelemente()->GetAt(1));
    EXPECT_EQ(formstest::FormProject::Labels(readGroup->GetFormularbedingungen()), std::vector<std::string>{"X = "});
    EXPECT_EQ(readGroup->GetBerichtelemente()->GetSize(), 1);
}

TEST(FormEntryXml, ChildrenNeedTheirTypeOf)
{
    // An element without TypeOf and one of an unknown type are dropped. A known type is kept even
    // when it is a condition inside the element list.
    std::unique_ptr<CTreeEntry> read =
        EntryFromXml("Formularlayout",
                     "<E><Berichtelement/><Berichtelement TypeOf=\"Formularbedingung\"/>"
                     "<Berichtelement TypeOf=\"Unbekannt\"/><Berichtelement TypeOf=\"Formular_Text\"/></E>");
    auto* layout = static_cast<CFormularlayout*>(read.get());
    ASSERT_EQ(layout->GetBerichtelemente()->GetSize(), 2);
    EXPECT_NE(DynamicDownCast<CFormularbedingung>(layout->GetBerichtelemente()->GetAt(0)), nullptr);
    EXPECT_NE(DynamicDownCast<CFormular_Text>(layout->GetBerichtelemente()->GetAt(1)), nullptr);
}

TEST(FormEntryXml, ReadingALayoutOpensItsEditorOnTheFirstPage)
{
    // Page 3 is remembered beforehand, and reading a nested layout must reset it to 0.
    CFormularlayout::SetRememberedPage(3);
    std::unique_ptr<CTreeEntry> read =
        EntryFromXml("Formularlayout", "<E><Berichtelement TypeOf=\"Formularlayout\"/></E>");
    EXPECT_EQ(CFormularlayout::GetRememberedPage(), 0);
}
}  // namespace
