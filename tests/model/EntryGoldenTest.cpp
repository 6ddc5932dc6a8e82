// The stored forms of every entry type, pinned byte for byte against the files under tests/data/golden: the
// archive bytes (full and partial), the XML text, the property list, the placeholder texts, the reset, the
// version handling and the clipboard block. Each type has one fixture that sets every field away from its
// default. Reading the stored bytes and text back must give the fixture again, so files written today stay
// readable whatever the code that writes them becomes.
//
// QUORVEL_UPDATE_GOLDEN=1 rewrites the golden files from the current code instead of comparing (model/GoldenFiles.h).
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "foundation/numbers/UserLocaleGuard.h"
#include "model/DataNote.h"
#include "model/EntryClipboard.h"
#include "model/Folder.h"
#include "model/GoldenFiles.h"
#include "model/ModelFixtures.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/OleData.h"
#include "tables/AbstractColumnFormat.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"

namespace
{
using namespace goldentest;

using GoldenProps = std::vector<std::pair<const char*, const char*>>;

// One entry type's row in the golden table; GoldenFixture builds the fixture from it and every
// check derives its file names from typeName.
struct GoldenCase
{
    const char* typeName;
    // The element name the entry is written under where it lives: a format sits in its column's format list.
    const char* xmlElement;
    // Every own property with its fixture value, in the order the type answers them; CurrentVersion_<type>,
    // StoreVersion_<type> and DataNoteId follow for every type.
    GoldenProps props;
    // Properties neither the archive nor the XML carries besides CurrentVersion_<type> and DataNoteId.
    std::vector<const char*> notStored;
    // Child entries and fields no property reaches.
    std::function<void(CTreeEntry&)> extra;
};

// Creates an entry by type name through the factory and sets each property, reporting any the type
// refuses; AppendGoldenChild then hangs the result into a parent.
CTreeEntry* GoldenChild(const char* typeName, const GoldenProps& props)
{
    CTreeEntry* child = CreateTreeEntry(typeName);
    for (const auto& [name, value] : props)
        EXPECT_TRUE(child->SetProperty(name, value)) << typeName << " " << name;
    return child;
}

// Links the child through its own AddToList, handing over the address of the list and the parent,
// rather than appending to the list directly.
void AppendGoldenChild(CTreeEntry& parent, CObArray* list, CTreeEntry* child)
{
    child->AddToList(&list, &parent, FALSE);
}

// A column with a text and a replace format; put into an export table it makes the child lists
// nest three levels: table, column, formats.
CAsciiColumn* GoldenColumn()
{
    auto* column = static_cast<CAsciiColumn*>(GoldenChild("AsciiColumn", {{"Name", "Kundennummer"}, {"Spalte", "3"}}));
    AppendGoldenChild(*column, &column->GetFormats(), GoldenChild("ColumnFormatText", {{"FormatOption", "1"}}));
    AppendGoldenChild(*column, &column->GetFormats(),
                      GoldenChild("ColumnFormatReplace", {{"Text", "ß"}, {"ReplaceWith", "ss"}}));
    return column;
}

CTreeEntry* GoldenExportTableChild()
{
    CTreeEntry* table = GoldenChild("AsciiExportTable", {{"Filename", "/tmp/aus.csv"}});
    AppendGoldenChild(*table, static_cast<CAsciiExportTable*>(table)->GetColumns(), GoldenColumn());
    return table;
}

// Gives Projekt and Folder one input table and one export table, each in its own list.
void GoldenTables(CTreeEntry& parent, CObArray* inputTables, CObArray* exportTables)
{
    AppendGoldenChild(parent, inputTables,
                      GoldenChild("AsciiTable", {{"Name", "Eingang"}, {"Filename", "/tmp/ein.csv"}}));
    AppendGoldenChild(parent, exportTables, GoldenExportTableChild());
}

// Every format fixture sets the selected option to 5, a field no property reaches, so only the
// stored forms can carry it.
void GoldenFormatBase(CTreeEntry& entry)
{
    static_cast<CAbstractColumnFormat&>(entry).SetSelectedOption(5);
}

const std::vector<GoldenCase>& GoldenCases()
{
    // Texts with umlauts, ß, XML markup characters, padding spaces and a comma decimal make the
    // golden files pin encoding, escaping and trimming, not just plain values. Every format type
    // is written under the common AbstractColumnFormat element.
    static const std::vector<GoldenCase> cases = {
        {"Projekt",
         "Projekt",
         {{"Projektname", "Projekt Übersee"}},
         {},
         [](CTreeEntry& entry)
         {
             auto& projekt = static_cast<CProjekt&>(entry);
             AppendGoldenChild(projekt, projekt.GetFolders(), GoldenChild("Folder", {{"Name", "Unterordner"}}));
             GoldenTables(projekt, projekt.GetInputTables(), projekt.GetExportTables());
         }},
        {"Folder",
         "Folder",
         {{"Name", "Ordner Süd"}},
         {},
         [](CTreeEntry& entry)
         {
             auto& folder = static_cast<CFolder&>(entry);
             GoldenTables(folder, folder.GetInputTables(), folder.GetExportTables());
         }},
        {"AsciiTable",
         "AsciiTable",
         {{"ContentLoadedAt", "24.12.2025"},
          {"Name", "Kunden Köln"},
          {"HasHeader", "0"},
          {"Filename", "/daten/kunden_köln.csv"},
          {"Separator", "2"},
          {"SelectCodepage", "6"},
          {"iCodePage", "850"}},
         {"ContentLoadedAt"},
         [](CTreeEntry& entry)
         {
             CStringArray& names = static_cast<CAsciiTable&>(entry).GetColumnNames();
             names.Add("Nummer");
             names.Add("Straße");
             // An empty name pins how an empty string among the column names is stored.
             names.Add("");
         }},
        {"AsciiExportTable",
         "AsciiExportTable",
         {{"Filename", "/daten/ausgabe_ä.txt"},
          {"CreateHeader", "0"},
          {"Separator", "1"},
          {"SelectCodepage", "7"},
          {"iCodePage", "852"},
          {"LetzteZeileDerDateiNichtKonvertieren", "1"}},
         {},
         [](CTreeEntry& entry)
         {
             auto& table = static_cast<CAsciiExportTable&>(entry);
             AppendGoldenChild(table, table.GetColumns(), GoldenColumn());
             // A second column with only a name sets a column left at its defaults beside a full
             // one.
             AppendGoldenChild(table, table.GetColumns(), GoldenChild("AsciiColumn", {{"Name", "Leer"}}));
         }},
        {"AsciiColumn",
         "AsciiColumn",
         {{"Name", "Straße und Nr."},
          {"SpaltenpositionAlsZahlEingeben", "1"},
          {"Source", "Kunden.Straße"},
          {"Spalte", "7"}},
         {},
         [](CTreeEntry& entry)
         {
             auto& column = static_cast<CAsciiColumn&>(entry);
             AppendGoldenChild(column, &column.GetFormats(),
                               GoldenChild("ColumnFormatNumber", {{"Nachkommastellen", "2"}}));
             AppendGoldenChild(column, &column.GetFormats(),
                               GoldenChild("ColumnFormatSingleChar", {{"ReplaceWith", "[2]"}}));
         }},
        {"ColumnFormatText",
         "AbstractColumnFormat",
         {{"Value", "Wert ä"},
          {"Name", "Textname"},
          {"Ersatztext", "  Ersatz  "},
          {"FormatOption", "3"},
          {"Width", "12"}},
         {},
         GoldenFormatBase},
        {"ColumnFormatNumber",
         "AbstractColumnFormat",
         {{"Value", "1234,5"}, {"Name", "Betrag ü"}, {"FormatOption", "2"}, {"Nachkommastellen", "3"}},
         {},
         GoldenFormatBase},
        {"ColumnFormatDate",
         "AbstractColumnFormat",
         {{"Value", "22.01.1999"}, {"Name", "Geburtstag ö"}, {"FormatOption", "4"}},
         {},
         GoldenFormatBase},
        {"ColumnFormatBool",
         "AbstractColumnFormat",
         {{"Value", "1"}, {"Name", "Aktiv <ä>"}, {"FormatOption", "2"}},
         {},
         GoldenFormatBase},
        {"ColumnFormatReplace",
         "AbstractColumnFormat",
         {{"Text", ";"}, {"ReplaceWith", " <&ä> "}},
         {},
         GoldenFormatBase},
        {"ColumnFormatRegularExpression",
         "AbstractColumnFormat",
         {{"RegularExpression", "(\\d+)-(ä+)"}, {"NewExpression", "<$2$1>"}, {"NoCopy", "1"}},
         {},
         GoldenFormatBase},
        {"ColumnFormatSingleChar", "AbstractColumnFormat", {{"ReplaceWith", "[3]-[1] ü"}}, {}, GoldenFormatBase},
    };
    return cases;
}

// --- the forms ------------------------------------------------------------------------------------------------

std::vector<CString> GoldenPropertyNames(const GoldenCase& c)
{
    std::vector<CString> names;
    for (const auto& prop : c.props)
        names.emplace_back(prop.first);
    // Every type answers these three besides its own properties, so they close every list in this
    // order.
    names.push_back(CString("CurrentVersion_") + c.typeName);
    names.push_back(CString("StoreVersion_") + c.typeName);
    names.emplace_back("DataNoteId");
    return names;
}

// StoreVersion_ counts as stored, while CurrentVersion_, DataNoteId and the case's notStored names
// are left out of the round-trip comparisons.
bool IsGoldenStored(const GoldenCase& c, const CString& name)
{
    if (name == CString("CurrentVersion_") + c.typeName || name == "DataNoteId")
        return false;
    for (const char* notStored : c.notStored)
        if (name == notStored)
            return false;
    return true;
}

// "name=value" lines of every property; with stored, only the stored ones.
std::string GoldenPropertiesOf(const GoldenCase& c, const CTreeEntry& entry, bool storedOnly = false)
{
    std::string text;
    for (const CString& name : GoldenPropertyNames(c))
        if (!storedOnly || IsGoldenStored(c, name))
            text += std::string(name.c_str()) + "=" + entry.GetProperty(name).c_str() + "\n";
    return text;
}

// A new entry straight from the factory, carrying only the type's own defaults.
std::unique_ptr<CTreeEntry> NewGoldenEntry(const GoldenCase& c)
{
    std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(c.typeName));
    EXPECT_NE(entry, nullptr) << c.typeName;
    return entry;
}

