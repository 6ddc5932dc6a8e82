/*
 * Tests for the CDialogEx base and the dialog helpers around it: modal runs and their answers,
 * layout size events, dialog item lookup, combo box filling, yes/no questions, the fixed font,
 * file filters, folder and file choosers, menus and controls made at run time. The fixture
 * installs the GUI ports, opens a main frame and makes it the top window; TearDown restores the
 * previous top window and removes the ports again. The dialogs drive themselves. A whileOpen
 * callback, deferred with CallAfter when the dialog is shown, clicks a button or closes the dialog
 * from inside the modal loop, so DoModal returns without a user. One sample dialog is also laid
 * out with the layout engine and captured to PNG files.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "controls/ControlIds.h"
#include "controls/DialogEx.h"
#include "controls/DialogUtilities.h"
#include "controls/DirectorySelection.h"
#include "controls/ExcelFrameItem.h"
#include "controls/GuiPorts.h"
#include "controls/LayoutWindows.h"
#include "controls/ListCtrlEx.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "controls/ProgressWnd.h"
#include "controls/WxWnd.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "layout/VerticalLayout.h"
#include "platform/Menu.h"
#include "platform/UserInterface.h"
#include "support/ScreenShot.h"

namespace
{
// A dialog that records what the base does with it; it holds one OK and one Cancel button.
class RecordingDialog : public CDialogEx
{
public:
    // Counts the base's AfterCreate calls; the tests expect one after a full modal run and none
    // when DoModal finds no template.
    int afterCreateCalls = 0;
    // The size of each size event, in arrival order.
    std::vector<wxSize> sizes;
    // Whether the dialog was visible at its first size event; false means the first layout ran
    // before the dialog appeared.
    bool shownAtFirstSize = true;
    // Runs, deferred, each time the dialog is shown, so it executes inside DoModal's loop.
    std::function<void()> whileOpen;

protected:
    // Adds the OK and Cancel buttons whose ids end a modal run, and hooks size and show events for
    // recording.
    BOOL CreateDialogControls() override
    {
        new wxButton(this, wxID_OK, "OK", wxPoint(10, 10));
        new wxButton(this, wxID_CANCEL, "Abbrechen", wxPoint(100, 10));
        Bind(wxEVT_SIZE,
             [this](wxSizeEvent& event)
             {
                 // Only the first size event sets shownAtFirstSize.
                 if (sizes.empty())
                     shownAtFirstSize = IsShown();
                 sizes.push_back(event.GetSize());
             });
        Bind(wxEVT_SHOW,
             [this](wxShowEvent& event)
             {
                 // CallAfter lets the modal loop start before the callback acts, and Skip keeps
                 // the show event going to any other handler.
                 if (event.IsShown() && whileOpen)
                     CallAfter(whileOpen);
                 event.Skip();
             });
        return TRUE;
    }
    void AfterCreate() override { ++afterCreateCalls; }
};

class DialogExTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ports go in before any window is made and come out last in TearDown. The main frame
        // becomes top window so the tests can see it disabled while a dialog is modal.
        InstallGuiPorts();
        m_main = new wxFrame(nullptr, wxID_ANY, "Hauptfenster", wxPoint(0, 0), wxSize(600, 400));
        m_main->Show();
        m_previousTop = wxTheApp->GetTopWindow();
        wxTheApp->SetTopWindow(m_main);
    }
    void TearDown() override
    {
        // The old top window is restored first. Close(true) only schedules the frame's deletion,
        // and ProcessIdle lets that run before the ports are removed.
        wxTheApp->SetTopWindow(m_previousTop);
        m_main->Close(true);
        wxTheApp->ProcessIdle();
        RemoveGuiPorts();
    }

    // Fakes a press of the button with this id: the event carries the button as its object and
    // goes to the dialog's handler, as a real click would.
    static void Click(wxWindow* dialog, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(dialog->FindWindow(id));
        dialog->GetEventHandler()->ProcessEvent(click);
    }

    wxFrame* m_main = nullptr;
    wxWindow* m_previousTop = nullptr;
};
}  // namespace

TEST_F(DialogExTest, DoModalLaysOutShowsAndAnswersOkOrCancel)
{
    struct Case
    {
        int button;
        int result;
    };
    // OK ends DoModal with 1 and Cancel with 2.
    for (const Case c : {Case{wxID_OK, 1}, Case{wxID_CANCEL, 2}})
    {
        RecordingDialog dialog;
        EXPECT_TRUE(dialog.Create(5087, m_main));
        bool mainWasDisabled = false;
        // Checked from inside the loop, because the main frame is disabled only while the dialog
        // runs.
        dialog.whileOpen = [&]
        {
            mainWasDisabled = !m_main->IsEnabled();
            Click(&dialog, c.button);
        };
        EXPECT_EQ(dialog.DoModal(), c.result);
        EXPECT_TRUE(mainWasDisabled);
        EXPECT_TRUE(m_main->IsEnabled());
        EXPECT_FALSE(dialog.IsShown());
        EXPECT_EQ(dialog.afterCreateCalls, 1);
        ASSERT_FALSE(dialog.sizes.empty());
        EXPECT_FALSE(dialog.shownAtFirstSize) << "the first layout comes before the dialog is seen";
        // The first size event already carried the client size the dialog ends with.
        EXPECT_EQ(dialog.sizes.front(), dialog.GetClientSize());
    }
}

TEST_F(DialogExTest, TheCloseBoxCancels)
{
    RecordingDialog dialog;
    dialog.Create(5087, m_main);
    // Closing through the close box gives 2, the same answer as Cancel.
    dialog.whileOpen = [&] { dialog.Close(); };
    EXPECT_EQ(dialog.DoModal(), 2);
}

TEST_F(DialogExTest, WithoutATemplateNothingIsShown)
{
    RecordingDialog dialog;
    // With no Create there is no template: DoModal returns -1, leaves the main frame enabled and
    // creates no window handle.
    EXPECT_EQ(dialog.DoModal(), -1);
    EXPECT_TRUE(m_main->IsEnabled());
    EXPECT_EQ(dialog.afterCreateCalls, 0);
    EXPECT_EQ(dialog.GetHandle(), nullptr);
}

TEST_F(DialogExTest, RelayoutCommandBringsTwoEmptySizeEvents)
{
    RecordingDialog dialog;
    dialog.Create(5087, m_main);
    dialog.whileOpen = [&]
    {
        // Sizes from the first show are dropped, so only those caused by the relayout command are
        // counted.
        dialog.sizes.clear();
        wxCommandEvent relayout(wxEVT_MENU, CDialogEx::kRelayoutCommand);
        dialog.GetEventHandler()->ProcessEvent(relayout);
        // The events come by the queue, after this call.
        EXPECT_TRUE(dialog.sizes.empty());
        // The OK click is queued behind the two size events, so they are handled before the loop
        // ends.
        dialog.CallAfter([&] { Click(&dialog, wxID_OK); });
    };
    dialog.DoModal();
    // The relayout command yields exactly two size events, both with an empty size.
    ASSERT_EQ(dialog.sizes.size(), 2u);
    EXPECT_EQ(dialog.sizes[0], wxSize(0, 0));
    EXPECT_EQ(dialog.sizes[1], wxSize(0, 0));
}

TEST_F(DialogExTest, DialogItemsComboBoxesAndQuestions)
{
    // The button gets the wx id and window name derived from control id 1001, so helpers given
    // 1001 find it.
    auto* button = new wxButton(m_main, WxIdFromControlId(1001), "Knopf", wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, ControlIdName(1001));
    HideDlgItem(m_main, 1001);
    EXPECT_FALSE(button->IsShown());
    // The result follows the previous visibility: false right after the hide, true once shown. An
    // unknown id returns false, and hiding an unknown id is ignored.
    EXPECT_FALSE(ShowDlgItem(m_main, 1001));
    EXPECT_TRUE(button->IsShown());
    EXPECT_TRUE(ShowDlgItem(m_main, 1001));
    EXPECT_FALSE(ShowDlgItem(m_main, 4711));
    HideDlgItem(m_main, 4711);

    auto* combo = new wxChoice(m_main, wxID_ANY);
    CStringArray texts;
    texts.Add("Semikolon");
    texts.Add("Komma");
    // FALSE appends to the entries already there, so two calls give four entries; TRUE clears
    // first. A null combo box is accepted.
    FillComboBox(combo, texts, FALSE);
    FillComboBox(combo, texts, FALSE);
    EXPECT_EQ(combo->GetCount(), 4u);
    EXPECT_EQ(combo->GetString(2), "Semikolon");
    FillComboBox(combo, texts, TRUE);
    EXPECT_EQ(combo->GetCount(), 2u);
    FillComboBox(nullptr, texts, TRUE);

    CScriptedUserInterface ui;
    // The scripted interface stands in for the real one. Answers pushed beforehand are used in
    // order, and a question with none left gets Yes.
    IUserInterface* previous = SetUserInterface(&ui);
    ui.PushAnswer(IDNO);
    EXPECT_FALSE(AskYesNo("Eintrag wirklich löschen?"));
    EXPECT_TRUE(AskYesNo("Noch einmal?")) << "Yes is the preset answer";
    ASSERT_EQ(ui.Requests().size(), 2u);
    // Each question is recorded with the question icon and Yes/No buttons.
    EXPECT_EQ(ui.Requests()[0].type, MB_ICONQUESTION | MB_YESNO);
    // Puts the previous interface back so later code uses it again.
    SetUserInterface(previous);
}

TEST_F(DialogExTest, FixedFontAndFileFilters)
{
    // The sign of the size does not change the result: -11 and 11 give the same height, and 0
    // gives 20.
    EXPECT_EQ(FixedFontHeight(-11), 16);
    EXPECT_EQ(FixedFontHeight(11), 16);
    EXPECT_EQ(FixedFontHeight(0), 20);
    const wxFont& font = CreateFixedFont();
    // CreateFixedFont hands out the same font object on every call.
    EXPECT_EQ(&font, &CreateFixedFont());
    ASSERT_TRUE(font.IsOk());
    EXPECT_TRUE(font.IsFixedWidth());

    // The trailing "||" is dropped and a "*.*" pattern becomes "*", while the label text and other
    // patterns pass unchanged.
    EXPECT_EQ(FileFilterToWildcard("Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||"),
              "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*");
    EXPECT_EQ(FileFilterToWildcard("CSV (*.csv;*.txt)|*.csv;*.txt||"), "CSV (*.csv;*.txt)|*.csv;*.txt");
}

TEST_F(DialogExTest, ChosenFolderGoesIntoTheEdit)
{
    auto* edit = new wxTextCtrl(m_main, wxID_ANY, "/daten/alt");
    CDirectorySelection selection(edit, "Ordner wählen");
    // Before anything is chosen, GetFolder gives the edit's whole text. TakeChosenPath writes the
    // path into the edit, and GetFolder then gives only its last component.
    EXPECT_EQ(selection.GetFolder(), "/daten/alt");
    EXPECT_EQ(selection.GetOwner(), edit);
    selection.TakeChosenPath("/daten/neu/Export");
    EXPECT_EQ(edit->GetValue(), "/daten/neu/Export");
    EXPECT_EQ(selection.GetPath(), "/daten/neu/Export");
    EXPECT_EQ(selection.GetFolder(), "Export");

    // Without an edit, the selection only keeps the path.
    CDirectorySelection plain("Ordner", "/tmp", nullptr);
    EXPECT_EQ(plain.GetEdit(), nullptr);
    plain.TakeChosenPath("/tmp/x");
    EXPECT_EQ(plain.GetPath(), "/tmp/x");
}

TEST_F(DialogExTest, MenusBecomeWxMenus)
{
    CMenu menu;
    menu.AppendMenu(MF_STRING, 11047, "Kopieren");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | MF_GRAYED, 11048, "Löschen");
    auto sub = std::make_unique<CMenu>();
    sub->AppendMenu(MF_STRING | MF_CHECKED, 11050, "Neue Tabelle");
    menu.AppendSubMenu(std::move(sub), "Neu");
    // The separator and the submenu each count as an item, giving four. The grayed and checked
    // flags become a disabled and a checked item.
    std::unique_ptr<wxMenu> built(BuildWxMenu(menu));
    ASSERT_EQ(built->GetMenuItemCount(), 4u);
    EXPECT_TRUE(built->FindItemByPosition(1)->IsSeparator());
    EXPECT_FALSE(built->IsEnabled(11048));
    EXPECT_TRUE(built->IsChecked(11050));
    EXPECT_EQ(built->GetLabel(11047), "Kopieren");
}

TEST_F(DialogExTest, ControlsMadeAtRunTimeCarryTheirIdsAndFonts)
{
    wxButton button;
    ASSERT_TRUE(CreateFormButton(button, m_main, 5003, "Übernehmen"));
    EXPECT_EQ(GetControlId(&button), 5003);
    EXPECT_EQ(FindControl(m_main, 5003), &button);
    EXPECT_EQ(button.GetSize(), wxSize(0, 0)) << "the layout places it";
    // Form buttons are made with a light grey background of 224, 224, 224.
    EXPECT_EQ(button.GetBackgroundColour(), wxColour(224, 224, 224));

    CNotifyChangeEdit number;
    // The number edit carries its field key and a limit of 5 characters, is right-aligned and uses
    // the shared fixed font.
    ASSERT_TRUE(CreateFormNumberEdit(number, m_main, 1020, "CExport_BREITE", 5));
    EXPECT_EQ(number.GetFieldKey(), "CExport_BREITE");
    EXPECT_EQ(number.GetMaxChars(), 5);
    EXPECT_TRUE(number.HasFlag(wxTE_RIGHT));
    EXPECT_EQ(number.GetFont(), CreateFixedFont());

    CNotifyChangeEdit memo;
    ASSERT_TRUE(CreateFormMemo(memo, m_main, 1021, "CBedingung_WERT", -1));
    EXPECT_TRUE(memo.IsMultiLine());

    CListCtrlEx list;
    ASSERT_TRUE(CreateFormList(list, m_main, 1022));
    EXPECT_TRUE(list.InReportView());
    EXPECT_EQ(FindControl(m_main, 1022), &list);
    // The controls leave their parent when they go at the end of the test, before the frame does.
}

// ---------------------------------------------------------------------------------------------------------

namespace
{
// A dialog built from the controls of this library and placed by the layout engine, as an editor would.
class SampleDialog : public CDialogEx
{
public:
    // The controls are members: they are created in CreateDialogControls and placed by m_root on
    // every size event.
    CListCtrlEx list;
    CPreviewGrid grid;
    wxStaticText label;
    wxCheckBox header;
    wxChoice separator;
    std::function<void()> whileOpen;

protected:
    // Builds the content, fills it with sample rows and arranges it in m_root as a vertical stack
    // of label, list, grid, option row and button row.
    BOOL CreateDialogControls() override
    {
        SetTitle(wxString::FromUTF8("Tabelle prüfen"));
        SetClientSize(540, 470);
        SetBackgroundColour(wxColour(0xF0, 0xF0, 0xF0));
        CreateFormLabel(label, this, 1001, "Zeilen der Eingabedatei", FALSE, FALSE);
        CreateFormList(list, this, 1002);
        list.InsertColumn(0, "Name", wxLIST_FORMAT_LEFT, 160);
        list.InsertColumn(1, "Datum", wxLIST_FORMAT_LEFT, 120);
        list.InsertColumn(2, "Betrag", wxLIST_FORMAT_RIGHT, 120);
        const char* rows[][3] = {{"Müller", "3.2.2020", "1.234,50"},
                                 {"Schmidt", "", "999,90"},
                                 {"Ärger GmbH", "1.1.2019", "12,00"},
                                 {"Becker", "15.7.2021", "7.000,00"}};
        for (int row = 0; row < 4; ++row)
        {
            list.InsertItem(row, wxString::FromUTF8(rows[row][0]));
            list.SetItem(row, 1, rows[row][1]);
            list.SetItem(row, 2, rows[row][2]);
        }
        // One sort type per column, handed to the list together with the column count.
        const BYTE types[] = {1, 3, 5};
        list.SetColumnSortTypes(types, 3);
        list.EnableHeaderSort(TRUE);
        list.EnableColumnDrag(TRUE);
        // Sorts by the amount column before showing; the test later expects 12,00, the smallest
        // amount, in the first row.
        list.OnHeaderItemClick(2);

        CPreviewGrid::CreateInView(grid, this, 1010);
        grid.AppendCols(3);
        grid.AppendRows(3);
        for (int column = 0; column < 3; ++column)
            grid.SetColLabelValue(column, wxString(static_cast<char>('A' + column)));
        grid.SetCellValue(0, 0, "Spalte");
        grid.SetCellRenderer(0, 0, new CExcelFrameItem);
        grid.SetCellValue(1, 0, wxString::FromUTF8("Müller"));
        grid.SetCellValue(1, 1, "3.2.2020");
        grid.SetCellValue(1, 2, "1.234,50");

        CreateFormCheckBox(header, this, 1003, "Kopfzeile schreiben");
        header.SetValue(true);
        CreateFormComboBox(separator, this, 1004);
        CStringArray separators;
        separators.Add("Semikolon");
        separators.Add("Komma");
        separators.Add("Tabulator");
        FillComboBox(&separator, separators, TRUE);
        separator.SetSelection(0);
        auto* ok = new wxButton(this, wxID_OK, "OK");
        auto* cancel = new wxButton(this, wxID_CANCEL, "Abbrechen");

        // The margin of 8 is what the test later finds as the label's top and the list's left
        // edge, and 120 is the least list height it checks.
        m_root.SetMargins(8, 8, 8, 8);
        m_root.AddItem(NewLayoutWnd(&label, 100, 9999, 20, 20));
        m_root.AddItem(NewLayoutWnd(&list, 200, 9999, 120, 9999));
        m_root.AddItem(NewLayoutWnd(&grid, 200, 9999, 110, 9999));
        auto* options = new CHorizontalLayout;
        options->AddItem(NewLayoutWnd(&header, 180, 180, 26, 26));
        options->AddItem(NewLayoutWnd(&separator, 140, 160, 30, 30));
        // The stretch after the options pushes them to the left; the one before the buttons pushes
        // OK and Cancel to the right.
        options->AddItem(new CLayoutStretch);
        m_root.AddItem(new CLayoutLayout(options));
        auto* buttons = new CHorizontalLayout;
        buttons->AddItem(new CLayoutStretch);
        buttons->AddItem(NewLayoutWnd(ok, 90, 90, 32, 32));
        buttons->AddItem(NewLayoutWnd(cancel, 110, 110, 32, 32));
        m_root.AddItem(new CLayoutLayout(buttons));
        // Every size event arranges the whole layout tree in the current client area, through a
        // CWxWnd view of the dialog.
        Bind(wxEVT_SIZE,
             [this](wxSizeEvent&)
             {
                 CWxWnd view(this);
                 const wxSize client = GetClientSize();
                 m_root.Arrange(&view, 0, 0, client.GetWidth(), client.GetHeight());
             });
        Bind(wxEVT_SHOW,
             [this](wxShowEvent& event)
             {
                 if (event.IsShown() && whileOpen)
                     CallAfter(whileOpen);
                 event.Skip();
             });
        return TRUE;
    }

private:
    // Root of the layout tree, holding the items and the two nested horizontal layouts.
    CVerticalLayout m_root;
};

// Copies what the screen shows of the window into a PNG beside the test program and tells where.
std::filesystem::path SaveDialogScreenshot(wxWindow* window, const std::string& name)
{
    // Update paints any pending areas first, so the shot shows the current content.
    window->Update();
    return qvtest::SaveScreenShot(window, name);
}
}  // namespace

TEST_F(DialogExTest, SampleDialogRendersWithTheLayout)
{
    SampleDialog dialog;
    dialog.Create(5087, m_main);
    std::filesystem::path shot;
    wxImage image;
    std::unique_ptr<CProgressWnd> progress;
    // Each step runs from the dialog's own loop once the screen had time to draw what the step before showed;
    // the checks do not depend on when that is.
    int step = 0;
    // A one-shot timer chains the steps. Step 0 saves the dialog shot and opens a progress window
    // at 42 of 100. The next step saves that window, closes it and clicks OK, returning without
    // restarting the timer.
    wxTimer timer;
    timer.Bind(wxEVT_TIMER,
               [&](wxTimerEvent&)
               {
                   switch (step++)
                   {
                       case 0:
                           shot = SaveDialogScreenshot(&dialog, "SampleDialog");
                           image = wxImage(wxString::FromUTF8(shot.string()), wxBITMAP_TYPE_PNG);
                           progress = std::make_unique<CProgressWnd>(&dialog, "Berechne");
                           progress->SetSavePosition(FALSE);
                           progress->SetRange(0, 100, 1);
                           progress->SetText("Datei wird gelesen", TRUE);
                           progress->SetPos(42);
                           break;
                       default:
                           SaveDialogScreenshot(progress->GetWindow(), "ProgressWindow");
                           progress.reset();
                           Click(&dialog, wxID_OK);
                           return;
                   }
                   timer.StartOnce(300);
               });
    // The first step starts 300 ms after the dialog is shown.
    dialog.whileOpen = [&] { timer.StartOnce(300); };
    EXPECT_EQ(dialog.DoModal(), 1);

    // The layout placed the controls inside the client area, one below the other.
    const wxRect list = dialog.list.GetRect();
    const wxRect grid = dialog.grid.GetRect();
    EXPECT_EQ(list.GetLeft(), 8);
    EXPECT_EQ(dialog.label.GetRect().GetTop(), 8);
    EXPECT_GE(list.GetHeight(), 120);
    EXPECT_GT(grid.GetTop(), list.GetBottom());
    EXPECT_LE(dialog.FindWindow(wxID_CANCEL)->GetRect().GetRight(), dialog.GetClientSize().GetWidth() - 8);
    // Sorting by the amount column put 12,00 in the first row.
    EXPECT_EQ(dialog.list.GetItemText(0, 2), "12,00");

    ASSERT_TRUE(std::filesystem::exists(shot));
    ASSERT_TRUE(image.IsOk());
    // The saved image is as wide as the whole dialog window, not just its client area.
    EXPECT_EQ(image.GetWidth(), dialog.GetSize().GetWidth());
}

TEST_F(DialogExTest, ChosenFileGoesIntoTheEditAndCancelKeepsIt)
{
    auto* edit = new wxTextCtrl(m_main, wxID_ANY, "/daten/alt.csv");
    CString seenInitial;
    BOOL seenOpen = TRUE;
    CString answer = "/daten/neu.csv";
    // The runner stands in for the file dialog. It receives the edit's text as the start, the
    // wildcard with the trailing "||" removed and the open flag, and returns the chosen path.
    SetFileDialogRunner(
        [&](const CString& initial, const wxString& wildcard, BOOL open)
        {
            seenInitial = initial;
            seenOpen = open;
            EXPECT_EQ(wildcard, "CSV (*.csv)|*.csv");
            return answer;
        });
    EXPECT_EQ(BrowseForFile(edit, "CSV (*.csv)|*.csv||", FALSE), "/daten/neu.csv");
    EXPECT_EQ(seenInitial, "/daten/alt.csv");
    EXPECT_FALSE(seenOpen);
    EXPECT_EQ(edit->GetValue(), "/daten/neu.csv");

    // An empty answer counts as cancelled: BrowseForFile returns an empty text and the edit keeps
    // its value.
    answer = CString();
    EXPECT_EQ(BrowseForFile(edit, "CSV (*.csv)|*.csv||", TRUE), "");
    EXPECT_EQ(edit->GetValue(), "/daten/neu.csv");
    SetFileDialogRunner(nullptr);
}
