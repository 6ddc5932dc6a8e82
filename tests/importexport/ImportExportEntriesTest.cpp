/*
 * Checks the import and export entry types through their common entry interface. It covers names,
 * versions, help pages and defaults, properties read and written by caption, and placeholders. It
 * also covers child lists, binary archives (older versions, partial archives, shared data notes
 * and unknown versions), XML writing and reading, requests sent up to ancestors, and tree labels
 * and images. Helpers make entries by XML name, write and read archives through a memory file, and
 * print one entry as compact XML and read it back.
 */
#include <gtest/gtest.h>

#include <tinyxml2.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../model/ModelFixtures.h"
#include "foundation/containers/ArchiveCopy.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Export_Textaustausch.h"
#include "importexport/ImportExportRequests.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/Importfelderganzung.h"
#include "importexport/Nummernkreis.h"
#include "importexport/Suchtext.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "model/DataNote.h"
#include "model/TreeEntryFactory.h"
#include "model/TreeImageList.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

using modeltest::NoUpdateFlag;

namespace
{
std::unique_ptr<CImportExportEntry> MakeEntry(const char* xmlName)
{
    // The result is null when the factory's entry is not a CImportExportEntry, which the table
    // tests check before using it.
    return std::unique_ptr<CImportExportEntry>(dynamic_cast<CImportExportEntry*>(CreateTreeEntry(xmlName)));
}

// The archive is closed, which flushes it into the memory file. It is destroyed in the inner scope
// before Detach hands over the file's bytes.
std::vector<BYTE> WrittenBytes(const std::function<void(CArchive&)>& write)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// Loads the entry from the bytes through an archive with child lists.
void LoadFrom(CTreeEntry& entry, const std::vector<BYTE>& bytes, const char* archiveName = "")
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    // The file name is set before Serialize runs, because it is what decides whether child lists
    // are in the stream, as kPartialArchiveName leaves them out when writing.
    ar.m_strFileName = archiveName;
    entry.Serialize(ar);
}

// The list pointer is copied, so it has to be a list the parent already owns. AddToList also makes
// the parent the child's parent.
template <typename T>
T* AddChild(CTreeEntry& parent, CObArray* list)
{
    auto* child = new T;
    child->AddToList(&list, &parent, FALSE);
    return child;
}

// The names are copied into a std::vector so EXPECT_EQ can compare them with an expected list and
// print both.
std::vector<std::string> Texts(const CStringArray& names)
{
    std::vector<std::string> texts;
    for (int i = 0; i < names.GetSize(); ++i)
        texts.push_back(names[i].str());
    return texts;
}

std::string PrintXml(CImportExportEntry& entry, const char* elementName)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* root = document.NewElement("Root");
    document.InsertEndChild(root);
    // WriteXml adds one element below a temporary Root. Only that element is printed, and compact
    // mode (the true argument) keeps the expected strings on one line.
    entry.WriteXml(root, elementName);
    tinyxml2::XMLPrinter printer(nullptr, true);
    root->FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

// Reads an entry back from the printed XML of one element, which must parse without an error.
std::unique_ptr<CImportExportEntry> ReadBack(const std::string& xml)
{
    tinyxml2::XMLDocument document;
    // EXPECT rather than ASSERT, since this helper returns a value and cannot use ASSERT.
    EXPECT_EQ(document.Parse(xml.c_str()), tinyxml2::XML_SUCCESS) << xml;
    tinyxml2::XMLElement* element = document.RootElement();
    // The TypeOf attribute chooses the type to create, whatever the element is called.
    auto entry = MakeEntry(element->Attribute("TypeOf"));
    entry->ReadXml(element);
    return entry;
}
}  // namespace