// Own properties first, then CurrentVersion_ set to "3", then children and extra fields, and the
// shared data note last, so every fixture answers DataNoteId with 4711.
std::unique_ptr<CTreeEntry> GoldenFixture(const GoldenCase& c)
{
    auto entry = NewGoldenEntry(c);
    for (const auto& [name, value] : c.props)
        EXPECT_TRUE(entry->SetProperty(name, value)) << name;
    EXPECT_TRUE(entry->SetProperty(CString("CurrentVersion_") + c.typeName, "3"));
    c.extra(*entry);
    entry->SetDataNote(GoldenNote());
    return entry;
}

// Pins one archive form and proves it readable. The written bytes must match the golden hex. The
// golden bytes, not the written ones, are read into a new entry that must give the same stored
// properties. Writing that entry again must give the golden bytes back. The archive name selects
// the full or the partial form. The file name carries no locale, so both locales must give the
// same bytes.
void CheckArchiveForm(const GoldenCase& c, const CTreeEntry& fixture, const char* form, const char* archiveName)
{
    SCOPED_TRACE(form);
    const std::string file = std::string(c.typeName) + "." + form + ".hex";
    const std::vector<BYTE> written = SerializeToBytes(fixture, archiveName);
    ExpectGolden(file, GoldenHex(written));

    const std::vector<BYTE> golden = GoldenBytes(file, written);
    auto read = NewGoldenEntry(c);
    ReadGoldenBytesInto(*read, golden, archiveName);
    EXPECT_EQ(GoldenPropertiesOf(c, *read, true), GoldenPropertiesOf(c, fixture, true));
    EXPECT_EQ(GoldenHex(SerializeToBytes(*read, archiveName)), GoldenHex(golden));
}

