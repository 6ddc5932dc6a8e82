/*
 * Round-trips a project file that holds a form layout. The XML is written to a temporary folder
 * and opened through a document registered with a template. The test checks that the layout, its
 * two report elements and their values arrived, then saves to a second file and searches the
 * written text for the original tags. Decimals in the file use a comma, so "16,00" and "1,50" must
 * read as 16.0 and 1.5 and must be written back in the same form.
 */
#include <gtest/gtest.h>

#include <string>

#include "forms/Formular_Text.h"
#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularlayout.h"
#include "model/DocTemplate.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "support/TestSupport.h"

namespace
{
// A project file that holds a form layout in the project's folder list: it enters the project through the file.
const char* const kFormProject =
    "<?xml version=\"1.0\" ?>\n"
    "<Root>\n"
    "    <Projekt>\n"
    "        <Folder TypeOf=\"Formularlayout\">\n"
    "            <Bezeichnung>Rechnung</Bezeichnung>\n"
    "            <Schriftgrose_Uberschrift>16,00</Schriftgrose_Uberschrift>\n"
    "            <Berichtelement TypeOf=\"Formular_Text\" Schriftgrose=\"10\" fett=\"Y\">\n"
    "                <Bezeichnung>Kopf</Bezeichnung>\n"
    "                <x>1,50</x>\n"
    "            </Berichtelement>\n"
    "            <Berichtelement TypeOf=\"Formular_Zeichenelementgruppe\">\n"
    "                <Bezeichnung>Gruppe</Bezeichnung>\n"
    "                <Formularbedingung TypeOf=\"Formularbedingung\" Relation=\"1\">\n"
    "                    <Text1>[Name]</Text1>\n"
    "                </Formularbedingung>\n"
    "            </Berichtelement>\n"
    "        </Folder>\n"
    "    </Projekt>\n"
    "</Root>\n";

TEST(FormProjectFile, AFormLayoutLoadsAndSavesAsItself)
{
    qvtest::TempDir temp;
    const std::string original = (temp.Path() / "form.quorv").string();
    const std::string saved = (temp.Path() / "saved.quorv").string();
    qvtest::WriteFile(original, kFormProject);

    // The document joins the template before it is opened. The test deletes it itself at the end,
    // while the template is still in scope.
    CDocTemplate docTemplate;
    auto* document = new CXML_Quorvel_Dokument;
    docTemplate.AddDocument(document);
    ASSERT_TRUE(document->OnOpenDocument(original.c_str()));
    CObArray* folders = document->GetProjekt()->GetFolders();
    ASSERT_EQ(folders->GetSize(), 1);
    auto* layout = DynamicDownCast<CFormularlayout>(folders->GetAt(0));
    ASSERT_NE(layout, nullptr);
    // The comma decimal "16,00" must arrive as exactly 16.0.
    EXPECT_EQ(layout->GetSchriftgroseUberschrift(), 16.0);
    ASSERT_EQ(layout->GetBerichtelemente()->GetSize(), 2);
    auto* text = DynamicDownCast<CFormular_Text>(layout->GetBerichtelemente()->GetAt(0));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->GetX(), 1.5);
    // The attribute fett="Y" is read as 1.
    EXPECT_EQ(text->GetFett(), 1);
    // The text element hangs two levels below the project, yet still reaches the document that
    // loaded it.
    EXPECT_EQ(text->FindDocument(), document);

    ASSERT_TRUE(document->OnSaveDocument(saved.c_str()));
    const std::string written = qvtest::ReadFile(saved);
    // Each tag is searched exactly as it stands in kFormProject, so attribute order, attribute
    // values and the comma decimal must all survive the save. The whole written text goes into a
    // failure message.
    for (const char* expected :
         {"<Folder TypeOf=\"Formularlayout\">", "<Schriftgrose_Uberschrift>16,00</Schriftgrose_Uberschrift>",
          "<Berichtelement TypeOf=\"Formular_Text\" Schriftgrose=\"10\" fett=\"Y\">",
          "<Formularbedingung TypeOf=\"Formularbedingung\" Relation=\"1\">"})
        EXPECT_NE(written.find(expected), std::string::npos) << expected << "\n" << written;
    // The save must not write any "iID" into the file.
    EXPECT_EQ(written.find("iID"), std::string::npos);
    delete document;
}
}  // namespace
