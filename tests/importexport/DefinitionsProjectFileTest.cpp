// Export and import definitions brought into a project by its project file, and written back by saving it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DefinitionsProjectFile.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Export_Textaustausch.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/Nummernkreis.h"
#include "importexport/Suchtext.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "model/DocTemplate.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "support/TestSupport.h"

namespace
{
// Gives null for a null list or an index past the end, so a missing child fails an assertion
// instead of being dereferenced. Only the upper bound is checked.
CTreeEntry* At(CObArray* list, int index)
{
    return list && index < list->GetSize() ? static_cast<CTreeEntry*>(list->GetAt(index)) : nullptr;
}

TEST(DefinitionsProjectFileTest, LoadsTheDefinitionsWithTheirChildrenAndSavesThemBackUnchanged)
{
    qvtest::TempDir folder;
    const std::string original = (folder / "definitionen.quorv").string();
    const std::string saved = (folder / "gespeichert.quorv").string();
    qvtest::WriteFile(original, importexporttest::kDefinitionsProjectFile);

    // The document is added to a template before it is opened and removed from it again before it
    // is deleted at the end of the test.
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    ASSERT_TRUE(document->OnOpenDocument(CString(original)));
    CObArray* folders = document->GetProjekt()->GetFolders();
    // The three folders are the plain one, the export definition and the import definition.
    ASSERT_EQ(folders->GetSize(), 3);
    // dynamic_cast gives null for an entry of another type, which the assertions below then catch.
    auto* exportDefinition = dynamic_cast<CExport*>(At(folders, 1));
    auto* importDefinition = dynamic_cast<CImport_aus_Textdatei*>(At(folders, 2));
    ASSERT_NE(exportDefinition, nullptr);
    ASSERT_NE(importDefinition, nullptr);
    CTreeEntry* exportField = At(exportDefinition->GetExportFelder(), 0);
    ASSERT_NE(exportField, nullptr);
    auto* importField = dynamic_cast<CImport_Feld*>(At(importDefinition->GetImportFelder(), 0));
    ASSERT_NE(importField, nullptr);

    // Every entry is of the type its element names, sits below the entry whose list holds it and shows its label.
    struct Case
    {
        CTreeEntry* entry;
        const CRuntimeClass* type;
        CTreeEntry* parent;
        const char* label;
    };
    auto* exportFieldTyped = static_cast<CExport_Feld*>(exportField);
    // Both definitions have the project as parent, not the folder list. The condition's label "=
    // 5" takes its relation from the default "=", because the file gives only the value.
    const Case cases[] = {
        {exportDefinition, RUNTIME_CLASS(CExport), document->GetProjekt(), "Export: kunden.csv"},
        {exportField, RUNTIME_CLASS(CExport_Feld), exportDefinition, "Name"},
        {At(exportFieldTyped->GetBedingungen(), 0), RUNTIME_CLASS(CBedingung), exportField, "= 5"},
        {At(exportFieldTyped->GetTextaustausche(), 0), RUNTIME_CLASS(CExport_Textaustausch), exportField,
         "\"ae\" -> \"AE\""},
        {importDefinition, RUNTIME_CLASS(CImport_aus_Textdatei), document->GetProjekt(),
         "Import aus Textdatei: ein.csv"},
        {importField, RUNTIME_CLASS(CImport_Feld), importDefinition, "Nr"},
        {At(importField->GetErganzungen(), 0), RUNTIME_CLASS(CNummernkreis), importField, "Bereich"},
        {At(importField->GetErganzungen(), 1), RUNTIME_CLASS(CSuchtext), importField, "Suche"},
        {At(importField->GetErganzungen(), 2), RUNTIME_CLASS(CVorzeichen), importField, "Zeichen"},
        {At(importField->GetZusatzspalten(), 0), RUNTIME_CLASS(CZusatzspalte), importField, "Zusatzspalte"},
    };
    for (const Case& c : cases)
    {
        // Asserting first keeps the following checks from touching a null entry.
        ASSERT_NE(c.entry, nullptr) << c.label;
        EXPECT_EQ(c.entry->GetRuntimeClass(), c.type) << c.label;
        EXPECT_EQ(c.entry->GetParent(), c.parent) << c.label;
        EXPECT_EQ(c.entry->GetTreeLabel(), c.label);
    }

    // Saving to a second file has to reproduce the loaded text exactly, including every child read
    // above.
    ASSERT_TRUE(document->OnSaveDocument(CString(saved)));
    EXPECT_EQ(qvtest::ReadFile(saved), importexporttest::kDefinitionsProjectFile);
    docTemplate.RemoveDocument(document);
    delete document;
}
}  // namespace
