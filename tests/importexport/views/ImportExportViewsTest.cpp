#include <gtest/gtest.h>

#include <gtk/gtk.h>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/CheckBox.h"
#include "controls/DialogUtilities.h"
#include "controls/TransparentStatic.h"
#include "controls/WxConvert.h"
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

    // Clicks the check box or the radio button of the key: a check box takes the state, a radio button is ticked.
    static void Click(CTreeFormView* view, const char* key, int state)
    {
        wxWindow* control = Field(view, key);
        ASSERT_NE(control, nullptr) << key;
        wxEventType type = wxEVT_CHECKBOX;
        if (auto* check = dynamic_cast<CCheckBox*>(control))
            check->SetCheck(state);
        else if (auto* radio = dynamic_cast<wxRadioButton*>(control))
        {
            radio->SetValue(true);
            type = wxEVT_RADIOBUTTON;
        }
        wxCommandEvent click(type, control->GetId());
        click.SetEventObject(control);
        control->GetEventHandler()->ProcessEvent(click);
    }

    // Whether the user can change the control's value.
    static bool Unlocked(wxWindow* control)
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(control);
        return control->IsEnabled() && (!edit || edit->IsEditable());
    }

    // The shown controls of the view, row by row from the top and left to right in a row: a label, check box,
    // radio button or group box with its text, an edit, a combo box or a picker with its name.
    static std::vector<std::string> ShownControls(wxWindow* view)
    {
        struct Placed
        {
            wxRect rect;
            std::string text;
        };
        std::vector<Placed> placed;
        for (wxWindow* child : view->GetChildren())
        {
            if (!child->IsShown())
                continue;
            const std::string label = child->GetLabel().utf8_string();
            const std::string name = child->GetName().utf8_string();
            std::string text;
            if (dynamic_cast<wxStaticBox*>(child))
                text = "group:" + label;
            else if (dynamic_cast<wxRadioButton*>(child))
                text = "radio:" + label;
            else if (dynamic_cast<CCheckBox*>(child))
                text = "check:" + label;
            else if (dynamic_cast<CTransparentStatic*>(child))
                text = "label:" + label;
            else if (dynamic_cast<wxComboBox*>(child))
                text = "combo:" + name;
            else if (dynamic_cast<wxButton*>(child))
                text = "picker:" + name;
            else if (dynamic_cast<wxTextCtrl*>(child))
                text = "edit:" + name;
            else
                continue;
            placed.push_back({child->GetRect(), text});
        }
        std::sort(placed.begin(), placed.end(),
                  [](const Placed& a, const Placed& b) { return a.rect.GetTop() < b.rect.GetTop(); });
        // The controls of a row share their top edge.
        for (auto row = placed.begin(); row != placed.end();)
        {
            auto end = std::find_if(row, placed.end(),
                                    [&](const Placed& p) { return p.rect.GetTop() > row->rect.GetTop() + 3; });
            std::sort(row, end, [](const Placed& a, const Placed& b) { return a.rect.GetLeft() < b.rect.GetLeft(); });
            row = end;
        }
        std::vector<std::string> texts;
        for (const Placed& p : placed)
            texts.push_back(p.text);
        return texts;
    }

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