TEST(ImportExportEntries, TypesAnswerTheirNamesVersionsAndDefaults)
{
    struct Case
    {
        const char* xmlName;
        const char* typeName;
        int classVersion;
        const char* helpPage;
        const char* property;
        const char* value;
    };
    // A fresh entry has its store version equal to its class version. DataNoteId reads "-" when
    // there is no data note. The base supplement's help page is ".htm". "Betrag " with a trailing
    // space is a caption of its own.
    const Case cases[] = {
        {"Export", "Export", 8, "FormCExport.htm", "Trennzeichen", "Semikolon"},
        {"Export", "Export", 8, "FormCExport.htm", "Warten nach Programmausführung", "Ja"},
        {"Export", "Export", 8, "FormCExport.htm", "Kopfzeile erstellen", "Nein"},
        {"Export", "Export", 8, "FormCExport.htm", "DataNoteId", "-"},
        {"Export_Feld", "Export-Feld", 8, "FormCExport_Feld.htm", "exportieren", "Ja"},
        {"Export_Feld", "Export-Feld", 8, "FormCExport_Feld.htm", "Anzahl Zeichen", "30"},
        {"Bedingung", "Bedingung", 4, "FormCBedingung.htm", "Beziehung", "="},
        {"Export_Textaustausch", "Export Textaustausch", 1, "FormCExport_Textaustausch.htm", "suchen_nach", ""},
        {"Import_aus_Textdatei", "Import aus Textdatei", 8, "FormCImport_aus_Textdatei.htm", "Trennzeichen",
         "Semikolon"},
        {"Import_aus_Textdatei", "Import aus Textdatei", 8, "FormCImport_aus_Textdatei.htm", "Oben einfügen", "Nein"},
        {"Import_Feld", "Import-Feld", 6, "FormCImport_Feld.htm", "Spalte in Textdatei", "0"},
        {"Importfelderganzung", "Importfeldergänzung", 1, ".htm", "DataNoteId", "-"},
        {"Nummernkreis", "Nummernkreis", 1, "FormCNummernkreis.htm", "Nummer übernehmen", "Ja"},
        {"Suchtext", "Suchtext", 1, "FormCSuchtext.htm", "anderen Text übernehmen", "Nein"},
        {"Vorzeichen", "Vorzeichen", 1, "FormCVorzeichen.htm", "Betrag ", "Ja"},
        {"Vorzeichen", "Vorzeichen", 1, "FormCVorzeichen.htm", "fester Wert", "Nein"},
        {"Zusatzspalte", "Zusatzspalte", 1, "FormCZusatzspalte.htm", "Prefix", ""},
    };
    for (const Case& c : cases)
    {
        // The trace names the type and property in any failure inside the loop.
        SCOPED_TRACE(std::string(c.xmlName) + " " + c.property);
        auto entry = MakeEntry(c.xmlName);
        ASSERT_TRUE(entry);
        EXPECT_STREQ(entry->GetXmlName(), c.xmlName);
        EXPECT_EQ(entry->GetTypeName(), c.typeName);
        EXPECT_EQ(entry->GetClassVersion(), c.classVersion);
        EXPECT_EQ(entry->GetStoreVersion(), c.classVersion);
        EXPECT_EQ(entry->GetHelpPage(), c.helpPage);
        EXPECT_EQ(entry->GetProperty(c.property), c.value);
    }
}

TEST(ImportExportEntries, PropertiesReadAndWriteByTheirCaptions)
{
    struct Case
    {
        const char* xmlName;
        const char* name;
        const char* value;
        BOOL accepted;
        const char* readName;
        const char* readBack;
    };
    // Captions must match exactly. "fester Wert" and "fester Wert " are separate properties, and
    // one with two trailing blanks is refused. "Key " in front of a caption reads "Dateiname" but
    // gives "" for "Kopfzeile erstellen" and "Anzahl Zeichen", and "key " in lower case gives "".
    // Numbers keep their leading digits, so "12abc" becomes 12 and "abc" becomes 0. For flags,
    // "ja", "2" and "X" read back "Ja", while "nein", "-1" and "abc" read "Nein". DataNoteId
    // cannot be set.
    const Case cases[] = {
        {"Export", "Dateiname", "a.txt", TRUE, "Key Dateiname", "a.txt"},
        {"Export", "Dateiname", "a.txt", TRUE, "key Dateiname", ""},
        {"Export", "Kopfzeile erstellen", "ja", TRUE, "Key Kopfzeile erstellen", ""},
        {"Export_Feld", "exportieren", "ja", TRUE, "exportieren", "Ja"},
        {"Export_Feld", "exportieren", "nein", TRUE, "exportieren", "Nein"},
        {"Export_Feld", "exportieren", "2", TRUE, "exportieren", "Ja"},
        {"Export_Feld", "exportieren", "-1", TRUE, "exportieren", "Nein"},
        {"Export_Feld", "exportieren", "abc", TRUE, "exportieren", "Nein"},
        {"Export_Feld", "exportieren", "X", TRUE, "exportieren", "Ja"},
        {"Export_Feld", "Anzahl Zeichen", "12abc", TRUE, "Anzahl Zeichen", "12"},
        {"Export_Feld", "Anzahl Zeichen", "abc", TRUE, "Anzahl Zeichen", "0"},
        {"Export_Feld", "Anzahl Zeichen", "-7", TRUE, "Key Anzahl Zeichen", ""},
        {"Export_Feld", "DataNoteId", "5", FALSE, "DataNoteId", "-"},
        {"Vorzeichen", "fester Wert ", "1", TRUE, "fester Wert", "Nein"},
        {"Vorzeichen", "fester Wert", "1", TRUE, "fester Wert ", "Nein"},
        {"Vorzeichen", "fester Wert  ", "1", FALSE, "fester Wert  ", ""},
        {"Importfelderganzung", "Bezeichnung", "x", FALSE, "Bezeichnung", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::string(c.xmlName) + " " + c.name + "=" + c.value);
        auto entry = MakeEntry(c.xmlName);
        // Each case starts from a new entry, so no earlier case changes what is read.
        EXPECT_EQ(entry->SetProperty(c.name, c.value), c.accepted);
        EXPECT_EQ(entry->GetProperty(c.readName), c.readBack);
    }
}