void CheckXmlForm(const GoldenCase& c, CTreeEntry& fixture)
{
    // The XML of a new entry is pinned too, so a changed default shows even where the fixture
    // overrides it.
    ExpectGolden(std::string(c.typeName) + ".default.xml", GoldenXmlOf(*NewGoldenEntry(c), c.xmlElement));
    const std::string file = std::string(c.typeName) + ".xml";
    const std::string written = GoldenXmlOf(fixture, c.xmlElement);
    ExpectGolden(file, written);

    const std::string golden = GoldenText(file, written);
    tinyxml2::XMLDocument xml;
    ASSERT_EQ(xml.Parse(golden.c_str()), tinyxml2::XML_SUCCESS);
    auto read = NewGoldenEntry(c);
    // Reads from the element named in the case, since a format writes under AbstractColumnFormat
    // rather than its type name.
    ASSERT_TRUE(read->ReadXml(xml.FirstChildElement(c.xmlElement)));
    EXPECT_EQ(GoldenPropertiesOf(c, *read, true), GoldenPropertiesOf(c, fixture, true));
    EXPECT_EQ(GoldenXmlOf(*read, c.xmlElement), golden);
}

// Pins the property list, then copies every property as text into a new entry and expects the same
// list; DataNoteId cannot be set, so the note is attached directly.
void CheckPropertyForm(const GoldenCase& c, const CTreeEntry& fixture)
{
    ExpectGolden(std::string(c.typeName) + ".properties", GoldenPropertiesOf(c, fixture));

    auto fresh = NewGoldenEntry(c);
    for (const CString& name : GoldenPropertyNames(c))
    {
        if (name == "DataNoteId")
            continue;
        EXPECT_TRUE(fresh->SetProperty(name, fixture.GetProperty(name))) << name;
    }
    fresh->SetDataNote(GoldenNote());
    EXPECT_EQ(GoldenPropertiesOf(c, *fresh), GoldenPropertiesOf(c, fixture));

    // Unknown and empty names read as empty text and unknown names are refused; DataNoteId stays
    // read-only and keeps the note's 4711.
    EXPECT_EQ(fresh->GetProperty("Unbekannt"), "");
    EXPECT_EQ(fresh->GetProperty(""), "");
    EXPECT_FALSE(fresh->SetProperty("Unbekannt", "1"));
    EXPECT_FALSE(fresh->SetProperty("DataNoteId", "7"));
    EXPECT_EQ(fresh->GetProperty("DataNoteId"), "4711");
}

