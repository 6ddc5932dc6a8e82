/*
 * Tests CAsciiColumn, an output column that takes the values of a referenced input column, runs
 * each through its chain of formats and writes the results into a CSelectColumnContent. Input
 * tables stand in as CFakeSource leaves on the left of a ModelEnvironment document's root, columns
 * go on its right, so a visitor sent from the root meets both. Further tests cover the reference
 * built from a column position, adding and adopting formats, clones, XML, string properties and
 * the column's tree and menu behaviour.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>
#include <string>
#include <vector>

#include "../model/ModelFixtures.h"
#include "ColumnTestFormats.h"
#include "foundation/numbers/NumberFormat.h"
#include "model/TreeDocument.h"
#include "tables/AsciiColumn.h"
#include "tables/SelectColumnContent.h"
#include "tables/SourceIndex.h"
#include "tables/SourceValues.h"

using columntest::CSuffixFormat;
using modeltest::ModelEnvironment;

namespace
{
// An input table stand-in: answers CSourceValues with its values when the reference is its own, and enters
// them into a CSourceIndex.
class CFakeSource : public modeltest::CTestLeaf
{
public:
    CFakeSource(const CString& reference, std::vector<CString> values)
        : CTestLeaf(reference), m_values(std::move(values))
    {
    }

    // Both visitor kinds are answered from the same values, and the call ends in the base
    // AcceptSpider so the visit goes on as for any other entry.
    BOOL AcceptSpider(CSpider* visitor) override
    {
        if (visitor->GetClassId() == CSourceValues::ClassId())
        {
            auto* sourceValues = static_cast<CSourceValues*>(visitor);
            // Values are appended only on an exact match of reference and name, so several leaves
            // with the same name all contribute, in tree order.
            if (sourceValues->GetReference() == m_strName)
            {
                for (const CString& value : m_values)
                    sourceValues->AppendValue(value);
            }
        }
        if (visitor->GetClassId() == CSourceIndex::ClassId())
        {
            auto cells = std::make_shared<CTextCells>();
            for (const CString& value : m_values)
                cells->AppendRow({value.str()});
            // Unlike CSourceValues, the index gets the cells of every leaf, each under its own
            // name, whatever reference the visitor carries.
            static_cast<CSourceIndex*>(visitor)->Add(m_strName, cells, 0, 0, cells->GetRowCount());
        }
        return CTreeEntry::AcceptSpider(visitor);
    }

private:
    std::vector<CString> m_values;
};

// Collects one column of the content's cells from top to bottom as std::string, for comparing with
// vector literals.
std::vector<std::string> ColumnTexts(const CSelectColumnContent& content, int column)
{
    std::vector<std::string> texts;
    for (int row = 0; row < content.Cells().GetRowCount(); ++row)
        texts.emplace_back(content.Cells().Cell(column, row));
    return texts;
}

class AsciiColumnTest : public ::testing::Test
{
protected:
    // Columns go into the root's right list and sources into its left list; AddToList takes the
    // address of the list pointer.
    CAsciiColumn* AddColumn(const CString& name, const CString& source)
    {
        auto* column = new CAsciiColumn;
        column->SetName(name);
        column->SetSource(source);
        column->AddToList(&env.document->Root()->m_pRight, env.document->Root(), FALSE);
        return column;
    }
    void AddSource(const CString& reference, std::vector<CString> values)
    {
        auto* source = new CFakeSource(reference, std::move(values));
        source->AddToList(&env.document->Root()->m_pLeft, env.document->Root(), FALSE);
    }
    // Appends at the end of the column's format list, unlike AddNewFormat, which puts a new format
    // first.
    static CSuffixFormat* AppendFormat(CAsciiColumn* column, const CString& suffix)
    {
        auto* format = new CSuffixFormat(suffix);
        CObArray* list = &column->GetFormats();
        format->AddToList(&list, column, FALSE);
        return format;
    }

    ModelEnvironment env;
};
}  // namespace

TEST(AsciiColumnReferenceTest, PositionReplacesTheReferenceText)
{
    struct Case
    {
        int byPosition;
        int spalte;
        const char* expected;
    };
    // With byPosition 1 the reference becomes "#" and the column number, so 12 gives "#12" and the
    // source text is ignored; with 0 the source text stands.
    const Case cases[] = {{0, 3, "Kunden.Name"}, {1, 3, "#3"}, {1, 0, "#0"}, {1, 12, "#12"}};
    for (const Case& c : cases)
    {
        CAsciiColumn column;
        column.SetSource("Kunden.Name");
        column.SetSpaltenpositionAlsZahlEingeben(c.byPosition);
        column.SetSpalte(c.spalte);
        EXPECT_EQ(column.GetSourceReference(), c.expected) << c.byPosition << " " << c.spalte;
    }
}

TEST_F(AsciiColumnTest, ValuesPassTheFormatsInListOrderAndTablesFollowEachOther)
{
    // The two "Kunden.Name" sources follow each other in the output while "Andere.Name" is
    // skipped; "Müller" becomes "Müller-a" and then "Müller-a-b", so the list's first format runs
    // first.
    AddSource("Kunden.Name", {"Müller", "Schmidt"});
    AddSource("Andere.Name", {"nie"});
    AddSource("Kunden.Name", {"Weiß"});
    CAsciiColumn* column = AddColumn("Ausgabe", "Kunden.Name");
    AppendFormat(column, "-a");
    AppendFormat(column, "-b");

    CSelectColumnContent content;
    // A counter of 2 puts the values into column 2 and moves the counter on to 3, and the column's
    // name is added once as the header.
    content.SetColumnCounter(2);
    BOOL handled = FALSE;
    EXPECT_TRUE(column->OnSelectColumnContent(&content, &handled));
    EXPECT_TRUE(handled);
    EXPECT_EQ(ColumnTexts(content, 2), (std::vector<std::string>{"Müller-a-b", "Schmidt-a-b", "Weiß-a-b"}));
    EXPECT_EQ(content.GetColumnCounter(), 3);
    ASSERT_EQ(content.GetNames().GetSize(), 1);
    EXPECT_EQ(content.GetNames()[0], "Ausgabe");
}

TEST_F(AsciiColumnTest, TheVisitorReachesTheColumnThroughItsTable)
{
    // Position 1 makes the reference "#1", which matches this source although the column's source
    // text names another table.
    AddSource("#1", {"x", "y"});
    CAsciiColumn* column = AddColumn("Pos", "Kunden.Name");
    column->SetSpaltenpositionAlsZahlEingeben(1);
    column->SetSpalte(1);

    CSelectColumnContent content;
    // A content that was never set starts at column 0 and is found by the column through the
    // root's visit alone.
    env.document->Root()->AcceptSpider(&content);
    EXPECT_EQ(ColumnTexts(content, 0), (std::vector<std::string>{"x", "y"}));  // no formats: unchanged
    EXPECT_EQ(content.GetColumnCounter(), 1);
}

TEST_F(AsciiColumnTest, LastLineFlagDropsOneValueButKeepsTheHeader)
{
    struct Case
    {
        std::vector<CString> values;
        BOOL withFormat;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {{"a", "b", "c"}, FALSE, {"a", "b"}},
        {{"a", "b", "c"}, TRUE, {"a!", "b!"}},
        {{"a"}, TRUE, {}},
        {{"a"}, FALSE, {}},
        {{}, TRUE, {}},
    };
    // Each case uses its own reference, T.C0, T.C1 and so on, so sources left in the document by
    // earlier cases never match.
    int n = 0;
    for (const Case& c : cases)
    {
        const CString reference = "T.C" + IntToStr(n++);
        AddSource(reference, c.values);
        CAsciiColumn* column = AddColumn("Kopf", reference);
        if (c.withFormat)
            AppendFormat(column, "!");
        CSelectColumnContent content;
        // With the flag set the last value is dropped before formatting: three values give two,
        // one or none give none, yet the counter still moves by one and the name is still added.
        content.SetLetzteZeileNichtKonvertieren(1);
        BOOL handled = FALSE;
        column->OnSelectColumnContent(&content, &handled);
        EXPECT_EQ(ColumnTexts(content, 0), c.expected) << reference;
        EXPECT_EQ(content.GetColumnCounter(), 1);
        EXPECT_EQ(content.GetNames().GetSize(), 1);
    }
}

TEST_F(AsciiColumnTest, FormatsArePreparedOnceAndABrokenOneFailsTheConversion)
{
    AddSource("T.C", {"1", "2", "3"});
    CAsciiColumn* column = AddColumn("Kopf", "T.C");
    CSuffixFormat* format = AppendFormat(column, "x");

    CSelectColumnContent content;
    BOOL handled = FALSE;
    column->OnSelectColumnContent(&content, &handled);
    // Three values pass through the format, but it is prepared only once per call.
    EXPECT_EQ(format->m_nPrepared, 1);

    // A broken format makes the whole conversion throw CColumnFormatError rather than skipping a
    // value.
    format->m_bBroken = TRUE;
    CSelectColumnContent second;
    EXPECT_THROW(column->OnSelectColumnContent(&second, &handled), CColumnFormatError);
}

TEST_F(AsciiColumnTest, ANewFormatGoesToTheFrontOfTheChain)
{
    AddSource("T.C", {"v"});
    CAsciiColumn* column = AddColumn("Kopf", "T.C");
    // Each AddNewFormat goes to index 0, so the second one runs first: "v" becomes "v2" and then
    // "v21".
    auto* first = dynamic_cast<CSuffixFormat*>(column->AddNewFormat("TestSuffixFormat"));
    ASSERT_NE(first, nullptr);
    first->m_strSuffix = "1";
    auto* second = dynamic_cast<CSuffixFormat*>(column->AddNewFormat("TestSuffixFormat"));
    ASSERT_NE(second, nullptr);
    second->m_strSuffix = "2";

    ASSERT_EQ(column->GetFormats().GetSize(), 2);
    EXPECT_EQ(column->GetFormats()[0], second);
    EXPECT_EQ(second->GetParent(), column);
    // The new format's owner list is the column's format list itself, the same list AppendFormat
    // and the clones work on.
    EXPECT_EQ(second->GetOwnerList(), &column->GetFormats());
    CSelectColumnContent content;
    BOOL handled = FALSE;
    column->OnSelectColumnContent(&content, &handled);
    EXPECT_EQ(ColumnTexts(content, 0), (std::vector<std::string>{"v21"}));

    // A type that is no format is not put into the chain.
    EXPECT_EQ(column->AddNewFormat("AsciiColumn"), nullptr);
    EXPECT_EQ(column->GetFormats().GetSize(), 2);
}

TEST_F(AsciiColumnTest, AdoptionCopiesAFormatToTheFrontAndRefusesOthers)
{
    CAsciiColumn* column = AddColumn("Kopf", "T.C");
    AppendFormat(column, "alt");
    CSuffixFormat foreign("neu");
    // Only the seven format classes are adopted; the test format is none of them.
    EXPECT_FALSE(column->CanAdopt(&foreign));
    EXPECT_EQ(column->AdoptChild(&foreign), nullptr);
    CAsciiColumn otherColumn;
    EXPECT_FALSE(column->CanAdopt(&otherColumn));
    EXPECT_EQ(column->GetFormats().GetSize(), 1);

    // Each of the seven formats is copied to the front; the original stays where it was.
    const char* const classes[] = {"CColumnFormatText",
                                   "CColumnFormatNumber",
                                   "CColumnFormatDate",
                                   "CColumnFormatBool",
                                   "CColumnFormatReplace",
                                   "CColumnFormatSingleChar",
                                   "CColumnFormatRegularExpression"};
    for (const char* className : classes)
    {
        // Each class is created by name from the runtime class registry, so the test needs no
        // header of the seven formats.
        const CRuntimeClass* cls = CRuntimeClass::FromName(className);
        ASSERT_NE(cls, nullptr) << className;
        std::unique_ptr<CObject> original(cls->CreateObject());
        ASSERT_TRUE(column->CanAdopt(original.get())) << className;
        CTreeEntry* adopted = column->AdoptChild(original.get());
        ASSERT_NE(adopted, nullptr) << className;
        // AdoptChild copies rather than moves: the result is a new object at index 0 while the
        // original stays with the unique_ptr, so after seven adoptions the list holds eight
        // formats.
        EXPECT_NE(adopted, original.get());
        EXPECT_TRUE(adopted->IsKindOf(cls));
        EXPECT_EQ(column->GetFormats()[0], adopted) << className;
        EXPECT_EQ(adopted->GetParent(), column);
    }
    EXPECT_EQ(column->GetFormats().GetSize(), 8);
}

TEST_F(AsciiColumnTest, ArchiveClonesKeepFieldsAndFormatsInOrder)
{
    CAsciiColumn* column = AddColumn("Name", "Kunden.Name");
    column->SetSpaltenpositionAlsZahlEingeben(1);
    column->SetSpalte(4);
    AppendFormat(column, "-a");
    AppendFormat(column, "-b");

    std::unique_ptr<CTreeEntry> deep(column->CloneDeep());
    auto* copy = dynamic_cast<CAsciiColumn*>(deep.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Name");
    EXPECT_EQ(copy->GetSource(), "Kunden.Name");
    EXPECT_EQ(copy->GetSpaltenpositionAlsZahlEingeben(), 1);
    EXPECT_EQ(copy->GetSpalte(), 4);
    ASSERT_EQ(copy->GetFormats().GetSize(), 2);
    // Index 1 holds "-b" because AppendFormat keeps insertion order and the deep clone keeps it
    // too; the copied format's parent is the copy, not the original column.
    auto* copied = dynamic_cast<CSuffixFormat*>(copy->GetFormats()[1]);
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_strSuffix, "-b");
    EXPECT_EQ(copied->GetParent(), copy);
    EXPECT_TRUE(column->IsEqual(copy));

    // The shallow clone copies the column's own fields but leaves its format list empty.
    std::unique_ptr<CTreeEntry> shallow(column->CloneShallow());
    auto* bare = dynamic_cast<CAsciiColumn*>(shallow.get());
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->GetSpalte(), 4);
    EXPECT_FALSE(bare->HasFormats());
}

TEST(AsciiColumnXmlTest, DefaultsAreLeftOutAndFormatsRoundTrip)
{
    CAsciiColumn column;
    column.SetName("PLZ");
    auto* format = new CSuffixFormat("!");
    CObArray* list = &column.GetFormats();
    format->AddToList(&list, &column, FALSE);

    tinyxml2::XMLDocument doc;
    ASSERT_TRUE(column.WriteXml(&doc, "AsciiColumn"));
    tinyxml2::XMLElement* element = doc.FirstChildElement("AsciiColumn");
    ASSERT_NE(element, nullptr);
    // Written under its own type name the element needs no TypeOf; Spalte, the position flag and
    // the empty source are left out while at their defaults.
    EXPECT_EQ(element->Attribute("TypeOf"), nullptr);
    EXPECT_EQ(element->Attribute("Spalte"), nullptr);
    EXPECT_EQ(element->Attribute("SpaltenpositionAlsZahlEingeben"), nullptr);
    EXPECT_EQ(element->FirstChildElement("Source"), nullptr);
    ASSERT_NE(element->FirstChildElement("Name"), nullptr);
    EXPECT_STREQ(element->FirstChildElement("Name")->GetText(), "PLZ");
    tinyxml2::XMLElement* formatElement = element->FirstChildElement("AbstractColumnFormat");
    ASSERT_NE(formatElement, nullptr);
    EXPECT_STREQ(formatElement->Attribute("TypeOf"), "TestSuffixFormat");
    EXPECT_EQ(formatElement->Attribute("SelectedOption"), nullptr);

    CAsciiColumn read;
    // Spalte is set to 9 first to show that ReadXml sets a missing Spalte back to its default of 1
    // instead of keeping the old value.
    read.SetSpalte(9);
    ASSERT_TRUE(read.ReadXml(element));
    EXPECT_EQ(read.GetName(), "PLZ");
    EXPECT_EQ(read.GetSpalte(), 1);
    ASSERT_EQ(read.GetFormats().GetSize(), 1);
    auto* readFormat = dynamic_cast<CSuffixFormat*>(read.GetFormats()[0]);
    ASSERT_NE(readFormat, nullptr);
    EXPECT_EQ(readFormat->m_strSuffix, "!");
    EXPECT_EQ(readFormat->GetParent(), &read);

    // Spalte 0 differs from the default 1 and so is written, the flag is written as "Y", and the
    // element name "Spalten" differs from the type, so TypeOf appears.
    column.SetSpalte(0);
    column.SetSpaltenpositionAlsZahlEingeben(1);
    tinyxml2::XMLDocument second;
    column.WriteXml(&second, "Spalten");
    EXPECT_STREQ(second.FirstChildElement("Spalten")->Attribute("TypeOf"), "AsciiColumn");
    EXPECT_STREQ(second.FirstChildElement("Spalten")->Attribute("Spalte"), "0");
    EXPECT_STREQ(second.FirstChildElement("Spalten")->Attribute("SpaltenpositionAlsZahlEingeben"), "Y");
}

TEST(AsciiColumnPropertyTest, KeysAreExactAndValuesConverted)
{
    CAsciiColumn column;
    struct Case
    {
        const char* key;
        const char* set;
        BOOL accepted;
        const char* read;
    };
    // Keys match only with exact case, so "name" is refused and reads as empty; "J" reads back as
    // 1 and "nein" as 0; DataNoteId is refused for setting yet reads as "-".
    const Case cases[] = {
        {"Name", "Kunde", TRUE, "Kunde"},
        {"SpaltenpositionAlsZahlEingeben", "J", TRUE, "1"},
        {"SpaltenpositionAlsZahlEingeben", "nein", TRUE, "0"},
        {"Source", "A.B", TRUE, "A.B"},
        {"Spalte", "7", TRUE, "7"},
        {"CurrentVersion_AsciiColumn", "3", TRUE, "3"},
        {"StoreVersion_AsciiColumn", "1", TRUE, "1"},
        {"name", "x", FALSE, ""},
        {"DataNoteId", "5", FALSE, "-"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(column.SetProperty(c.key, c.set), c.accepted) << c.key;
        EXPECT_EQ(column.GetProperty(c.key), c.read) << c.key;
    }
    // Each bracketed known key is replaced by its current value; the last position flag set was
    // "nein", hence 0, and the unknown [name] stays as written.
    CString text = "[Name]/[Source]/[Spalte]/[SpaltenpositionAlsZahlEingeben]/[StoreVersion_AsciiColumn]/[name]";
    column.ReplacePlaceholders(text);
    EXPECT_EQ(text, "Kunde/A.B/7/0/1/[name]");
}

TEST(AsciiColumnTreeTest, ChildListAndMenu)
{
    CAsciiColumn column;
    // Child list names are matched with exact case as well.
    EXPECT_EQ(column.GetChildList("AbstractColumnFormat"), &column.GetFormats());
    EXPECT_EQ(column.GetChildList("abstractcolumnformat"), nullptr);
    EXPECT_EQ(column.GetChildListName(&column.GetFormats()), "AbstractColumnFormat");
    EXPECT_EQ(column.GetTypeName(), "AsciiColumn");
    EXPECT_EQ(column.GetFormViewClass(), "CAsciiColumn_Dialog");
    column.SetName("Spalte A");
    EXPECT_EQ(column.GetTreeLabel(), "Spalte A");

    CMenu* menu = column.LoadContextMenu();
    ASSERT_NE(menu, nullptr);
    CString text;
    EXPECT_GT(menu->GetMenuString(11026, text, MF_BYCOMMAND), 0);
    EXPECT_EQ(text, "Regulärer Ausdruck");
    // Command 11020 is enabled for the column, 11017 is not.
    EXPECT_TRUE(column.OnUpdateContextCommand(11020, nullptr));
    EXPECT_FALSE(column.OnUpdateContextCommand(11017, nullptr));

    auto* hidden = new CSuffixFormat("h");
    auto* shown = new CSuffixFormat("s");
    CObArray* list = &column.GetFormats();
    // shown is appended first and hidden second, so hidden's previous child is shown, and shown,
    // being first, has none.
    shown->AddToList(&list, &column, FALSE);
    hidden->AddToList(&list, &column, FALSE);
    EXPECT_EQ(column.GetPreviousShownChild(hidden), shown);
    EXPECT_EQ(column.GetPreviousShownChild(shown), nullptr);
    // Resetting removes every format but keeps the name set before.
    column.ResetToDefaults();
    EXPECT_FALSE(column.HasFormats());
    EXPECT_EQ(column.GetName(), "Spalte A");
}