TEST(ImportExportEntries, PropertyNamesAndPlaceholdersFollowTheDeclaredOrder)
{
    struct Case
    {
        const char* xmlName;
        std::vector<std::string> names;
    };
    // Names are appended after what the array already holds, in declared order, with DataNoteId
    // last. An import field does not list "Spalte in Textdatei" even though it can be read by that
    // caption.
    const Case cases[] = {
        {"Import_Feld", {"Importname", "Spaltenname in Textdatei", "DataNoteId"}},
        {"Importfelderganzung", {"DataNoteId"}},
        {"Export",
         {"Dateiname", "Trennzeichen", "Kopfzeile erstellen", "bei jedem Speichern des Projektes exportieren",
          "Textfelder mit Anführungsstrichen", "Programm nach Export starten", "Programm",
          "Warten nach Programmausführung", "Extra1", "Extra2", "Extra3", "DataNoteId"}},
        {"Vorzeichen",
         {"Bezeichnung", "Spaltenname in Textdatei", "fester Wert ", "Groesserwert", "Betrag ", "fester Wert",
          "Kleinerwert", "Betrag", "DataNoteId"}},
    };
    for (const Case& c : cases)
    {
        CStringArray names;
        names.Add("before");
        MakeEntry(c.xmlName)->AppendPropertyNames(names);
        std::vector<std::string> expected = c.names;
        expected.insert(expected.begin(), "before");
        EXPECT_EQ(Texts(names), expected) << c.xmlName;
    }

    struct Placeholder
    {
        const char* beziehung;
        const char* wert;
        const char* text;
        const char* expected;
    };
    // The relation is replaced before the value, one after the other. So "[Beziehung]" holding
    // "[Wert]" becomes "7", while a value holding "[Beziehung]" stays as it is. Unknown
    // placeholders and "[wert]" in lower case are left in place.
    const Placeholder placeholders[] = {
        {"[Wert]", "7", "[Beziehung]", "7"},
        {"=", "[Beziehung]", "[Wert]", "[Beziehung]"},
        {"<", "5", "[Beziehung] [Wert] [DataNoteId] [wert]", "< 5 [DataNoteId] [wert]"},
    };
    for (const Placeholder& p : placeholders)
    {
        CBedingung condition;
        condition.SetBeziehung(p.beziehung);
        condition.SetWert(p.wert);
        CString text = p.text;
        condition.ReplacePlaceholders(text);
        EXPECT_EQ(text, p.expected) << p.text;
    }
    CImport_Feld field;
    field.SetSpalte(4);
    // The column becomes "4" and the empty import name becomes "", which leaves "4 ".
    CString text = "[Spalte in Textdatei] [Importname]";
    field.ReplacePlaceholders(text);
    EXPECT_EQ(text, "4 ");
    CExport_Feld exportField;
    // An export field does not replace its flag placeholder.
    CString flag = "[exportieren]";
    exportField.ReplacePlaceholders(flag);
    EXPECT_EQ(flag, "[exportieren]");
}

TEST(ImportExportEntries, ResetDeletesChildrenAndListsAnswerOnlyTheirKeys)
{
    CImport_aus_Textdatei definition;
    auto* field = AddChild<CImport_Feld>(definition, definition.GetImportFelder());
    AddChild<CNummernkreis>(*field, field->GetErganzungen());
    AddChild<CZusatzspalte>(*field, field->GetZusatzspalten());
    definition.SetDateiname("x.csv");
    definition.SetDataNote(new CDataNote);
    // The reset deletes the child list's contents, clears the file name and drops the data note.
    definition.ResetToDefaults();
    EXPECT_EQ(definition.GetImportFelder()->GetSize(), 0);
    EXPECT_EQ(definition.GetDateiname(), "");
    EXPECT_EQ(definition.GetDataNote(), nullptr);
    // Child lists are found by the child's type name "Import-Feld", not by its XML name.
    EXPECT_EQ(definition.GetChildList("Import-Feld"), definition.GetImportFelder());

    CImport_Feld importField;
    // The XML name finds nothing, while the type name with "ä" finds the supplements list.
    EXPECT_EQ(importField.GetChildList("Importfelderganzung"), nullptr);
    EXPECT_EQ(importField.GetChildList("Importfeldergänzung"), importField.GetErganzungen());
    CExport_Feld exportField;
    EXPECT_EQ(exportField.GetChildList("Export_Textaustausch"), nullptr);
    // The name given for a list is the type name with a space, not the XML name with an
    // underscore.
    EXPECT_EQ(exportField.GetChildListName(exportField.GetTextaustausche()), "Export Textaustausch");
    // An import field counts as active only once it has a supplement.
    EXPECT_FALSE(importField.IsImportActive());
    AddChild<CVorzeichen>(importField, importField.GetErganzungen());
    EXPECT_TRUE(importField.IsImportActive());
}