void CheckPlaceholderForm(const GoldenCase& c, CTreeEntry& fixture)
{
    // One line per property plus an unknown name, so the golden file shows both replaced texts and
    // what an unknown placeholder turns into.
    CString text;
    for (const CString& name : GoldenPropertyNames(c))
        text += name + ": [" + name + "]\n";
    text += "Unbekannt: [Unbekannt]\n";
    fixture.ReplacePlaceholders(text);
    ExpectGolden(std::string(c.typeName) + ".placeholders", text.c_str());
}

// The properties after the reset, each that keeps a value other than a new entry's marked, then the full archive
// form, which shows the child lists and the fields no property reaches.
void CheckResetForm(const GoldenCase& c)
{
    // Starts from the full fixture so the reset has every field away from its default to act on; a
    // fresh entry is the yardstick for what counts as kept.
    auto entry = GoldenFixture(c);
    entry->ResetToDefaults();
    auto fresh = NewGoldenEntry(c);
    std::string text;
    for (const CString& name : GoldenPropertyNames(c))
    {
        text += std::string(name.c_str()) + "=" + entry->GetProperty(name).c_str();
        if (entry->GetProperty(name) != fresh->GetProperty(name))
            text += std::string("   [kept; a new entry has \"") + fresh->GetProperty(name).c_str() + "\"]";
        text += "\n";
    }
    text += "full archive after the reset:\n" + GoldenHex(SerializeToBytes(*entry, ""));
    ExpectGolden(std::string(c.typeName) + ".reset", text);
}

// What a store version the type cannot write produces, what reading it gives, and whether reading with the
// NOUPDATE switch takes the version read as the store version.
void CheckVersionForm(const GoldenCase& c, const CTreeEntry& fixture)
{
    const CString storeVersion = CString("StoreVersion_") + c.typeName;
    auto unknown = GoldenFixture(c);
    // The golden file records the bytes that come out of store version 2 and the stored properties
    // a new entry reads from them.
    EXPECT_TRUE(unknown->SetProperty(storeVersion, "2"));
    const std::vector<BYTE> unknownBytes = SerializeToBytes(*unknown, "");
    std::string text = "written with " + std::string(storeVersion.c_str()) + "=2:\n" + GoldenHex(unknownBytes);

    auto read = NewGoldenEntry(c);
    ReadGoldenBytesInto(*read, unknownBytes, "");
    text += "read into a new entry:\n" + GoldenPropertiesOf(c, *read, true);

    const std::vector<BYTE> current = SerializeToBytes(fixture, "");
    // Four reads: NOUPDATE off and on, each with the fixture's current bytes and the version 2
    // bytes. Every target first gets store version 9, so a 9 in the file means that read left the
    // store version alone.
    for (int flag : {0, 1})
        for (const auto* bytes : {&current, &unknownBytes})
        {
            modeltest::NoUpdateFlag noUpdate(flag);
            auto target = NewGoldenEntry(c);
            EXPECT_TRUE(target->SetProperty(storeVersion, "9"));
            ReadGoldenBytesInto(*target, *bytes, "");
            text += "NOUPDATE " + std::to_string(flag) + ", " + (bytes == &current ? "current" : "version 2") +
                    " bytes into an entry with store version 9: " + target->GetProperty(storeVersion).c_str() + "\n";
        }
    ExpectGolden(std::string(c.typeName) + ".versions", text);
}

