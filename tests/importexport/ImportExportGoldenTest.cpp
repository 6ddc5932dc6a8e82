// The stored forms of the import and export entry types, pinned byte for byte against the files under
// tests/data/golden: the archive of every version each type reads (full and without child lists), how those read
// back with and without the NOUPDATE switch, the XML text of a fixture and of a new entry, the property list, the
// properties by caption and in the "Key " form, the flag words, the placeholders, the reset and the clipboard
// blocks with their Rich Text and plain-text renderings. Each type has one fixture that sets every field away from
// its default, with child entries where the type has lists, and a data note.
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "importexport/ImportExportEntry.h"
#include "model/DataNote.h"
#include "model/GoldenFiles.h"
#include "model/ModelFixtures.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/OleData.h"
#include "support/TestSupport.h"

namespace
{
using namespace goldentest;

using IeProps = std::vector<std::pair<const char*, const char*>>;

struct IeChild
{
    int list;
    const char* typeName;
    IeProps props;
    std::vector<IeChild> children;
};

struct IeGoldenCase
{
    const char* typeName;
    // Every field by its caption with its fixture value, in declared order; the numbers too.
    IeProps props;
    std::vector<IeChild> children;
};

const IeChild kNummernkreis = {
    0, "Nummernkreis", {{"Bezeichnung", "Kreis"}, {"min-Nummer", "10"}, {"Text übernehmen", "Ja"}}, {}};
const IeChild kZusatzspalte = {1, "Zusatzspalte", {{"Prefix", "Nr. "}, {"Spalte in Textdatei", "2"}}, {}};
const IeChild kBedingung = {0, "Bedingung", {{"Beziehung", ">"}, {"Wert", "5"}}, {}};
const IeChild kTextaustausch = {1, "Export_Textaustausch", {{"suchen_nach", ";"}, {"ersetzen_mit", ","}}, {}};

const std::vector<IeGoldenCase>& IeGoldenCases()
{
    static const std::vector<IeGoldenCase> cases = {
        {"Import_aus_Textdatei",
         {{"Dateiname", "/daten/kunden <ä>.csv"},
          {"Trennzeichen", "Komma"},
          {"Textdatei enthält eine Kopfzeile", "Ja"},
          {"immer beim Öffnen des Projektes importieren", "Ja"},
          {"Programm vor Import starten", "Ja"},
          {"Programm", "/usr/bin/vorher & \"danach\""},
          {"Warten nach Programmausführung", "Nein"},
          {"Datei nach Import löschen", "Ja"},
          {"Oben einfügen", "Ja"}},
         {{0,
           "Import_Feld",
           {{"Importname", "Kundennummer"}, {"Spalte in Textdatei", "1"}},
           {kNummernkreis, kZusatzspalte}},
          {0, "Import_Feld", {{"Importname", "Ort"}, {"Spaltenname in Textdatei", "Stadt"}}, {}}}},
        {"Import_Feld",
         {{"Importname", "Straße"}, {"Spaltenname in Textdatei", "Anschrift {1}"}, {"Spalte in Textdatei", "4"}},
         {kNummernkreis,
          {0, "Suchtext", {{"Suchtext_", "Köln"}}, {}},
          {0, "Vorzeichen", {{"Betrag", "Nein"}}, {}},
          kZusatzspalte}},
        {"Importfelderganzung", {}, {}},
        {"Nummernkreis",
         {{"Bezeichnung", "Kundenkreis"},
          {"Spaltenname in Textdatei", "Nummer"},
          {"Spalte in Textdatei", "3"},
          {"min-Nummer", "100"},
          {"max-Nummer", "-999"},
          {"Nummer übernehmen", "Nein"},
          {"Text übernehmen", "Ja"},
          {"Wert", "fest\\nneu"},
          {"Alternativtext", "sonst <leer>"}},
         {}},
        {"Suchtext",
         {{"Bezeichnung", "Suche"},
          {"Spaltenname in Textdatei", "Ort"},
          {"Spalte in Textdatei", "5"},
          {"Suchtext_", "Straße"},
          {"gesuchten Text übernehmen", "Nein"},
          {"anderen Text übernehmen", "Ja"},
          {"Wert", "gefunden"},
          {"Alternativtext", "nicht gefunden"}},
         {}},
        {"Vorzeichen",
         {{"Bezeichnung", "Saldo"},
          {"Spaltenname in Textdatei", "Betrag"},
          {"Spalte in Textdatei", "6"},
          {"fester Wert ", "Ja"},
          {"Groesserwert", "Haben"},
          {"Betrag ", "Nein"},
          {"fester Wert", "Ja"},
          {"Kleinerwert", "Soll"},
          {"Betrag", "Nein"}},
         {}},
        {"Zusatzspalte",
         {{"Spaltenname in Textdatei", "Zusatz"}, {"Spalte in Textdatei", "7"}, {"Prefix", "Vorne: "}},
         {}},
        {"Export",
         {{"Dateiname", "/daten/aus gabe.txt"},
          {"Trennzeichen", "Tabulator"},
          {"Kopfzeile erstellen", "Ja"},
          {"bei jedem Speichern des Projektes exportieren", "Ja"},
          {"Textfelder mit Anführungsstrichen", "Ja"},
          {"Programm nach Export starten", "Ja"},
          {"Programm", "C:\\Programme\\nach.exe"},
          {"Warten nach Programmausführung", "Nein"},
          {"Extra1", "Ja"},
          {"Extra2", "Ja"},
          {"Extra3", "Ja"}},
         {{0,
           "Export_Feld",
           {{"Feldname", "Kundennummer"}, {"Zeichenanzahl begrenzen", "Ja"}},
           {kBedingung, kTextaustausch}},
          {0, "Export_Feld", {{"Feldname", "Name"}, {"exportieren", "Nein"}}, {}}}},
        {"Export_Feld",
         {{"Feldname", "Straße"},
          {"Exportname", "Strasse <1>"},
          {"exportieren", "Nein"},
          {"Zeichenanzahl begrenzen", "Ja"},
          {"Anzahl Zeichen", "12"},
          {"Exportinhalt vorgeben", "Ja"},
          {"Exporttext", "fest & gut\r\nzweite Zeile"}},
         {kBedingung, {0, "Bedingung", {{"Wert", "x"}}, {}}, kTextaustausch}},
        {"Bedingung", {{"Beziehung", "<>"}, {"Wert", "Köln {\\b}"}}, {}},
        {"Export_Textaustausch", {{"suchen_nach", "ß"}, {"ersetzen_mit", "ss"}}, {}},
    };
    return cases;
}

// The protected store version, as reading an older file with the NOUPDATE switch leaves it.
struct StoreVersionAccess : CImportExportEntry
{
    static void Set(CImportExportEntry& entry, int version) { entry.*(&StoreVersionAccess::m_nStoreVersion) = version; }
};

std::unique_ptr<CImportExportEntry> NewIeEntry(const char* typeName)
{
    std::unique_ptr<CImportExportEntry> entry(dynamic_cast<CImportExportEntry*>(CreateTreeEntry(typeName)));
    EXPECT_NE(entry, nullptr) << typeName;
    return entry;
}

void SetIeProps(CImportExportEntry& entry, const IeProps& props)
{
    for (const auto& [name, value] : props)
        EXPECT_TRUE(entry.SetProperty(name, value)) << entry.GetXmlName() << " " << name;
}

void AddIeChildren(CImportExportEntry& parent, const std::vector<IeChild>& children)
{
    for (const IeChild& declared : children)
    {
        std::unique_ptr<CImportExportEntry> child = NewIeEntry(declared.typeName);
        SetIeProps(*child, declared.props);
        AddIeChildren(*child, declared.children);
        CObArray* list = parent.GetChildLists().at(static_cast<std::size_t>(declared.list)).Get(parent);
        child.release()->AddToList(&list, &parent, FALSE);
    }
}

std::unique_ptr<CImportExportEntry> IeFixture(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> entry = NewIeEntry(c.typeName);
    SetIeProps(*entry, c.props);
    AddIeChildren(*entry, c.children);
    entry->SetDataNote(GoldenNote());
    return entry;
}

// Every property by caption, the "Key " form beside it, and the data note's id unless left out.
std::string IePropertiesOf(const IeGoldenCase& c, const CImportExportEntry& entry, bool withNote = true)
{
    std::string text;
    for (const auto& prop : c.props)
    {
        const CString name(prop.first);
        text += std::string("[") + name.c_str() + "]=" + entry.GetProperty(name).c_str() + "\n";
        text += std::string("[Key ") + name.c_str() + "]=" + entry.GetProperty("Key " + name).c_str() + "\n";
    }
    if (withNote)
        text += std::string("[DataNoteId]=") + entry.GetProperty("DataNoteId").c_str() + "\n";
    return text;
}

// The child lists, each child with its label, its store version, its note and its own children, indented.
std::string IeTreeOf(CTreeEntry& entry, const std::string& indent = "")
{
    std::string text;
    for (const EntryChildList& declared : entry.GetChildLists())
    {
        CObArray* list = declared.Get(entry);
        text += indent + "list " + declared.GetName() + ": " + std::to_string(list->GetSize()) + "\n";
        for (int i = 0; i < list->GetSize(); ++i)
        {
            auto* child = dynamic_cast<CImportExportEntry*>(list->GetAt(i));
            if (!child)
            {
                text += indent + "  (no entry)\n";
                continue;
            }
            text += indent + "  " + child->GetXmlName() + " \"" + child->GetTreeLabel().c_str() + "\" store version " +
                    std::to_string(child->GetStoreVersion()) + ", note " + child->GetProperty("DataNoteId").c_str() +
                    "\n";
            text += IeTreeOf(*child, indent + "    ");
        }
    }
    return text;
}

std::string IeStateOf(const IeGoldenCase& c, CImportExportEntry& entry)
{
    return "store version " + std::to_string(entry.GetStoreVersion()) + "\n" + IePropertiesOf(c, entry) +
           IeTreeOf(entry);
}

std::string IeFile(const IeGoldenCase& c, const std::string& form)
{
    return std::string("importexport/") + c.typeName + "." + form;
}

// Every version the type reads, written from the fixture with that store version, with and without the child
// lists; then what reading each gives with the NOUPDATE switch off and on, and what a version the type does not
// know does.
void CheckIeVersions(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> fixture = IeFixture(c);
    const int classVersion = fixture->GetClassVersion();
    std::string text = "class version " + std::to_string(classVersion) + "\n";
    for (int version = 1; version <= classVersion; ++version)
    {
        SCOPED_TRACE(version);
        StoreVersionAccess::Set(*fixture, version);
        const std::string full = IeFile(c, "v" + std::to_string(version) + ".hex");
        const std::string partial = IeFile(c, "v" + std::to_string(version) + ".partial.hex");
        const std::vector<BYTE> fullWritten = SerializeToBytes(*fixture, "");
        const std::vector<BYTE> partialWritten = SerializeToBytes(*fixture, kPartialArchiveName);
        ExpectGolden(full, GoldenHex(fullWritten));
        ExpectGolden(partial, GoldenHex(partialWritten));
        const std::vector<BYTE> fullBytes = GoldenBytes(full, fullWritten);
        const std::vector<BYTE> partialBytes = GoldenBytes(partial, partialWritten);

        for (int flag : {0, 1})
        {
            modeltest::NoUpdateFlag noUpdate(flag);
            std::unique_ptr<CImportExportEntry> read = NewIeEntry(c.typeName);
            ReadGoldenBytesInto(*read, fullBytes, "");
            text += "--- version " + std::to_string(version) + ", NOUPDATE " + std::to_string(flag) +
                    ", read into a new entry:\n" + IeStateOf(c, *read);
            if (flag == 1)
            {
                EXPECT_EQ(GoldenHex(SerializeToBytes(*read, "")), GoldenHex(fullBytes));
            }
        }
        // Without child lists the entry keeps its children, unless the version carries its list in every archive.
        std::unique_ptr<CImportExportEntry> target = IeFixture(c);
        ReadGoldenBytesInto(*target, partialBytes, kPartialArchiveName);
        text += "--- version " + std::to_string(version) + " without lists, read into the fixture:\n" +
                IeStateOf(c, *target);
    }

    std::unique_ptr<CImportExportEntry> unknown = NewIeEntry(c.typeName);
    const std::vector<BYTE> tooNew = {static_cast<BYTE>(classVersion + 1), 0, 0, 0};
    bool refused = false;
    try
    {
        ReadGoldenBytesInto(*unknown, tooNew, "neu.qv");
    }
    catch (const CArchiveException& error)
    {
        refused = error.m_cause == CArchiveException::badSchema && error.m_strFileName == "neu.qv";
    }
    text += std::string("version ") + std::to_string(classVersion + 1) + ": " +
            (refused ? "refused as a read error" : "read") + "\n";
    ExpectGolden(IeFile(c, "versions"), text);
}

// The XML text of the fixture and of a new entry; the golden text read back gives the fixture's state and the
// same text again. Then the fixture's text with every set flag as "y", every other attribute empty and every text
// element empty, read into a new entry.
void CheckIeXml(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> fixture = IeFixture(c);
    ExpectGolden(IeFile(c, "default.xml"), GoldenXmlOf(*NewIeEntry(c.typeName), c.typeName));
    const std::string written = GoldenXmlOf(*fixture, c.typeName);
    ExpectGolden(IeFile(c, "xml"), written);
    const std::string golden = GoldenText(IeFile(c, "xml"), written);

    tinyxml2::XMLDocument xml;
    ASSERT_EQ(xml.Parse(golden.c_str()), tinyxml2::XML_SUCCESS);
    std::unique_ptr<CImportExportEntry> read = NewIeEntry(c.typeName);
    ASSERT_TRUE(read->ReadXml(xml.FirstChildElement(c.typeName)));
    // The XML form carries no data note.
    EXPECT_EQ(IePropertiesOf(c, *read, false), IePropertiesOf(c, *fixture, false));
    EXPECT_EQ(GoldenXmlOf(*read, c.typeName), golden);

    tinyxml2::XMLElement* element = xml.FirstChildElement(c.typeName);
    std::vector<std::string> names;
    for (const tinyxml2::XMLAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
        names.emplace_back(attribute->Name());
    for (const std::string& name : names)
    {
        const std::string value = element->Attribute(name.c_str());
        if (name == "TypeOf" || name == "iID")
            continue;
        element->SetAttribute(name.c_str(), value == "Y" ? "y" : "");
    }
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
    {
        if (!child->Attribute("TypeOf"))
            child->DeleteChildren();
    }
    std::unique_ptr<CImportExportEntry> loose = NewIeEntry(c.typeName);
    ASSERT_TRUE(loose->ReadXml(element));
    ExpectGolden(IeFile(c, "xmlread"), PrintGoldenXml(xml) + "read:\n" + IeStateOf(c, *loose));
}

// The property list, every property by caption and as "Key ", what setting each by caption, as "Key " and by an
// unknown name answers, and what each flag and number makes of the words a user may write.
void CheckIeProperties(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> fixture = IeFixture(c);
    CStringArray names;
    fixture->AppendPropertyNames(names);
    std::string text = "listed:";
    for (int i = 0; i < names.GetSize(); ++i)
        text += std::string(" [") + names[i].c_str() + "]";
    text += "\n" + IePropertiesOf(c, *fixture);

    std::unique_ptr<CImportExportEntry> fresh = NewIeEntry(c.typeName);
    fresh->SetDataNote(GoldenNote());
    for (const auto& [name, value] : c.props)
        EXPECT_TRUE(fresh->SetProperty(name, fixture->GetProperty(name))) << name;
    EXPECT_EQ(IePropertiesOf(c, *fresh), IePropertiesOf(c, *fixture));

    const char* const words[] = {"FALSE", "falsch", "0",   "",    "N",   "no",    "Nein", "TRUE", "wahr",
                                 "1",     "x",      "J",   "y",   "YES", "ja",    "2",    "-3",   "12abc",
                                 " 1",    "abc",    "Ja ", "0x1", "+4",  "Nein!", "JA",   "Wahr", "-"};
    for (const auto& prop : c.props)
    {
        const CString name(prop.first);
        std::unique_ptr<CImportExportEntry> entry = NewIeEntry(c.typeName);
        text += std::string("set [") + name.c_str() + "]:";
        for (const char* word : words)
        {
            entry->SetProperty(name, word);
            text += std::string(" \"") + word + "\"=\"" + entry->GetProperty(name).c_str() + "\"";
        }
        text += std::string("\n  set [Key ") + name.c_str() +
                "]: " + (entry->SetProperty("Key " + name, "neu") ? "taken" : "refused") + ", now \"" +
                entry->GetProperty(name).c_str() + "\"\n";
    }
    text += std::string("set [DataNoteId]: ") + (fresh->SetProperty("DataNoteId", "7") ? "taken" : "refused") + "\n";
    text += std::string("set [Unbekannt]: ") + (fresh->SetProperty("Unbekannt", "7") ? "taken" : "refused") + "\n";
    text += std::string("get [Unbekannt]: \"") + fresh->GetProperty("Unbekannt").c_str() + "\"\n";
    text += std::string("get [Key Unbekannt]: \"") + fresh->GetProperty("Key Unbekannt").c_str() + "\"\n";
    ExpectGolden(IeFile(c, "properties"), text);
}

void CheckIePlaceholders(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> fixture = IeFixture(c);
    CString text;
    for (const auto& prop : c.props)
        text += CString(prop.first) + ": [" + prop.first + "] / [Key " + prop.first + "]\n";
    text += "[DataNoteId] [Unbekannt] [TypeOf]\n";
    fixture->ReplacePlaceholders(text);
    ExpectGolden(IeFile(c, "placeholders"), text.c_str());
}

void CheckIeReset(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> entry = IeFixture(c);
    entry->ResetToDefaults();
    ExpectGolden(IeFile(c, "reset"),
                 IeStateOf(c, *entry) + "full archive after the reset:\n" + GoldenHex(SerializeToBytes(*entry, "")));
}

std::string IeDescription(CImportExportEntry& entry)
{
    CString rich;
    CString plain;
    entry.Describe(rich, plain);
    return std::string("Rich Text:\n") + rich.c_str() + "\nplain text:\n" + plain.c_str() + "\n";
}

// The clipboard blocks of the fixture, its descriptions, and the descriptions again with every flag that governs a
// conditional row cleared.
void CheckIeClipboard(const IeGoldenCase& c)
{
    std::unique_ptr<CImportExportEntry> fixture = IeFixture(c);
    std::unique_ptr<COleDataSource> source(fixture->CreateDataSource());
    ASSERT_NE(source, nullptr);
    std::string text = GoldenClipboardBlocks(*source);
    text += "--- described:\n" + IeDescription(*fixture);
    std::set<std::string> flags;
    for (const auto& row : fixture->GetConditionalRows())
        flags.insert(row.second);
    if (!flags.empty())
    {
        for (const std::string& flag : flags)
            EXPECT_TRUE(fixture->SetProperty(flag.c_str(), "Nein")) << flag;
        text += "--- described with the conditions clear:\n" + IeDescription(*fixture);
    }
    ExpectGolden(IeFile(c, "clipboard"), text);
}
}  // namespace

TEST(ImportExportGoldenTest, EveryImportAndExportTypeKeepsItsStoredForms)
{
    GoldenLocale german;
    for (const IeGoldenCase& c : IeGoldenCases())
    {
        SCOPED_TRACE(c.typeName);
        CheckIeVersions(c);
        CheckIeXml(c);
        CheckIeProperties(c);
        CheckIePlaceholders(c);
        CheckIeReset(c);
        CheckIeClipboard(c);
    }
}