TEST(ImportExportEntries, ArchiveReadsOlderLayoutsAndKeepsThemUnderNoUpdate)
{
    // A condition of version 1: two texts, no data note.
    const std::vector<BYTE> condition1 = WrittenBytes([](CArchive& ar) { ar << 1 << CString("<") << CString("5"); });
    for (int noUpdate : {0, 1})
    {
        // Each pass reads the same version 1 stream, once without and once with the no-update
        // flag.
        NoUpdateFlag flag(noUpdate);
        CBedingung condition;
        LoadFrom(condition, condition1);
        EXPECT_EQ(condition.GetBeziehung(), "<");
        EXPECT_EQ(condition.GetWert(), "5");
        EXPECT_EQ(condition.GetDataNote(), nullptr);
        // Under the no-update flag the version read stays in effect and rewriting gives the
        // original bytes. Without it the entry moves to version 4.
        EXPECT_EQ(condition.GetStoreVersion(), noUpdate ? 1 : 4);
        const std::vector<BYTE> again = SerializeToBytes(condition, "");
        if (noUpdate)
            EXPECT_EQ(again, condition1);
        else
            EXPECT_EQ(again[0], 4);
    }

    // An export of version 2 leaves every later field at its default.
    CExport exportDefinition;
    // These values are set before loading to show that fields missing from a version 2 stream are
    // reset to their defaults and do not keep what was there.
    exportDefinition.SetProgramm("old");
    exportDefinition.SetWartenNachProgrammausfuhrung(0);
    exportDefinition.SetExtra2(1);
    CObArray empty;
    LoadFrom(
        exportDefinition,
        WrittenBytes([&](CArchive& ar)
                     { ar << 2 << CString("a.txt") << CString("Komma") << 1 << 1 << static_cast<CObject*>(&empty); }));
    EXPECT_EQ(exportDefinition.GetDateiname(), "a.txt");
    EXPECT_EQ(exportDefinition.GetTrennzeichen(), "Komma");
    EXPECT_EQ(exportDefinition.GetKopfzeileErstellen(), 1);
    EXPECT_EQ(exportDefinition.GetBeiJedemSpeichernExportieren(), 1);
    EXPECT_EQ(exportDefinition.GetTextfelderMitAnfuhrungsstrichen(), 0);
    EXPECT_EQ(exportDefinition.GetProgrammNachExportStarten(), 0);
    EXPECT_EQ(exportDefinition.GetProgramm(), "");
    EXPECT_EQ(exportDefinition.GetWartenNachProgrammausfuhrung(), 1);
    EXPECT_EQ(exportDefinition.GetExtra2(), 0);
    // Loading without the no-update flag raises the store version to the current 8.
    EXPECT_EQ(exportDefinition.GetStoreVersion(), 8);
}

TEST(ImportExportEntries, ArchiveWithoutListsLeavesTheChildrenOut)
{
    CExport withChildren;
    withChildren.SetDateiname("out.txt");
    auto* field = AddChild<CExport_Feld>(withChildren, withChildren.GetExportFelder());
    field->SetFeldname("Name");
    AddChild<CBedingung>(*field, field->GetBedingungen())->SetWert("7");
    AddChild<CExport_Textaustausch>(*field, field->GetTextaustausche())->SetSuchenNach(";");
    CExport alone;
    alone.SetDateiname("out.txt");

    // Written with the partial name, an export with children gives the same bytes as one without.
    // The full archive is longer, and IsEqual leaves the children out.
    EXPECT_EQ(SerializeToBytes(withChildren, kPartialArchiveName), SerializeToBytes(alone, kPartialArchiveName));
    EXPECT_GT(SerializeToBytes(withChildren, "").size(), SerializeToBytes(alone, "").size());
    EXPECT_TRUE(withChildren.IsEqual(&alone));

    // A deep copy holds every child, linked to its new parent; a partial load keeps the lists it has.
    CExport copy;
    // A deep copy rebuilds the field with its condition and replacement, each with its new parent.
    ASSERT_TRUE(copy.CopyFrom(&withChildren, TRUE));
    ASSERT_EQ(copy.GetExportFelder()->GetSize(), 1);
    auto* copiedField = static_cast<CExport_Feld*>(copy.GetExportFelder()->GetAt(0));
    EXPECT_EQ(copiedField->GetParent(), &copy);
    EXPECT_EQ(copiedField->GetFeldname(), "Name");
    EXPECT_EQ(copiedField->GetBedingungen()->GetSize(), 1);
    EXPECT_EQ(static_cast<CTreeEntry*>(copiedField->GetBedingungen()->GetAt(0))->GetParent(), copiedField);
    EXPECT_EQ(copiedField->GetTextaustausche()->GetSize(), 1);
    alone.SetDateiname("other.txt");
    // A copy without children takes the other export's values and keeps the field list it already
    // has.
    ASSERT_TRUE(copy.CopyFrom(&alone, FALSE));
    EXPECT_EQ(copy.GetDateiname(), "other.txt");
    EXPECT_EQ(copy.GetExportFelder()->GetSize(), 1);
}