void CheckClipboardForm(const GoldenCase& c, CTreeEntry& fixture)
{
    // The data source the fixture offers; its blocks are dumped as hex per format, in the order
    // EnumFormats gives, so formats and order are pinned.
    std::unique_ptr<COleDataSource> source(fixture.CreateDataSource());
    ASSERT_NE(source, nullptr);
    std::string text = GoldenClipboardBlocks(*source);
    ExpectGolden(std::string(c.typeName) + ".clipboard", text);

    COleDataObject data;
    data.Attach(&source->GetBlocks());
    // Pasting reads the entry back by the type's clipboard format and the name C plus the type
    // name, e.g. CFolder; the pasted entry must write the same full archive bytes as the fixture.
    std::unique_ptr<CTreeEntry> pasted(
        ReadEntryFromDataObject(&data, EntryClipboardFormat(c.typeName), (CString("C") + c.typeName).c_str()));
    ASSERT_NE(pasted, nullptr);
    EXPECT_EQ(GoldenHex(SerializeToBytes(*pasted, "")), GoldenHex(SerializeToBytes(fixture, "")));
}
}  // namespace

TEST(EntryGoldenTest, EveryEntryTypeKeepsItsStoredForms)
{
    GoldenLocale german;
    for (const GoldenCase& c : GoldenCases())
    {
        SCOPED_TRACE(c.typeName);
        auto fixture = GoldenFixture(c);
        // The archive and XML forms are checked under a German and an English user locale against
        // the same files, so neither may depend on the user locale; the remaining forms are
        // checked once.
        for (const char* lang : {"de_DE.UTF-8", "en_US.UTF-8"})
        {
            SCOPED_TRACE(lang);
            UserLocaleGuard locale(lang);
            CheckArchiveForm(c, *fixture, "full", "");
            CheckArchiveForm(c, *fixture, "partial", kPartialArchiveName);
            CheckXmlForm(c, *fixture);
        }
        CheckPropertyForm(c, *fixture);
        CheckPlaceholderForm(c, *fixture);
        // The reset and version checks build fixtures of their own, since they change the entry
        // they work on.
        CheckResetForm(c);
        CheckVersionForm(c, *fixture);
        CheckClipboardForm(c, *fixture);
    }
}

// The data note is no entry of its own but travels in every entry's identity; it writes and reads two versions
// of one layout, and a store version it does not know writes nothing.
TEST(EntryGoldenTest, DataNoteKeepsItsArchiveVersions)
{
    GoldenLocale german;
    // Versions 1 and 2 are written and read back; the note writes nothing for 3.
    for (int version : {1, 2, 3})
    {
        SCOPED_TRACE(version);
        std::unique_ptr<CDataNote> note(GoldenNote());
        note->SetStoreVersion(version);
        const std::string file = "DataNote.v" + std::to_string(version) + ".hex";
        const std::vector<BYTE> written = SerializeToBytes(*note, "");
        ExpectGolden(file, GoldenHex(written));

        // With NOUPDATE on, a read takes the version it finds as the store version, which the
        // GetStoreVersion check below relies on.
        modeltest::NoUpdateFlag noUpdate(1);
        CDataNote read;
        // Preset away from the expected values so the checks show what the read wrote; for version
        // 3 they must survive unchanged.
        read.SetStoreVersion(9);
        read.SetId(1);
        if (version == 3)
        {
            // Nothing is written; a block that holds only such a version is passed over.
            ReadGoldenBytesInto(read, {3, 0, 0, 0}, "");
            EXPECT_EQ(read.GetStoreVersion(), 9);
            EXPECT_EQ(read.GetId(), 1);
            continue;
        }
        ReadGoldenBytesInto(read, GoldenBytes(file, written), "");
        EXPECT_EQ(read.GetStoreVersion(), version);
        EXPECT_EQ(read.GetId(), 4711);
        EXPECT_EQ(read.GetNumber(), 42);
        EXPECT_EQ(read.GetText(), "Notiz über alles");
        EXPECT_EQ(read.GetTypeName(), "Notiztyp");
        EXPECT_EQ(read.GetStamp1(), note->GetStamp1());
        EXPECT_EQ(read.GetStamp2(), note->GetStamp2());
        EXPECT_EQ(read.GetChangedOn(), note->GetChangedOn());
        EXPECT_EQ(read.GetStamp4(), note->GetStamp4());
        // Writing the read note again must give the same bytes, its store version now taken from
        // the read.
        EXPECT_EQ(GoldenHex(SerializeToBytes(read, "")), GoldenHex(written));
    }
}