// A flag unlocks the fields it governs while it is ticked and the view is enabled, and a click stores it at once;
// the caption band names the type.
TEST_F(ImportExportViewsTest, FlagsUnlockTheFieldsTheyGovern)
{
    struct Case
    {
        CTreeEntry* entry;
        const char* caption;
        const char* flag;
        // The flag's property, which a click stores at once.
        const char* property;
        const char* governed;
        // The other radio button of the flag's pair; null for a check box.
        const char* partner;
    };
    CTreeEntry* exportDefinition = AddDefinition<CExport>();
    CTreeEntry* exportField = AddDefinition<CExport_Feld>();
    CTreeEntry* sign = AddDefinition<CVorzeichen>();
    const Case cases[] = {
        {exportDefinition, "Export", "CExport_PROGRAMM_NACH_EXPORT_STARTEN", "Programm nach Export starten",
         "CExport_PROGRAMM", nullptr},
        {exportDefinition, "Export", "CExport_PROGRAMM_NACH_EXPORT_STARTEN", "Programm nach Export starten",
         "CExport_WARTEN_NACH_PROGRAMMAUSFUHRUNG", nullptr},
        {exportField, "Export-Feld", "CExport_Feld_ZEICHENANZAHL_BEGRENZEN", "Zeichenanzahl begrenzen",
         "CExport_Feld_ANZAHL_ZEICHEN", nullptr},
        {exportField, "Export-Feld", "CExport_Feld_EXPORTINHALT_VORGEBEN", "Exportinhalt vorgeben",
         "CExport_Feld_EXPORTTEXT", nullptr},
        {AddDefinition<CImport_aus_Textdatei>(), "Import aus Textdatei",
         "CImport_aus_Textdatei_PROGRAMM_VOR_IMPORT_STARTEN", "Programm vor Import starten",
         "CImport_aus_Textdatei_PROGRAMM", nullptr},
        {AddDefinition<CNummernkreis>(), "Nummernkreis", "CNummernkreis_TEXT_UBERNEHMEN", "Text übernehmen",
         "CNummernkreis_WERT", "CNummernkreis_NUMMER_UBERNEHMEN"},
        {AddDefinition<CSuchtext>(), "Suchtext", "CSuchtext_ANDEREN_TEXT_UBERNEHMEN", "anderen Text übernehmen",
         "CSuchtext_WERT", "CSuchtext_GESUCHTEN_TEXT_UBERNEHMEN"},
        {sign, "Vorzeichen", "CVorzeichen_FESTER_WERT_", "fester Wert ", "CVorzeichen_GROESSERWERT",
         "CVorzeichen_BETRAG_"},
        {sign, "Vorzeichen", "CVorzeichen_FESTER_WERT", "fester Wert", "CVorzeichen_KLEINERWERT", "CVorzeichen_BETRAG"},
    };
    for (const Case& c : cases)
    {
        CTreeFormView* view = OpenView<CTreeFormView>(c.entry, wxSize(600, 460));
        ASSERT_NE(view, nullptr) << c.caption;
        EXPECT_EQ(view->GetTitle(), c.caption);
        wxWindow* governed = Field(view, c.governed);
        ASSERT_NE(governed, nullptr) << c.governed;
        // A check box is unticked by itself, a radio button by ticking its partner.
        for (int ticked : {0, 1, 0})
        {
            Click(view, ticked || !c.partner ? c.flag : c.partner, ticked);
            EXPECT_EQ(Unlocked(governed), ticked == 1) << c.governed << " " << ticked;
            EXPECT_EQ(c.entry->GetProperty(c.property), ticked ? "Ja" : "Nein") << c.property;
        }
        Click(view, c.flag, 1);
        view->EnableControls(FALSE);
        EXPECT_FALSE(Unlocked(governed)) << c.governed;
        view->EnableControls(TRUE);
        EXPECT_TRUE(Unlocked(governed)) << c.governed;
        CloseView(view);
    }
}