TEST(ImportExportEntries, TransformCarriesItsDataNoteOnceAndThenAsReference)
{
    CNummernkreis range;
    auto* note = new CDataNote;
    note->SetId(57);
    range.SetDataNote(note);
    range.SetMinNummer(100);
    range.SetMaxNummer(200);
    range.SetWert("A");
    // The data note with id 57 is written along with the range's values.
    const std::vector<BYTE> bytes = SerializeToBytes(range, "");

    CNummernkreis read;
    LoadFrom(read, bytes);
    ASSERT_NE(read.GetDataNote(), nullptr);
    EXPECT_EQ(read.GetDataNote()->GetId(), 57);
    EXPECT_EQ(read.GetMaxNummer(), 200);
    EXPECT_EQ(read.GetWert(), "A");
    // Writing the read entry again gives the same bytes, so the note and values survive the round
    // trip.
    EXPECT_EQ(SerializeToBytes(read, ""), bytes);
}

TEST(ImportExportEntries, UnknownVersionIsAReadErrorAndInsertsNothing)
{
    // An import field of a version that does not exist yet, alone and inside an import definition's list.
    CImport_Feld field;
    field.SetImportname("kept");
    // Version 7 is beyond the import field's class version 6, so loading throws.
    EXPECT_THROW(LoadFrom(field, WrittenBytes([](CArchive& ar) { ar << 7 << CString("x"); })), CArchiveException);

    CImport_aus_Textdatei source;
    AddChild<CImport_Feld>(source, source.GetImportFelder())->SetImportname("first");
    std::vector<BYTE> bytes = SerializeToBytes(source, "");
    const std::vector<BYTE> fieldVersion = {6, 0, 0, 0};
    // The search starts after the definition's own version number, and the first 6,0,0,0 found is
    // taken as the field's version, which is then changed to 9.
    auto at = std::search(bytes.begin() + 4, bytes.end(), fieldVersion.begin(), fieldVersion.end());
    ASSERT_NE(at, bytes.end());
    *at = 9;
    CImport_aus_Textdatei target;
    EXPECT_THROW(LoadFrom(target, bytes), CArchiveException);
    // The load fails partway and inserts no field into the target.
    EXPECT_EQ(target.GetImportFelder()->GetSize(), 0);
}

// A condition that writes one data note that the test shares between conditions, as a damaged or hostile
// stream may hold it: the second condition refers back to the first one's note.
class CNoteSharingBedingung : public CBedingung
{
    DECLARE_SERIAL(CNoteSharingBedingung)

public:
    void Serialize(CArchive& ar) override
    {
        if (ar.IsLoading())
        {
            CBedingung::Serialize(ar);
            return;
        }
        // The stream is written as a version 4 condition: the version, the data note object, then
        // relation and value.
        ar << 4;
        // Both conditions write the same pointer, so the archive stores the second note as a
        // reference back to the first.
        ar.WriteObject(s_pSharedNote);
        ar << CString("=") << CString("1");
    }
    static CDataNote* s_pSharedNote;
};
IMPLEMENT_SERIAL(CNoteSharingBedingung, CBedingung, 1)
CDataNote* CNoteSharingBedingung::s_pSharedNote = nullptr;

TEST(ImportExportEntries, DataNoteReadTwiceForTwoEntriesIsRefused)
{
    CDataNote shared;
    // The shared note lives on the stack. The static pointer is set back to null after writing so
    // it does not point at it after the test.
    CNoteSharingBedingung::s_pSharedNote = &shared;
    CExport_Feld field;
    AddChild<CNoteSharingBedingung>(field, field.GetBedingungen());
    AddChild<CNoteSharingBedingung>(field, field.GetBedingungen());
    const std::vector<BYTE> bytes = SerializeToBytes(field, "");
    CNoteSharingBedingung::s_pSharedNote = nullptr;

    CExport_Feld target;
    // The load is refused, and not even the first condition is left in the list.
    EXPECT_THROW(LoadFrom(target, bytes), CArchiveException);
    EXPECT_EQ(target.GetBedingungen()->GetSize(), 0);
}

