/*
 * Checks the context commands of the import and export entries. It covers which command ids each
 * type claims and enables, the rich and plain text built for copying, new children added by
 * command, pasting from the clipboard and drag and drop. The paste fixture empties the clipboard
 * before and after each test and puts a new export below the root of a test document. That way
 * commands that mark the document modified or use the clipboard have a real document and never see
 * data left by an earlier test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../model/ModelFixtures.h"
#include "foundation/containers/ArchiveCopy.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Export_Textaustausch.h"
#include "importexport/Import_Feld.h"
#include "importexport/Importfelderganzung.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "model/EntryClipboard.h"
#include "model/ModelLog.h"
#include "model/TreeEntryFactory.h"
#include "platform/Clipboard.h"
#include "platform/OleData.h"

using modeltest::ModelEnvironment;

namespace
{
// Describe fills both renderings in one call, and the flag chooses which one comes back as a
// standard string.
std::string Describe(CImportExportEntry& entry, bool rich)
{
    CString richText;
    CString plainText;
    entry.Describe(richText, plainText);
    return rich ? richText.str() : plainText.str();
}

bool Holds(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// An export in an open test document, below the document's root.
class ImportExportPasteTest : public ::testing::Test
{
protected:
    ImportExportPasteTest()
    {
        GetClipboard().Empty();
        definition = new CExport;
        // The export goes into the root's m_pLeft list with the root as its parent, so it has a
        // document above it.
        definition->AddToList(&env.document->Root()->m_pLeft, env.document->Root(), FALSE);
    }
    ~ImportExportPasteTest() override { GetClipboard().Empty(); }

    ModelEnvironment env;
    CExport* definition = nullptr;
};
}  // namespace

TEST(ImportExportCommands, EachTypeClaimsAndEnablesItsOwnCommands)
{
    struct Case
    {
        const char* xmlName;
        UINT id;
        BOOL enabled;
    };
    // An export field enables 2000 but not 2001 or 2003. Of these entries, Vorzeichen is the one
    // that enables 13305, which an import field refuses. The base Importfelderganzung enables none
    // of the listed ids.
    const Case cases[] = {
        {"Export_Feld", 13000, TRUE},
        {"Export_Feld", 13100, TRUE},
        {"Export_Feld", 13200, TRUE},
        {"Export_Feld", 13300, TRUE},
        {"Export_Feld", 2000, TRUE},
        {"Export_Feld", 2001, FALSE},
        {"Export_Feld", 2003, FALSE},
        {"Export", 13005, TRUE},
        {"Export", 13006, TRUE},
        {"Export", 13104, TRUE},
        {"Export", 13105, FALSE},
        {"Bedingung", 2003, FALSE},
        {"Import_Feld", 13304, TRUE},
        {"Import_Feld", 13305, FALSE},
        {"Vorzeichen", 13305, TRUE},
        {"Importfelderganzung", 2000, FALSE},
        {"Importfelderganzung", 13000, FALSE},
    };
    for (const Case& c : cases)
    {
        // Each entry is made from its XML name and deleted at the end of its pass through the
        // loop.
        std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(c.xmlName));
        EXPECT_EQ(entry->OnUpdateContextCommand(c.id, nullptr), c.enabled) << c.xmlName << " " << c.id;
    }
    // The base supplement type has no context menu, while an export field has one.
    std::unique_ptr<CTreeEntry> base(CreateTreeEntry("Importfelderganzung"));
    EXPECT_EQ(base->LoadContextMenu(), nullptr);
    std::unique_ptr<CTreeEntry> field(CreateTreeEntry("Export_Feld"));
    EXPECT_NE(field->LoadContextMenu(), nullptr);
}

TEST(ImportExportCommands, CopyRenderingsShowRowsFlagsAndChildren)
{
    // A new export has the program start flag off and no fields, so neither the program rows nor
    // the field list header appear.
    CExport fresh;
    const std::string rich = Describe(fresh, true);
    // The type name is the bold heading at RTF size 28, in half points, followed by size 20 for
    // the rows.
    EXPECT_TRUE(Holds(rich, "\\b\\f0\\fs28 Export\\b0\\fs20\\par "));
    // An unset flag is written as "nein" with no space before \par.
    EXPECT_TRUE(Holds(rich, "{\\b Trennzeichen}:\\tab Semikolon\\par {\\b Kopfzeile erstellen}:\\tab nein\\par "));
    EXPECT_FALSE(Holds(rich, "Programm}"));
    EXPECT_FALSE(Holds(rich, "Export-Feld\\par "));

    fresh.SetProgrammNachExportStarten(1);
    // The program text holds braces, a backslash and "ä", to show how RTF escapes them.
    fresh.SetProgramm("run {x}\\y ä");
    CObArray* fields = fresh.GetExportFelder();
    for (const char* name : {"A", "B"})
    {
        auto* field = new CExport_Feld;
        field->SetFeldname(name);
        // AddToList receives the address of the export's own field list and makes the export the
        // parent.
        field->AddToList(&fields, &fresh, FALSE);
    }
    const std::string withProgram = Describe(fresh, true);
    // In the rich text the braces and the backslash get a backslash in front, "ä" becomes \'e4,
    // and a set flag reads "ja " with a trailing space.
    EXPECT_TRUE(Holds(withProgram,
                      "{\\b Programm nach Export starten}:\\tab ja \\par {\\b Programm}:\\tab run \\{x\\}\\\\y "
                      "\\'e4\\par {\\b Warten nach Programmausf\\'fchrung}:\\tab ja \\par "));
    // The children are listed by field name in a paragraph indented by 568 twips. \pard\li0 then
    // ends the indentation.
    EXPECT_TRUE(Holds(withProgram, "Export-Feld\\par \\pard\\li568\\tx3408 A\\par B\\par \\pard\\li0 \\par}"));
    const std::string plain = Describe(fresh, false);
    // The plain text keeps the program text as it is, puts a tab after some captions, and ends
    // rows with CRLF. It leaves the child list out.
    EXPECT_TRUE(Holds(plain, "Programm:\trun {x}\\y ä\r\nWarten nach Programmausführung: ja\r\n"));
    EXPECT_FALSE(Holds(plain, "Export-Feld"));

    CExport_Feld field;
    // A new export field gives no "Anzahl Zeichen" row in rich text and no "Exporttext" row in
    // plain text.
    EXPECT_FALSE(Holds(Describe(field, true), "Anzahl Zeichen"));
    EXPECT_FALSE(Holds(Describe(field, false), "Exporttext"));
    CVorzeichen sign;
    sign.SetFesterWertGroesser(1);
    sign.SetGroesserwert("H");
    // The caption "fester Wert " keeps its trailing space inside the bold run.
    EXPECT_TRUE(Holds(Describe(sign, true), "{\\b fester Wert }:\\tab ja \\par {\\b Groesserwert}:\\tab H\\par "));
    // The column row of the import supplements does not appear for a sign supplement.
    EXPECT_FALSE(Holds(Describe(sign, true), "Spalte in Textdatei"));
}

TEST_F(ImportExportPasteTest, NewChildrenGoToTheTopOfTheirListsAndAreSelected)
{
    // Each call answers 1 and adds one export field, so two fields exist after two calls.
    EXPECT_EQ(definition->OnContextCommand(13004), 1);
    EXPECT_EQ(definition->OnContextCommand(13004), 1);
    ASSERT_EQ(definition->GetExportFelder()->GetSize(), 2);
    auto* top = static_cast<CExport_Feld*>(definition->GetExportFelder()->GetAt(0));
    top->SetFeldname("oben");
    EXPECT_EQ(top->GetParent(), definition);
    // Adding a child by command marks the document as modified.
    EXPECT_TRUE(env.document->IsModified());

    // 13002 adds one condition and 13003 one text replacement to the field.
    EXPECT_EQ(top->OnContextCommand(13002), 1);
    EXPECT_EQ(top->OnContextCommand(13003), 1);
    EXPECT_EQ(top->GetBedingungen()->GetSize(), 1);
    EXPECT_EQ(top->GetTextaustausche()->GetSize(), 1);

    auto* importField = new CImport_Feld;
    CObArray* list = nullptr;
    // The import field goes into a local list that starts out null, with the document root as its
    // parent.
    importField->AddToList(&list, env.document->Root(), FALSE);
    // Two of the three commands add supplements, with the sign supplement ending up at index 0,
    // and one adds an extra column.
    for (UINT id : {13001u, 13004u, 13003u})
        importField->OnContextCommand(id);
    EXPECT_EQ(importField->GetErganzungen()->GetSize(), 2);
    EXPECT_TRUE(importField->GetErganzungen()->GetAt(0)->IsKindOf(RUNTIME_CLASS(CVorzeichen)));
    EXPECT_EQ(importField->GetZusatzspalten()->GetSize(), 1);
    // The field takes itself out of its list and is deleted. The list is deleted separately
    // afterwards.
    importField->RemoveAndDelete();
    delete list;
}

TEST_F(ImportExportPasteTest, CopiedConditionPastesAsFirstChildAndForeignDataPastesNothing)
{
    definition->OnContextCommand(13004);
    auto* field = static_cast<CExport_Feld*>(definition->GetExportFelder()->GetAt(0));
    field->OnContextCommand(13002);
    auto* condition = static_cast<CBedingung*>(field->GetBedingungen()->GetAt(0));
    condition->SetWert("7");
    // After 2001 the clipboard holds both the condition's own format and rich text.
    condition->OnContextCommand(2001);
    ASSERT_TRUE(GetClipboard().IsFormatAvailable("KESTOBedingung"));
    ASSERT_TRUE(GetClipboard().IsFormatAvailable("Rich Text Format"));

    // The paste answers 1 and inserts a new condition at index 0 that carries the copied value
    // "7".
    EXPECT_EQ(field->OnContextCommand(13102), 1);
    ASSERT_EQ(field->GetBedingungen()->GetSize(), 2);
    EXPECT_EQ(static_cast<CBedingung*>(field->GetBedingungen()->GetAt(0))->GetWert(), "7");
    EXPECT_NE(field->GetBedingungen()->GetAt(0), condition);

    // A paste onto a text replacement inserts nothing, even with its own type on the clipboard.
    field->OnContextCommand(13003);
    auto* replacement = static_cast<CExport_Textaustausch*>(field->GetTextaustausche()->GetAt(0));
    replacement->OnContextCommand(2001);
    replacement->OnContextCommand(2003);
    EXPECT_EQ(field->GetTextaustausche()->GetSize(), 1);

    // The bytes of an export under the condition's format, and damaged bytes, paste nothing.
    CExport other;
    const std::vector<BYTE> exportBytes = SerializeToBytes(other, "");
    for (const std::vector<BYTE>& bytes : {exportBytes, std::vector<BYTE>{1, 2, 3}})
    {
        // The clipboard is emptied on each pass so that only the given bytes are offered under the
        // condition's format.
        GetClipboard().Empty();
        GetClipboard().SetData("KESTOBedingung", bytes);
        EXPECT_EQ(field->OnContextCommand(13102), 0);
        EXPECT_EQ(field->GetBedingungen()->GetSize(), 2);
    }
}

TEST_F(ImportExportPasteTest, DropAnswersWhatItDidAndReportsAFailure)
{
    std::vector<std::string> log;
    // Every model log message is collected, and the sink that was set before is put back at the
    // end of the test.
    ModelLogSink previous = SetModelLogSink([&log](const CString&, const CString& text) { log.push_back(text.str()); });
    CZusatzspalte column;
    // The data source is owned by the unique_ptr.
    std::unique_ptr<COleDataSource> source(column.CreateDataSource());
    ASSERT_TRUE(source);
    COleDataObject data;
    // The data object reads the blocks of the source directly, without going through the
    // clipboard.
    data.Attach(&source->GetBlocks());
    // An extra column dropped onto an export is refused, and that writes exactly one log message.
    EXPECT_FALSE(definition->DropDataObject(&data, DROPEFFECT_COPY, env.document));
    EXPECT_EQ(log.size(), 1u);

    CExport_Feld field;
    std::unique_ptr<COleDataSource> fieldSource(field.CreateDataSource());
    COleDataObject fieldData;
    fieldData.Attach(&fieldSource->GetBlocks());
    // An export field dropped onto the export is accepted and adds one field.
    EXPECT_TRUE(definition->DropDataObject(&fieldData, DROPEFFECT_COPY, env.document));
    EXPECT_EQ(definition->GetExportFelder()->GetSize(), 1);
    SetModelLogSink(previous);
}
