#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include <string>
#include <vector>

#include "controls/CheckBox.h"
#include "controls/DialogUtilities.h"
#include "controls/WxConvert.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/Nummernkreis.h"
#include "importexport/Suchtext.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "model/Projekt.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"
#include "support/TestSupport.h"

namespace
{
// An export and an import definition below the project of a new document, each shown in its editor view.
class ImportExportViewsTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(OpenDocument("Import und Export", wxSize(620, 480))); }
    void TearDown() override
    {
        CloseDocument();
        delete m_pList;
    }

    template <typename T>
    T* AddDefinition()
    {
        auto* definition = new T;
        definition->AddToList(&m_pList, document->GetProjekt(), FALSE);
        return definition;
    }

    static wxWindow* Field(CTreeFormView* view, const char* key) { return wxWindow::FindWindowByName(key, view); }

private:
    // The definitions' list; the document deletes the entries, the test the list.
    CObArray* m_pList = nullptr;
};

TEST_F(ImportExportViewsTest, ExportViewEditsTheDefinitionsFields)
{
    auto* definition = AddDefinition<CExport>();
    CTreeFormView* view = OpenView<CTreeFormView>(definition, wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    auto* fileName = dynamic_cast<wxTextCtrl*>(Field(view, "CExport_DATEINAME"));
    auto* header = dynamic_cast<CCheckBox*>(Field(view, "CExport_KOPFZEILE_ERSTELLEN"));
    ASSERT_NE(fileName, nullptr);
    ASSERT_NE(header, nullptr);
    auto* separator = dynamic_cast<wxComboBox*>(Field(view, "CExport_TRENNZEICHEN"));
    ASSERT_NE(separator, nullptr);
    EXPECT_EQ(separator->GetValue(), "Semikolon");
    // No ancestor names the extra options, so none is offered.
    for (const char* extra : {"CExport_EXTRA1", "CExport_EXTRA2", "CExport_EXTRA3"})
    {
        ASSERT_NE(Field(view, extra), nullptr);
        EXPECT_FALSE(Field(view, extra)->IsShown()) << extra;
    }

    fileName->ChangeValue("aus.csv");
    header->SetCheck(1);
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(definition->GetDateiname(), "aus.csv");
    EXPECT_EQ(definition->GetKopfzeileErstellen(), 1);
    EXPECT_TRUE(view->IsModified());
    qvtest::SaveWindowShot(frame, "export_view");
}

TEST_F(ImportExportViewsTest, ImportViewShowsAndStoresNumbersAndFlags)
{
    auto* definition = AddDefinition<CImport_aus_Textdatei>();
    definition->SetObenEinfugen(1);
    CTreeFormView* view = OpenView<CTreeFormView>(definition, wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    auto* top = dynamic_cast<CCheckBox*>(Field(view, "CImport_aus_Textdatei_OBEN_EINFUGEN"));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetCheck(), 1);
    top->SetCheck(0);
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(definition->GetObenEinfugen(), 0);
    qvtest::SaveWindowShot(frame, "import_view");
}

// A flag unlocks the fields it governs while it is ticked and the view is enabled; the caption band names the type.
TEST_F(ImportExportViewsTest, FlagsUnlockTheFieldsTheyGovern)
{
    struct Case
    {
        CTreeEntry* entry;
        const char* caption;
        const char* flag;
        const char* governed;
    };
    CTreeEntry* exportDefinition = AddDefinition<CExport>();
    CTreeEntry* exportField = AddDefinition<CExport_Feld>();
    CTreeEntry* sign = AddDefinition<CVorzeichen>();
    const Case cases[] = {
        {exportDefinition, "Export", "CExport_PROGRAMM_NACH_EXPORT_STARTEN", "CExport_PROGRAMM"},
        {exportDefinition, "Export", "CExport_PROGRAMM_NACH_EXPORT_STARTEN", "CExport_WARTEN_NACH_PROGRAMMAUSFUHRUNG"},
        {exportField, "Export-Feld", "CExport_Feld_ZEICHENANZAHL_BEGRENZEN", "CExport_Feld_ANZAHL_ZEICHEN"},
        {exportField, "Export-Feld", "CExport_Feld_EXPORTINHALT_VORGEBEN", "CExport_Feld_EXPORTTEXT"},
        {AddDefinition<CImport_aus_Textdatei>(), "Import aus Textdatei", "CImport_aus_Textdatei_PROGRAMM_VOR_IMPORT_STARTEN",
         "CImport_aus_Textdatei_PROGRAMM"},
        {AddDefinition<CNummernkreis>(), "Nummernkreis", "CNummernkreis_TEXT_UBERNEHMEN", "CNummernkreis_WERT"},
        {AddDefinition<CSuchtext>(), "Suchtext", "CSuchtext_ANDEREN_TEXT_UBERNEHMEN", "CSuchtext_WERT"},
        {sign, "Vorzeichen", "CVorzeichen_FESTER_WERT_", "CVorzeichen_GROESSERWERT"},
        {sign, "Vorzeichen", "CVorzeichen_FESTER_WERT", "CVorzeichen_KLEINERWERT"},
    };
    for (const Case& c : cases)
    {
        CTreeFormView* view = OpenView<CTreeFormView>(c.entry, wxSize(600, 460));
        ASSERT_NE(view, nullptr) << c.caption;
        EXPECT_EQ(view->GetTitle(), c.caption);
        auto* flag = dynamic_cast<CCheckBox*>(Field(view, c.flag));
        wxWindow* governed = Field(view, c.governed);
        ASSERT_NE(flag, nullptr) << c.flag;
        ASSERT_NE(governed, nullptr) << c.governed;
        auto unlocked = [governed]
        {
            auto* edit = dynamic_cast<wxTextCtrl*>(governed);
            return edit ? edit->IsEditable() : governed->IsEnabled();
        };
        for (int ticked : {0, 1, 0})
        {
            flag->SetCheck(ticked);
            wxCommandEvent click(wxEVT_CHECKBOX, flag->GetId());
            click.SetEventObject(flag);
            flag->GetEventHandler()->ProcessEvent(click);
            EXPECT_EQ(unlocked(), ticked == 1) << c.governed << " " << ticked;
        }
        flag->SetCheck(1);
        view->EnableControls(FALSE);
        EXPECT_FALSE(unlocked()) << c.governed;
        view->EnableControls(TRUE);
        EXPECT_TRUE(unlocked()) << c.governed;
        CloseView(view);
    }
}

// The separator and the relation list their usual values; a chosen or a typed value is what the entry stores.
TEST_F(ImportExportViewsTest, SeparatorAndRelationOfferTheirValuesAndKeepTypedText)
{
    struct Case
    {
        CTreeEntry* entry;
        const char* key;
        const char* property;
        std::vector<wxString> items;
    };
    const Case cases[] = {
        {AddDefinition<CExport>(), "CExport_TRENNZEICHEN", "Trennzeichen", {"Semikolon", "Tabulator", "Komma"}},
        {AddDefinition<CImport_aus_Textdatei>(), "CImport_aus_Textdatei_TRENNZEICHEN", "Trennzeichen",
         {"Semikolon", "Tabulator", "Komma"}},
        {AddDefinition<CBedingung>(), "CBedingung_BEZIEHUNG", "Beziehung", {"=", "<", ">", ">=", "<=", "<>"}},
    };
    for (const Case& c : cases)
    {
        CTreeFormView* view = OpenView<CTreeFormView>(c.entry, wxSize(600, 460));
        ASSERT_NE(view, nullptr) << c.key;
        auto* combo = dynamic_cast<wxComboBox*>(Field(view, c.key));
        ASSERT_NE(combo, nullptr) << c.key;
        std::vector<wxString> items;
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetString(i));
        EXPECT_EQ(items, c.items) << c.key;
        for (const wxString& value : {c.items.back(), wxString("|")})
        {
            combo->SetValue(value);
            EXPECT_TRUE(view->ExchangeData(TRUE)) << c.key;
            EXPECT_EQ(c.entry->GetProperty(c.property), CStringFromWx(value)) << c.key;
        }
        CloseView(view);
    }
}