TEST(ImportExportEntries, XmlWritesOnlyWhatDiffersAndAlwaysTheType)
{
    CExport fresh;
    // An entry at all its defaults writes nothing but its type.
    EXPECT_EQ(PrintXml(fresh, "Export"), "<Export TypeOf=\"Export\"/>");
    EXPECT_TRUE(ReadBack(PrintXml(fresh, "Export"))->IsEqual(&fresh));

    struct Case
    {
        std::function<void(CImportExportEntry&)> change;
        const char* xmlName;
        const char* expected;
    };
    // Flags that differ are written as attributes with "N", and numbers as attributes too, even
    // -3. Texts become child elements, with an empty element when the text is empty but the
    // default is not. In attribute names spaces become underscores and "ü" becomes "u", so "Betrag
    // " becomes "Betrag_".
    const Case cases[] = {
        {[](CImportExportEntry& e) { static_cast<CExport&>(e).SetWartenNachProgrammausfuhrung(0); }, "Export",
         "<Export TypeOf=\"Export\" Warten_nach_Programmausfuhrung=\"N\"/>"},
        {[](CImportExportEntry& e) { static_cast<CExport&>(e).SetTrennzeichen(""); }, "Export",
         "<Export TypeOf=\"Export\"><Trennzeichen></Trennzeichen></Export>"},
        {[](CImportExportEntry& e) { static_cast<CExport_Feld&>(e).SetAnzahlZeichen(12); }, "Export_Feld",
         "<Export_Feld TypeOf=\"Export_Feld\" Anzahl_Zeichen=\"12\"/>"},
        {[](CImportExportEntry& e) { static_cast<CBedingung&>(e).SetBeziehung(""); }, "Bedingung",
         "<Bedingung TypeOf=\"Bedingung\"><Beziehung></Beziehung></Bedingung>"},
        {[](CImportExportEntry& e)
         {
             auto& field = static_cast<CImport_Feld&>(e);
             field.SetSpalte(-3);
             field.SetImportname("Nr");
         },
         "Import_Feld",
         "<Import_Feld TypeOf=\"Import_Feld\" Spalte_in_Textdatei=\"-3\"><Importname>Nr</Importname></Import_Feld>"},
        {[](CImportExportEntry& e) { static_cast<CVorzeichen&>(e).SetBetragGroesser(0); }, "Vorzeichen",
         "<Vorzeichen TypeOf=\"Vorzeichen\" Betrag_=\"N\"/>"},
    };
    for (const Case& c : cases)
    {
        auto entry = MakeEntry(c.xmlName);
        c.change(*entry);
        const std::string xml = PrintXml(*entry, c.xmlName);
        EXPECT_EQ(xml, c.expected);
        // Every changed entry must come back equal after a read.
        EXPECT_TRUE(ReadBack(xml)->IsEqual(entry.get())) << xml;
    }
}