// The separator and the relation list their usual values; a chosen or a typed value is what the entry stores.
TEST_F(ImportExportViewsTest, SeparatorAndRelationOfferTheirValuesStoreAChoiceAtOnceAndKeepTypedText)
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
        {AddDefinition<CImport_aus_Textdatei>(),
         "CImport_aus_Textdatei_TRENNZEICHEN",
         "Trennzeichen",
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
        // An item chosen from the list reaches the entry at once, without a store.
        view->SetModified(FALSE);
        combo->SetSelection(1);
        wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
        chosen.SetEventObject(combo);
        chosen.SetInt(1);
        combo->GetEventHandler()->ProcessEvent(chosen);
        EXPECT_EQ(c.entry->GetProperty(c.property), CStringFromWx(c.items[1])) << c.key;
        EXPECT_TRUE(view->IsModified()) << c.key;
        // Switched off, the combo box shows no selected text.
        combo->SelectAll();
        view->EnableControls(FALSE);
        long from = 0;
        long to = 0;
        combo->GetSelection(&from, &to);
        EXPECT_EQ(from, to) << c.key;
        EXPECT_FALSE(combo->IsEnabled()) << c.key;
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

// Every modal dialog that is about to be shown: the title its window carries is kept, and the dialog answers
// Cancel at once. The file dialog is the desktop's own, whose title only its GTK window knows.
class CCancelledDialogs : public wxModalDialogHook
{
public:
    CCancelledDialogs() { Register(); }
    ~CCancelledDialogs() override { Unregister(); }
    CCancelledDialogs(const CCancelledDialogs&) = delete;
    CCancelledDialogs& operator=(const CCancelledDialogs&) = delete;

    std::vector<wxString> titles;

protected:
    int Enter(wxDialog* dialog) override
    {
        const char* title = gtk_window_get_title(GTK_WINDOW(dialog->GetHandle()));
        titles.push_back(title ? wxString::FromUTF8(title) : wxString());
        return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
};

// The desktop's own file dialog behind a picker speaks German like the rest of the program.
TEST_F(ImportExportViewsTest, ThePickersFileDialogHasAGermanCaption)
{
    CTreeEntry* importDefinition = AddDefinition<CImport_aus_Textdatei>();
    CTreeFormView* view = OpenView<CTreeFormView>(importDefinition, wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    for (const char* key : {"CImport_aus_Textdatei_DATEINAME", "CImport_aus_Textdatei_PROGRAMM"})
    {
        auto* edit = dynamic_cast<wxTextCtrl*>(Field(view, key));
        wxWindow* picker = Field(view, (std::string(key) + "_PICKER").c_str());
        ASSERT_NE(edit, nullptr) << key;
        ASSERT_NE(picker, nullptr) << key;
        const wxString before = edit->GetValue();
        CCancelledDialogs dialogs;
        wxCommandEvent click(wxEVT_BUTTON, picker->GetId());
        click.SetEventObject(picker);
        picker->GetEventHandler()->ProcessEvent(click);
        ASSERT_EQ(dialogs.titles.size(), 1u) << key;
        EXPECT_EQ(dialogs.titles[0].utf8_string(), "Datei auswählen") << key;
        EXPECT_EQ(edit->GetValue(), before) << key;
    }
    CloseView(view);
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
// Every view shows the controls of its form row by row, with the form's texts, leading and trailing blanks
// included. The export's extra options stay hidden while no ancestor names them.
TEST_F(ImportExportViewsTest, ViewsShowTheControlsOfTheirForm)
{
    struct Case
    {
        CTreeEntry* entry;
        std::vector<std::string> controls;
    };
    const Case cases[] = {
        {AddDefinition<CExport>(),
         {"label:  Dateiname:", "picker:CExport_DATEINAME_PICKER", "edit:CExport_DATEINAME",
          "label:  Trennzeichen:", "combo:CExport_TRENNZEICHEN", "check:Kopfzeile erstellen",
          "check:bei jedem Speichern des Projektes exportieren", "check:Textfelder mit Anführungsstrichen",
          "check:Programm nach Export starten", "label:  Programm:", "picker:CExport_PROGRAMM_PICKER",
          "edit:CExport_PROGRAMM", "check:Warten nach Programmausführung"}},
        {AddDefinition<CExport_Feld>(),
         {"label:  Name:", "edit:CExport_Feld_FELDNAME", "label:  Exportname:", "edit:CExport_Feld_EXPORTNAME",
          "check:exportieren", "check:Zeichenanzahl begrenzen",
          "label:  Anzahl Zeichen:", "edit:CExport_Feld_ANZAHL_ZEICHEN", "check:Exportinhalt vorgeben",
          "label:  Exporttext:", "edit:CExport_Feld_EXPORTTEXT"}},
        {AddDefinition<CBedingung>(), {"combo:CBedingung_BEZIEHUNG", "edit:CBedingung_WERT"}},
        {AddDefinition<CExport_Textaustausch>(),
         {"label:  Suchen nach:", "edit:CExport_Textaustausch_SUCHEN_NACH",
          "label:  Ersetzen mit:", "edit:CExport_Textaustausch_ERSETZEN_MIT"}},
        {AddDefinition<CImport_aus_Textdatei>(),
         {"label:  Dateiname:", "picker:CImport_aus_Textdatei_DATEINAME_PICKER", "edit:CImport_aus_Textdatei_DATEINAME",
          "label:  Trennzeichen:", "combo:CImport_aus_Textdatei_TRENNZEICHEN", "check:Textdatei enthält eine Kopfzeile",
          "check:immer beim Öffnen des Projektes importieren", "check:Programm vor Import starten",
          "label:  Programm:", "picker:CImport_aus_Textdatei_PROGRAMM_PICKER", "edit:CImport_aus_Textdatei_PROGRAMM",
          "check:Warten nach Programmausführung", "check:Datei nach Import löschen", "check:Oben einfügen"}},
        {AddDefinition<CImport_Feld>(),
         {"label:  Importname:", "edit:CImport_Feld_IMPORTNAME",
          "label:  Spaltenname in Textdatei:", "combo:CImport_Feld_SPALTENNAME_IN_TEXTDATEI",
          "label:  Spalte in Textdatei:", "edit:CImport_Feld_SPALTE_IN_TEXTDATEI"}},
        {AddDefinition<CNummernkreis>(),
         {"label:  Bezeichnung:", "edit:CNummernkreis_BEZEICHNUNG",
          "label:  Spaltenname in Textdatei:", "combo:CNummernkreis_SPALTENNAME_IN_TEXTDATEI",
          "label:  Spalte in Textdatei:", "edit:CNummernkreis_SPALTE_IN_TEXTDATEI", "label:  min-Nummer:",
          "edit:CNummernkreis_MIN_NUMMER", "label:  max-Nummer:", "edit:CNummernkreis_MAX_NUMMER", "group:Übernahme",
          "radio:Nummer übernehmen", "radio:Text übernehmen", "label:  Wert:", "edit:CNummernkreis_WERT",
          "label:  Alternativtext:", "edit:CNummernkreis_ALTERNATIVTEXT"}},
        {AddDefinition<CSuchtext>(),
         {"label:  Bezeichnung:", "edit:CSuchtext_BEZEICHNUNG",
          "label:  Spaltenname in Textdatei:", "combo:CSuchtext_SPALTENNAME_IN_TEXTDATEI",
          "label:  Spalte in Textdatei:", "edit:CSuchtext_SPALTE_IN_TEXTDATEI",
          "label:  Suchtext:", "edit:CSuchtext_SUCHTEXT_", "group:Übernahme", "radio:gesuchten Text übernehmen",
          "radio:anderen Text übernehmen", "label:  Wert:", "edit:CSuchtext_WERT",
          "label:  Alternativtext:", "edit:CSuchtext_ALTERNATIVTEXT"}},
        {AddDefinition<CVorzeichen>(),
         {"label:  Bezeichnung:", "edit:CVorzeichen_BEZEICHNUNG",
          "label:  Spaltenname in Textdatei:", "combo:CVorzeichen_SPALTENNAME_IN_TEXTDATEI",
          "label:  Spalte in Textdatei:", "edit:CVorzeichen_SPALTE_IN_TEXTDATEI", "group:Bei positivem Wert",
          "radio:fester Wert ", "label:  Wert:", "edit:CVorzeichen_GROESSERWERT", "radio:Betrag ",
          "group:Bei negativem Wert", "radio:fester Wert", "label:  Wert:", "edit:CVorzeichen_KLEINERWERT",
          "radio:Betrag"}},
        {AddDefinition<CZusatzspalte>(),
         {"label:  Spaltenname in Textdatei:", "combo:CZusatzspalte_SPALTENNAME_IN_TEXTDATEI",
          "label:  Spalte in Textdatei:", "edit:CZusatzspalte_SPALTE_IN_TEXTDATEI",
          "label:  Prefix:", "edit:CZusatzspalte_PREFIX"}},
    };
    for (const Case& c : cases)
    {
        CTreeFormView* view = OpenView<CTreeFormView>(c.entry, wxSize(600, 460));
        ASSERT_NE(view, nullptr) << c.entry->GetRuntimeClass()->m_lpszClassName;
        EXPECT_EQ(ShownControls(view), c.controls) << c.entry->GetRuntimeClass()->m_lpszClassName;
        // Showing an entry and storing its view untouched changes nothing.
        EXPECT_TRUE(view->ExchangeData(TRUE)) << c.entry->GetRuntimeClass()->m_lpszClassName;
        EXPECT_FALSE(view->IsModified()) << c.entry->GetRuntimeClass()->m_lpszClassName;
        CloseView(view);
    }
}

// Radio pairs tick exactly one button; a stored pair with neither flag set shows neither and keeps both flags
// clear, and one with both set shows the first, the one the import run follows.
TEST_F(ImportExportViewsTest, RadioPairsShowAndStoreTheirFlags)
{
    struct Case
    {
        int first;
        int second;
        bool firstShown;
        bool secondShown;
        int firstStored;
        int secondStored;
    };
    const Case cases[] = {
        {1, 0, true, false, 1, 0},
        {0, 1, false, true, 0, 1},
        {0, 0, false, false, 0, 0},
        // Both set: the buttons can show only the first, and the flags stay until the user picks one.
        {1, 1, true, false, 1, 1},
    };
    for (const Case& c : cases)
    {
        auto* range = AddDefinition<CNummernkreis>();
        range->SetProperty("Nummer übernehmen", c.first ? "Ja" : "Nein");
        range->SetProperty("Text übernehmen", c.second ? "Ja" : "Nein");
        CTreeFormView* view = OpenView<CTreeFormView>(range, wxSize(600, 460));
        ASSERT_NE(view, nullptr);
        auto* number = dynamic_cast<wxRadioButton*>(Field(view, "CNummernkreis_NUMMER_UBERNEHMEN"));
        auto* text = dynamic_cast<wxRadioButton*>(Field(view, "CNummernkreis_TEXT_UBERNEHMEN"));
        ASSERT_NE(number, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(number->GetValue(), c.firstShown) << c.first << c.second;
        EXPECT_EQ(text->GetValue(), c.secondShown) << c.first << c.second;
        EXPECT_EQ(Unlocked(Field(view, "CNummernkreis_WERT")), c.secondShown) << c.first << c.second;
        EXPECT_TRUE(view->ExchangeData(TRUE));
        EXPECT_FALSE(view->IsModified()) << c.first << c.second;
        EXPECT_EQ(range->GetProperty("Nummer übernehmen"), c.firstStored ? "Ja" : "Nein") << c.first << c.second;
        EXPECT_EQ(range->GetProperty("Text übernehmen"), c.secondStored ? "Ja" : "Nein") << c.first << c.second;
        // Once the user picks a button, both flags follow the buttons, also at the next store.
        for (const char* picked : {"CNummernkreis_TEXT_UBERNEHMEN", "CNummernkreis_NUMMER_UBERNEHMEN"})
        {
            Click(view, picked, 1);
            EXPECT_TRUE(view->ExchangeData(TRUE));
            const bool text = std::string(picked) == "CNummernkreis_TEXT_UBERNEHMEN";
            EXPECT_EQ(range->GetProperty("Nummer übernehmen"), text ? "Nein" : "Ja") << c.first << c.second;
            EXPECT_EQ(range->GetProperty("Text übernehmen"), text ? "Ja" : "Nein") << c.first << c.second;
        }
        CloseView(view);
    }
}

// A number range takes the number until "Text übernehmen" is ticked, which unlocks the value at once and stores
// both flags of the pair; a sign transform on "Betrag" in both groups keeps both values locked.
TEST_F(ImportExportViewsTest, NewTransformsAndFieldsLockTheirGovernedValues)
{
    auto* range = AddDefinition<CNummernkreis>();
    CTreeFormView* view = OpenView<CTreeFormView>(range, wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(Unlocked(Field(view, "CNummernkreis_WERT")));
    Click(view, "CNummernkreis_TEXT_UBERNEHMEN", 1);
    EXPECT_TRUE(Unlocked(Field(view, "CNummernkreis_WERT")));
    EXPECT_EQ(range->GetProperty("Text übernehmen"), "Ja");
    EXPECT_EQ(range->GetProperty("Nummer übernehmen"), "Nein");
    EXPECT_TRUE(view->IsModified());
    CloseView(view);

    view = OpenView<CTreeFormView>(AddDefinition<CVorzeichen>(), wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    for (const char* amount : {"CVorzeichen_BETRAG_", "CVorzeichen_BETRAG"})
    {
        auto* radio = dynamic_cast<wxRadioButton*>(Field(view, amount));
        ASSERT_NE(radio, nullptr) << amount;
        EXPECT_TRUE(radio->GetValue()) << amount;
    }
    EXPECT_FALSE(Unlocked(Field(view, "CVorzeichen_GROESSERWERT")));
    EXPECT_FALSE(Unlocked(Field(view, "CVorzeichen_KLEINERWERT")));
    qvtest::SaveWindowShot(frame, "sign_view");
    CloseView(view);

    // The character count of a new export field is 30, locked until "Zeichenanzahl begrenzen" is ticked.
    view = OpenView<CTreeFormView>(AddDefinition<CExport_Feld>(), wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    auto* count = dynamic_cast<wxTextCtrl*>(Field(view, "CExport_Feld_ANZAHL_ZEICHEN"));
    ASSERT_NE(count, nullptr);
    EXPECT_FALSE(Unlocked(count));
    Click(view, "CExport_Feld_ZEICHENANZAHL_BEGRENZEN", 1);
    EXPECT_TRUE(Unlocked(count));
    EXPECT_EQ(count->GetValue(), "30");
    CloseView(view);
}
// A number that is no integer stops the store with a message: the fields before it in the field order are
// stored, that one and the ones after it keep their values until the number is mended.
TEST_F(ImportExportViewsTest, ANumberThatIsNoIntegerStopsTheStoreAtThatField)
{
    auto* range = AddDefinition<CNummernkreis>();
    CTreeFormView* view = OpenView<CTreeFormView>(range, wxSize(600, 460));
    ASSERT_NE(view, nullptr);
    auto edit = [view](const char* key)
    {
        auto* control = dynamic_cast<wxTextCtrl*>(Field(view, key));
        EXPECT_NE(control, nullptr) << key;
        return control;
    };
    edit("CNummernkreis_BEZEICHNUNG")->ChangeValue("Bereich");
    edit("CNummernkreis_SPALTE_IN_TEXTDATEI")->ChangeValue("zwei");
    edit("CNummernkreis_MIN_NUMMER")->ChangeValue("5");
    EXPECT_FALSE(view->ExchangeData(TRUE));
    ASSERT_EQ(ui.Requests().size(), 1u);
    EXPECT_EQ(range->GetProperty("Bezeichnung"), "Bereich");
    EXPECT_EQ(range->GetProperty("Spalte in Textdatei"), "0");
    EXPECT_EQ(range->GetProperty("min-Nummer"), "0");

    edit("CNummernkreis_SPALTE_IN_TEXTDATEI")->ChangeValue("2");
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(range->GetProperty("Spalte in Textdatei"), "2");
    EXPECT_EQ(range->GetProperty("min-Nummer"), "5");
    EXPECT_EQ(ui.Requests().size(), 1u);
}
}  // namespace