// The file name and the program come from a file dialog; a cancelled dialog leaves the edit as it was.
TEST_F(ImportExportViewsTest, PickersPutTheChosenFileIntoTheirEdit)
{
    struct Case
    {
        CTreeEntry* entry;
        const char* key;
        const char* offered;
    };
    CTreeEntry* exportDefinition = AddDefinition<CExport>();
    CTreeEntry* importDefinition = AddDefinition<CImport_aus_Textdatei>();
    const Case cases[] = {
        {exportDefinition, "CExport_DATEINAME", "*.txt"},
        {exportDefinition, "CExport_PROGRAMM", "Programmauswahl"},
        {importDefinition, "CImport_aus_Textdatei_DATEINAME", "*.txt"},
        {importDefinition, "CImport_aus_Textdatei_PROGRAMM", "Programmauswahl"},
    };
    for (const Case& c : cases)
    {
        CTreeFormView* view = OpenView<CTreeFormView>(c.entry, wxSize(600, 460));
        ASSERT_NE(view, nullptr) << c.key;
        auto* edit = dynamic_cast<wxTextCtrl*>(Field(view, c.key));
        wxWindow* picker = Field(view, (std::string(c.key) + "_PICKER").c_str());
        ASSERT_NE(edit, nullptr) << c.key;
        ASSERT_NE(picker, nullptr) << c.key;
        for (const char* answer : {"/daten/wahl.txt", ""})
        {
            wxString wildcard;
            SetFileDialogRunner(
                [&](const CString&, const wxString& offered, BOOL)
                {
                    wildcard = offered;
                    return CString(answer);
                });
            wxCommandEvent click(wxEVT_BUTTON, picker->GetId());
            click.SetEventObject(picker);
            picker->GetEventHandler()->ProcessEvent(click);
            EXPECT_NE(wildcard.Find(c.offered), wxNOT_FOUND) << c.key << " " << wildcard;
            EXPECT_EQ(edit->GetValue(), "/daten/wahl.txt") << c.key;
        }
        SetFileDialogRunner({});
        CloseView(view);
    }
}