TEST(ImportExportEntries, XmlReadingTakesFlagsOnlyAsYAndFallsBackToDefaults)
{
    struct Case
    {
        const char* xml;
        const char* property;
        const char* expected;
    };
    // Only "Y" counts as a set flag, so "y" and "1" read "Nein". An empty attribute falls back to
    // the default "Ja", and a non-numeric count reads 0. A missing relation falls back to "=",
    // while an empty element, or one holding only a child element, reads "". The iID attribute
    // sets the data note id.
    const Case cases[] = {
        {"<Export_Feld TypeOf=\"Export_Feld\" exportieren=\"y\"/>", "exportieren", "Nein"},
        {"<Export_Feld TypeOf=\"Export_Feld\" exportieren=\"1\"/>", "exportieren", "Nein"},
        {"<Export_Feld TypeOf=\"Export_Feld\" exportieren=\"\"/>", "exportieren", "Ja"},
        {"<Export_Feld TypeOf=\"Export_Feld\" Anzahl_Zeichen=\"x\"/>", "Anzahl Zeichen", "0"},
        {"<Bedingung TypeOf=\"Bedingung\"/>", "Beziehung", "="},
        {"<Bedingung TypeOf=\"Bedingung\"><Beziehung><x/></Beziehung></Bedingung>", "Beziehung", ""},
        {"<Export TypeOf=\"Export\"><Trennzeichen/></Export>", "Trennzeichen", ""},
        {"<Export TypeOf=\"Export\" iID=\"57\"/>", "DataNoteId", "57"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadBack(c.xml)->GetProperty(c.property), c.expected) << c.xml;

    auto withId = ReadBack("<Export TypeOf=\"Export\" iID=\"57\"/>");
    // The id read from iID is not written back out.
    EXPECT_EQ(PrintXml(*withId, "Export"), "<Export TypeOf=\"Export\"/>");

    // A child without TypeOf and one of the unknown type "Nirgends" are skipped. The child whose
    // TypeOf is "Zusatzspalte" is taken as an extra column even inside a Bedingung element.
    auto field = ReadBack(
        "<Export_Feld TypeOf=\"Export_Feld\"><Bedingung><Wert>1</Wert></Bedingung>"
        "<Bedingung TypeOf=\"Nirgends\"/><Bedingung TypeOf=\"Zusatzspalte\"/>"
        "<Bedingung TypeOf=\"Bedingung\"><Wert>2</Wert></Bedingung></Export_Feld>");
    CObArray* conditions = static_cast<CExport_Feld&>(*field).GetBedingungen();
    ASSERT_EQ(conditions->GetSize(), 2);
    EXPECT_TRUE(conditions->GetAt(0)->IsKindOf(RUNTIME_CLASS(CZusatzspalte)));
    EXPECT_EQ(static_cast<CBedingung*>(conditions->GetAt(1))->GetWert(), "2");
    // Children read from XML get the entry they were read into as parent.
    EXPECT_EQ(static_cast<CTreeEntry*>(conditions->GetAt(1))->GetParent(), field.get());
}

TEST(ImportExportEntries, XmlKeepsTextsAndWholeTreesExactly)
{
    CImport_aus_Textdatei definition;
    // Blanks at both ends, "&", CRLF and a backslash have to survive the round trip unchanged.
    definition.SetDateiname(" Ä&B #1\r\nzweite\\Zeile ");
    definition.SetTrennzeichen("Tabulator");
    definition.SetObenEinfugen(1);
    auto* field = AddChild<CImport_Feld>(definition, definition.GetImportFelder());
    field->SetImportname("Größe ~ <€>");
    AddChild<CSuchtext>(*field, field->GetErganzungen())->SetSuchtext("\"x\"");
    AddChild<CVorzeichen>(*field, field->GetErganzungen())->SetKleinerwert("-");
    AddChild<CZusatzspalte>(*field, field->GetZusatzspalten())->SetPrefix("P ");

    const std::string xml = PrintXml(definition, "Import_aus_Textdatei");
    auto read = ReadBack(xml);
    // Printing the read tree again gives the same XML, so texts and child order are kept.
    EXPECT_EQ(PrintXml(*read, "Import_aus_Textdatei"), xml);
    auto& copy = static_cast<CImport_aus_Textdatei&>(*read);
    EXPECT_EQ(copy.GetDateiname(), definition.GetDateiname());
    ASSERT_EQ(copy.GetImportFelder()->GetSize(), 1);
    auto* readField = static_cast<CImport_Feld*>(copy.GetImportFelder()->GetAt(0));
    EXPECT_EQ(readField->GetImportname(), "Größe ~ <€>");
    ASSERT_EQ(readField->GetErganzungen()->GetSize(), 2);
    EXPECT_TRUE(readField->GetErganzungen()->GetAt(1)->IsKindOf(RUNTIME_CLASS(CVorzeichen)));
    EXPECT_EQ(readField->GetZusatzspalten()->GetSize(), 1);
}

namespace
{
// An ancestor that answers the field request of a new export with one field per property of a condition.
class CFieldOfferingParent : public modeltest::CTestLeaf
{
public:
    BOOL AcceptToTop(CToTop* request) override
    {
        // Only the field request of a new export is answered. Every request, answered or not, gets
        // TRUE.
        if (request->GetClassId() == CExport_AddExportfield::ClassId())
        {
            auto* add = static_cast<CExport_AddExportfield*>(request);
            // A fresh condition's properties become the export's fields, two of them with "Wert"
            // second.
            CBedingung().AddPropertiesAsExportFields(add->GetFieldList(), add->GetExport());
            ++requests;
        }
        return TRUE;
    }
    int requests = 0;
};
}  // namespace

TEST(ImportExportEntries, RequestsComeBackEmptyUnlessAnAncestorAnswers)
{
    struct Case
    {
        const char* trennzeichen;
        char expected;
    };
    // Only the exact names "Semikolon", "Komma" and "Tabulator" give a separator character.
    // "komma" in lower case and "|" give 0.
    const Case cases[] = {{"Semikolon", ';'}, {"Komma", ','}, {"Tabulator", '\t'}, {"komma", 0}, {"|", 0}};
    for (const Case& c : cases)
    {
        CImport_aus_Textdatei definition;
        definition.SetDateiname("daten.csv");
        definition.SetTrennzeichen(c.trennzeichen);
        CDateiInfo info;
        definition.AcceptToTop(&info);
        EXPECT_EQ(info.GetDateiname(), "daten.csv");
        EXPECT_EQ(info.GetTrennzeichen(), c.expected) << c.trennzeichen;
    }
    CExport exportDefinition;
    exportDefinition.SetDateiname("out.csv");
    exportDefinition.SetTrennzeichen("Komma");
    CDateiInfo info;
    exportDefinition.AcceptToTop(&info);
    EXPECT_EQ(info.GetDateiname(), "out.csv");
    // An export fills in its file name but leaves the separator character at 0 even for "Komma".
    EXPECT_EQ(info.GetTrennzeichen(), 0);

    CImport_aus_Textdatei lonely;
    // With no ancestor to answer, each request comes back null. Filling export fields succeeds but
    // adds none.
    EXPECT_EQ(lonely.RequestNewRecord(), nullptr);
    EXPECT_EQ(lonely.RequestImportList(), nullptr);
    EXPECT_EQ(lonely.RequestImportParent(), nullptr);
    EXPECT_TRUE(exportDefinition.FillExportFields());
    EXPECT_EQ(exportDefinition.GetExportFelder()->GetSize(), 0);

    // Inserted below an ancestor that answers, a definition without fields gets them once; one with fields
    // asks nothing.
    CFieldOfferingParent parent;
    CObArray* list = nullptr;
    auto* offered = new CExport;
    // Inserting below the answering parent asks for fields once, and the fields get the export as
    // their parent.
    offered->AddToList(&list, &parent, FALSE);
    EXPECT_EQ(parent.requests, 1);
    ASSERT_EQ(offered->GetExportFelder()->GetSize(), 2);
    EXPECT_EQ(static_cast<CExport_Feld*>(offered->GetExportFelder()->GetAt(1))->GetFeldname(), "Wert");
    EXPECT_EQ(static_cast<CTreeEntry*>(offered->GetExportFelder()->GetAt(1))->GetParent(), offered);
    // The export already has fields now, so OnInserted sends no second request.
    offered->OnInserted();
    EXPECT_EQ(parent.requests, 1);
    delete offered;
    delete list;
}

TEST(ImportExportEntries, LabelsAndTheExportFieldSwitch)
{
    CExport exportDefinition;
    // The label is the type name and ": " followed by the file name, which may be empty.
    EXPECT_EQ(exportDefinition.GetTreeLabel(), "Export: ");
    exportDefinition.SetDateiname("a.txt");
    EXPECT_EQ(exportDefinition.GetTreeLabel(), "Export: a.txt");
    CBedingung condition;
    condition.SetBeziehung("");
    // A condition's label joins relation and value with a space, which leaves " " when both are
    // empty.
    EXPECT_EQ(condition.GetTreeLabel(), " ");
    CExport_Textaustausch replacement;
    EXPECT_EQ(replacement.GetTreeLabel(), "\"\" -> \"\"");
    CZusatzspalte column;
    EXPECT_EQ(column.GetTreeLabel(), "Zusatzspalte");
    CImport_aus_Textdatei importDefinition;
    EXPECT_EQ(importDefinition.GetTreeLabel(), "Import aus Textdatei: ");

    // The images are loaded first, so the image indexes below can be looked up in the bitmap ids.
    theTreeImageList.LoadImages();
    const std::vector<UINT>& bitmaps = theTreeImageList.GetBitmapIds();
    CExport_Feld field;
    EXPECT_EQ(bitmaps.at(static_cast<std::size_t>(field.GetImageIndex())), 5074u);
    // Each call flips the export flag, from 1 to 0 and back, and the image changes with it.
    field.RaiseStateFlag();
    EXPECT_EQ(field.GetExportieren(), 0);
    EXPECT_EQ(bitmaps.at(static_cast<std::size_t>(field.GetImageIndex())), 5073u);
    field.RaiseStateFlag();
    EXPECT_EQ(field.GetExportieren(), 1);
    CImport_Feld importField;
    EXPECT_EQ(bitmaps.at(static_cast<std::size_t>(importField.GetImageIndex())), 5077u);
    // Changing the column from 0 to 1 changes the import field's image.
    importField.SetSpalte(1);
    EXPECT_EQ(bitmaps.at(static_cast<std::size_t>(importField.GetImageIndex())), 5078u);
    EXPECT_EQ(bitmaps.at(static_cast<std::size_t>(exportDefinition.GetImageIndex())), 5072u);
    EXPECT_FALSE(field.HasShownChildren());
    // A text replacement counts as a shown child of the field.
    AddChild<CExport_Textaustausch>(field, field.GetTextaustausche());
    EXPECT_TRUE(field.HasShownChildren());
    EXPECT_EQ(field.QueryInterface(0), nullptr);
}