// The column name is picked from the first line of the file the definition above reads, and sets the column number.
TEST_F(ImportExportViewsTest, ColumnNamesComeFromTheDefinitionsFile)
{
    qvtest::TempDir folder;
    const std::string path = (folder / "ein.csv").string();
    qvtest::WriteFile(path, "Nr;Name;Ort\r\n1;Berg;Bonn\r\n");
    auto* definition = AddDefinition<CImport_aus_Textdatei>();
    definition->SetDateiname(CString(path));
    auto add = [](CTreeEntry* entry, CObArray* list, CTreeEntry* parent)
    {
        entry->AddToList(&list, parent, FALSE);
        return entry;
    };
    auto* field = static_cast<CImport_Feld*>(add(new CImport_Feld, definition->GetImportFelder(), definition));
    const struct Case
    {
        CTreeEntry* entry;
        const char* prefix;
    } cases[] = {
        {field, "CImport_Feld"},
        {add(new CNummernkreis, field->GetErganzungen(), field), "CNummernkreis"},
        {add(new CSuchtext, field->GetErganzungen(), field), "CSuchtext"},
        {add(new CVorzeichen, field->GetErganzungen(), field), "CVorzeichen"},
        {add(new CZusatzspalte, field->GetZusatzspalten(), field), "CZusatzspalte"},
    };
    for (const Case& c : cases)
    {
        CTreeFormView* view = OpenView<CTreeFormView>(c.entry, wxSize(600, 460));
        ASSERT_NE(view, nullptr) << c.prefix;
        const std::string prefix = c.prefix;
        auto* names = dynamic_cast<wxComboBox*>(Field(view, (prefix + "_SPALTENNAME_IN_TEXTDATEI").c_str()));
        auto* number = dynamic_cast<wxTextCtrl*>(Field(view, (prefix + "_SPALTE_IN_TEXTDATEI").c_str()));
        ASSERT_NE(names, nullptr) << c.prefix;
        ASSERT_NE(number, nullptr) << c.prefix;
        ASSERT_EQ(names->GetCount(), 3u) << c.prefix;
        EXPECT_EQ(names->GetString(2), "Ort") << c.prefix;
        names->SetSelection(2);
        wxCommandEvent pick(wxEVT_COMBOBOX, names->GetId());
        pick.SetEventObject(names);
        pick.SetInt(2);
        names->GetEventHandler()->ProcessEvent(pick);
        EXPECT_EQ(number->GetValue(), "3") << c.prefix;
        EXPECT_TRUE(view->ExchangeData(TRUE)) << c.prefix;
        EXPECT_EQ(c.entry->GetProperty("Spalte in Textdatei"), "3") << c.prefix;
        EXPECT_EQ(c.entry->GetProperty("Spaltenname in Textdatei"), "Ort") << c.prefix;
        CloseView(view);
    }
}
}  // namespace
