#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <wx/app.h>
#include <wx/aui/dockart.h>
#include <wx/choice.h>
#include <wx/display.h>
#include <wx/image.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include "../../controls/EditTestSupport.h"
#include "controls/CheckBox.h"
#include "controls/DialogUtilities.h"
#include "controls/PreviewGrid.h"
#include "controls/WxConvert.h"
#include "foundation/runtime/JobList.h"
#include "foundation/system/CommandLine.h"
#include "foundation/system/SystemFolders.h"
#include "model/CurrentEntry.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "model/views/Projekt_Dialog.h"
#include "platform/Exception.h"
#include "platform/SystemErrorText.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"
#include "shell/LogManager.h"
#include "shell/MainApp.h"
#include "shell/MultiDocTemplate.h"
#include "shell/Options.h"
#include "shell/ProfileSettings.h"
#include "shell/RegistryDefaults.h"
#include "shell/views/DockLog.h"
#include "shell/views/JobAktualisieren.h"
#include "shell/views/LogCtrl.h"
#include "shell/views/MDIChildProjectTreeWithFormular.h"
#include "shell/views/MainFrame.h"
#include "shell/views/MainFrameFixture.h"
#include "support/ScreenShot.h"
#include "support/StderrWatch.h"
#include "support/TestProcess.h"
#include "support/TestSupport.h"
#include "tables/AsciiColumn.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/ColumnFormatText.h"
#include "tables/JobCheckToExport.h"
#include "tables/views/AsciiColumn_Dialog.h"
#include "tables/views/AsciiTable_Dialog.h"
#include "tables/views/ColumnFormatView.h"

namespace fs = std::filesystem;

namespace
{
// A project with one input table reading kunden.csv and one export table writing out.csv, both in the folder. A test
// that needs more in the project adds it before the project is written.
fs::path WriteProject(const fs::path& folder, const std::function<void(CProjekt*)>& amend = {})
{
    qvtest::WriteFile(folder / "kunden.csv", "Nr;Name;Ort\n1;Meier;Bonn\n2;Schulz;Köln\n");
    CXML_Quorvel_Dokument document;
    CProjekt* project = document.GetProjekt();
    project->SetName("Kunden");
    auto* table = new CAsciiTable;
    table->SetName("Kunden");
    table->SetHasHeader(TRUE);
    table->SetFilename(CString((folder / "kunden.csv").string().c_str()));
    for (const char* name : {"Nr", "Name", "Ort"})
        table->GetColumnNames().Add(name);
    CObArray* inputs = project->GetInputTables();
    table->AddToList(&inputs, project, FALSE);
    auto* exportTable = new CAsciiExportTable;
    exportTable->SetFilename(CString((folder / "out.csv").string().c_str()));
    for (const char* name : {"Ort", "Name"})
    {
        auto* column = new CAsciiColumn;
        column->SetName(name);
        column->SetSource(CString("Kunden.") + name);
        exportTable->AddColumn(column);
    }
    CObArray* exports = project->GetExportTables();
    exportTable->AddToList(&exports, project, FALSE);
    if (amend)
        amend(project);
    const fs::path file = folder / "kunden.quorv";
    qvtest::WriteFile(file, document.BuildProjectXml().str());
    return file;
}

fs::path SaveScreenshot(wxWindow* window, const std::string& name)
{
    // The X server draws asynchronously: give it a few rounds before reading the screen back.
    window->Raise();
    window->Refresh();
    for (int i = 0; i < 20; ++i)
    {
        window->Update();
        wxTheApp->Yield(true);
        wxTheApp->ProcessIdle();
        wxMilliSleep(30);
    }
    return qvtest::SaveScreenShot(window, name);
}

class MainFrameTest : public mainframetest::MainFrameFixture
{
protected:
    void SetUp() override
    {
        MainFrameFixture::SetUp();
        CMainFrame::SetLauncher([this](const CString& target) { m_launched.push_back(target); });
        WriteProfileInt("Settings", "ApplicationLook", 1);
        for (int i = 1; i <= 8; ++i)
            WriteProfileString("Recent File List", CString("File") + std::to_string(i).c_str(), CString());
    }

    void TearDown() override
    {
        CloseFrame();
        MainFrameFixture::TearDown();
        CMainFrame::SetLauncher(nullptr);
        SetFileDialogRunner(nullptr);
    }

    CMainFrame* NewFrame()
    {
        m_frame = new CMainFrame();
        m_frame->Show();
        Pump();
        return m_frame;
    }

    void CloseFrame()
    {
        if (m_frame && theMainFrame == m_frame)
        {
            m_frame->Close(true);
            Pump();
        }
        m_frame = nullptr;
    }

    // Clicks a ribbon button the way the ribbon reports it.
    void Click(int wxId)
    {
        wxRibbonButtonBar* bar = m_frame->FindButtonBar(wxId);
        ASSERT_NE(bar, nullptr) << wxId;
        wxRibbonButtonBarEvent event(wxEVT_RIBBONBUTTONBAR_CLICKED, wxId, bar, bar->GetItemById(wxId));
        event.SetEventObject(bar);
        bar->GetEventHandler()->ProcessEvent(event);
    }

    qvtest::TempDir m_dir;
    std::vector<CString> m_launched;
};
}  // namespace

// The screen reads back reliably only once per run, so this test comes first and takes the one picture.
TEST_F(MainFrameTest, AConvertedProjectShowsInLogAndStatusBar)
{
    const fs::path project = WriteProject(m_dir.Path());
    NewFrame();
    CDocument* document = m_frame->OpenProject(CString(project.string().c_str()));
    ASSERT_NE(document, nullptr);
    theCurrentEntry = static_cast<CXML_Quorvel_Dokument*>(document)->GetProjekt();
    if (!m_frame->IsHistoryVisible())
        Click(CMainFrame::idHistory);
    Click(CMainFrame::idStartConversion);
    EXPECT_TRUE(m_frame->GetStatusBar()->GetStatusText().Contains(" erstellt."));
    SaveScreenshot(m_frame, "MainFrame-project");
}

TEST_F(MainFrameTest, LookCommandsAndStoredLooksFallBackToTheFirst)
{
    struct Case
    {
        int command;
        int look;
    };
    const Case cases[] = {{CMainFrame::idLookCarbon, 2}, {CMainFrame::idLook2003, 3}, {CMainFrame::idLookScenic, 4},
                          {CMainFrame::idLook2007, 5},   {CMainFrame::idLookXP, 1},   {CMainFrame::idLook2008, 1}};
    NewFrame();
    for (const Case& c : cases)
    {
        wxCommandEvent event(wxEVT_MENU, c.command);
        m_frame->GetRibbonBar()->GetEventHandler()->ProcessEvent(event);
        EXPECT_EQ(m_frame->GetLook(), c.look) << c.command;
        EXPECT_EQ(GetProfileInt("Settings", "ApplicationLook", -1), c.look) << c.command;
    }
    CloseFrame();

    for (int stored : {0, 7, 3})
    {
        WriteProfileInt("Settings", "ApplicationLook", stored);
        NewFrame();
        EXPECT_EQ(m_frame->GetLook(), stored == 3 ? 3 : 1) << stored;
        CloseFrame();
    }
}

TEST_F(MainFrameTest, AutomaticConversionFollowsTheStoredOptionAndTogglesInMemoryOnly)
{
    const std::pair<const char*, bool> cases[] = {{"N", false}, {"Y", true}, {"x", true}, {"n", true}};
    for (const auto& [stored, on] : cases)
    {
        WriteProfileString("COptions", "AutomatischStarten", stored);
        NewFrame();
        EXPECT_EQ(m_frame->IsRibbonButtonChecked(CMainFrame::idAutoConversion), on) << stored;
        Click(CMainFrame::idAutoConversion);
        EXPECT_EQ(theOptions.GetAutomatischStarten() != FALSE, !on) << stored;
        EXPECT_EQ(m_frame->IsRibbonButtonChecked(CMainFrame::idAutoConversion), !on) << stored;
        EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), CString(stored));
        CloseFrame();
    }
}

TEST_F(MainFrameTest, TheToggleIsStoredOnlyWhenTheOptionsDialogIsConfirmed)
{
    bool confirm = false;
    CMainFrame::SetOptionsDialogRunner([&confirm](wxWindow*) { return confirm; });
    NewFrame();
    Click(CMainFrame::idAutoConversion);
    Click(CMainFrame::idOptions);
    EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), CString("N"));
    // A dialog that fails with an exception leaves the frame running and saves nothing.
    CMainFrame::SetOptionsDialogRunner([](wxWindow*) -> bool { throw CException(); });
    Click(CMainFrame::idOptions);
    EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), CString("N"));
    CMainFrame::SetOptionsDialogRunner([&confirm](wxWindow*) { return confirm; });
    confirm = true;
    Click(CMainFrame::idOptions);
    EXPECT_EQ(GetProfileString("COptions", "AutomatischStarten", ""), CString("Y"));
    CMainFrame::SetOptionsDialogRunner(nullptr);
}

TEST_F(MainFrameTest, HistoryToggledTwiceIsBackAndTheCheckBoxFollows)
{
    NewFrame();
    ASSERT_NE(m_frame->GetLogPane(), nullptr);
    const bool before = m_frame->IsHistoryVisible();
    Click(CMainFrame::idHistory);
    EXPECT_NE(m_frame->IsHistoryVisible(), before);
    EXPECT_EQ(m_frame->IsRibbonButtonChecked(CMainFrame::idHistory), !before);
    Click(CMainFrame::idHistory);
    EXPECT_EQ(m_frame->IsHistoryVisible(), before);
    EXPECT_EQ(m_frame->IsRibbonButtonChecked(CMainFrame::idHistory), before);
    EXPECT_EQ(m_frame->GetAuiManager().GetPane(m_frame->GetLogPane()).caption, "Historie");

    // The pane layout at close is the one of the next start.
    Click(CMainFrame::idHistory);
    const bool atClose = m_frame->IsHistoryVisible();
    CloseFrame();
    NewFrame();
    EXPECT_EQ(m_frame->IsHistoryVisible(), atClose);
    EXPECT_EQ(m_frame->IsRibbonButtonChecked(CMainFrame::idHistory), atClose);
}

// The pane's own close button hides it as the ribbon does; the check box follows, and a click brings it back.
TEST_F(MainFrameTest, HistoryClosedByItsOwnButtonIsUntickedAndAClickShowsItAgain)
{
    NewFrame();
    wxWindow* pane = m_frame->GetLogPane();
    ASSERT_NE(pane, nullptr);
    if (!m_frame->IsHistoryVisible())
        Click(CMainFrame::idHistory);
    Pump();
    ASSERT_TRUE(m_frame->IsHistoryVisible());
    ASSERT_TRUE(m_frame->IsRibbonButtonChecked(CMainFrame::idHistory));

    // The close button sits at the right end of the caption bar, right above the pane's window.
    wxAuiDockArt* art = m_frame->GetAuiManager().GetArtProvider();
    const wxRect window = pane->GetRect();
    const wxPoint closeButton(window.GetRight() - 3 - art->GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE) / 2,
                              window.GetTop() - art->GetMetric(wxAUI_DOCKART_CAPTION_SIZE) / 2);
    for (wxEventType type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP})
    {
        wxMouseEvent mouse(type);
        mouse.SetPosition(closeButton);
        mouse.SetEventObject(m_frame);
        m_frame->GetEventHandler()->ProcessEvent(mouse);
    }
    Pump();
    ASSERT_FALSE(m_frame->IsHistoryVisible());
    EXPECT_FALSE(m_frame->IsRibbonButtonChecked(CMainFrame::idHistory));

    Click(CMainFrame::idHistory);
    EXPECT_TRUE(m_frame->IsHistoryVisible());
    EXPECT_TRUE(m_frame->IsRibbonButtonChecked(CMainFrame::idHistory));
}

TEST_F(MainFrameTest, LogEventsReachTheStatusBarAndThePane)
{
    NewFrame();
    const int rows = m_frame->GetLogPane() ? 1 : 0;
    ASSERT_EQ(rows, 1);
    theLog.AddEvent("Export", "Eine Meldung für die Statuszeile");
    EXPECT_EQ(m_frame->GetStatusBar()->GetStatusText(), wxString::FromUTF8("Eine Meldung für die Statuszeile"));
    CloseFrame();
    // Without the frame the log still takes events.
    theLog.AddMessage("ohne Fenster");
}

// A log event while the status bar is still smaller than its borders, as the toolkit's placeholder leaves it until
// the window manager has placed the window: the text shows once the bar has its size, and no drawing gets a
// rectangle of negative size. The text would show either way; a rectangle of negative size shows only as the drawing
// library's report on standard error.
TEST_F(MainFrameTest, ALogEventBeforeTheWindowIsPlacedShowsOnceTheStatusBarHasItsSize)
{
    qvtest::StderrWatch& watch = qvtest::GuiTestStderrWatch();
    ASSERT_TRUE(watch.IsRunning()) << "nothing watches standard error for the drawing library's reports";
    NewFrame();
    wxStatusBar* bar = m_frame->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    const wxSize placed = bar->GetSize();
    EXPECT_EQ(watch.TakeReports(), std::vector<std::string>()) << "opening the window";
    bar->SetSize(wxSize(3, 1));
    theLog.AddEvent("Export", "Vor dem Platzieren");
    bar->SetSize(placed);
    Pump();
    EXPECT_EQ(bar->GetStatusText(), "Vor dem Platzieren");
    EXPECT_EQ(watch.TakeReports(), std::vector<std::string>());
}

TEST_F(MainFrameTest, ConversionNeedsASelectedEntryOfAProject)
{
    const fs::path project = WriteProject(m_dir.Path());
    NewFrame();
    Click(CMainFrame::idStartConversion);
    EXPECT_FALSE(fs::exists(m_dir / "out.csv"));

    CDocument* document = m_frame->OpenProject(CString(project.string().c_str()));
    ASSERT_NE(document, nullptr);
    theCurrentEntry = static_cast<CXML_Quorvel_Dokument*>(document)->GetProjekt();
    Click(CMainFrame::idStartConversion);
    ASSERT_TRUE(fs::exists(m_dir / "out.csv"));
    EXPECT_EQ(qvtest::ReadFile(m_dir / "out.csv"), "Ort;Name\nBonn;Meier\nKöln;Schulz\n");
    EXPECT_TRUE(m_frame->GetStatusBar()->GetStatusText().Contains(" erstellt."));
}

TEST_F(MainFrameTest, OpenSaveCloseAndReopenTheMostRecentProject)
{
    const fs::path project = WriteProject(m_dir.Path());
    const CString path(project.string().c_str());
    NewFrame();
    CDocument* document = m_frame->OpenProject(path);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(m_frame->OpenProject(path), document);
    EXPECT_EQ(m_frame->GetNotebook()->GetPageCount(), 1u);
    EXPECT_EQ(m_frame->GetActiveDocument(), document);
    ASSERT_EQ(CMainFrame::LoadRecentFileList().size(), 1u);
    EXPECT_EQ(CMainFrame::LoadRecentFileList()[0], path);

    // Cancel at the save question keeps the program running with the project open.
    document->SetModifiedFlag(TRUE);
    m_ui.PushAnswer(IDCANCEL);
    m_frame->Close(false);
    Pump();
    ASSERT_EQ(theMainFrame, m_frame);
    EXPECT_EQ(m_frame->GetNotebook()->GetPageCount(), 1u);
    ASSERT_FALSE(m_ui.Requests().empty());
    EXPECT_TRUE(m_ui.Requests().back().text.Find("speichern?") >= 0);

    // Saving writes the backup of the previous file.
    Click(wxID_SAVE);
    EXPECT_TRUE(fs::exists(m_dir / "kunden.xbak"));
    EXPECT_FALSE(document->IsModified());

    document->SetModifiedFlag(TRUE);
    m_ui.PushAnswer(IDYES);
    m_frame->Close(false);
    Pump();
    EXPECT_EQ(theMainFrame, nullptr);
    m_frame = nullptr;
    EXPECT_TRUE(GetOpenDocuments().empty());

    // The next start without a project argument reopens it.
    NewFrame();
    m_frame->StartUp();
    Pump();
    ASSERT_NE(m_frame->GetActiveDocument(), nullptr);
    EXPECT_EQ(m_frame->GetActiveDocument()->GetPathName(), path);
    EXPECT_TRUE(theJobList.HasJob("CheckToExport"));
}

TEST_F(MainFrameTest, ClosingAPageAsksFirstAndAMissingRecentFileLeavesTheList)
{
    const fs::path project = WriteProject(m_dir.Path());
    NewFrame();
    CDocument* document = m_frame->OpenProject(CString(project.string().c_str()));
    ASSERT_NE(document, nullptr);
    document->SetModifiedFlag(TRUE);
    m_ui.PushAnswer(IDCANCEL);
    Click(wxID_CLOSE);
    EXPECT_EQ(m_frame->GetNotebook()->GetPageCount(), 1u);
    m_ui.PushAnswer(IDNO);
    Click(wxID_CLOSE);
    EXPECT_EQ(m_frame->GetNotebook()->GetPageCount(), 0u);
    EXPECT_TRUE(GetOpenDocuments().empty());

    fs::remove(project);
    wxCommandEvent recent(wxEVT_MENU, wxID_FILE1);
    m_frame->GetEventHandler()->ProcessEvent(recent);
    EXPECT_EQ(m_frame->GetRecentFiles().GetCount(), 0u);
    EXPECT_TRUE(CMainFrame::LoadRecentFileList().empty());
}

TEST_F(MainFrameTest, ClosingAChangedNewProjectAsksAboutUnbenannt)
{
    constexpr int kProjectNewFolder = 10015;
    NewFrame();
    Click(wxID_NEW);
    Pump();
    ASSERT_NE(Window(), nullptr);
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(Window()->GetDocument());
    ASSERT_NE(document, nullptr);
    // The project's context menu adds a folder, as a person's pick delivers it to the project window.
    ASSERT_EQ(Tree()->GetSelectedEntry(), document->GetProjekt());
    wxCommandEvent newFolder(wxEVT_MENU, kProjectNewFolder);
    newFolder.SetEventObject(Window());
    Window()->GetEventHandler()->ProcessEvent(newFolder);
    Pump();
    ASSERT_TRUE(document->IsModified());
    // The title of a project without a file is only the mark of a change.
    EXPECT_EQ(document->GetTitle(), "*");

    m_ui.PushAnswer(IDCANCEL);
    Click(wxID_CLOSE);
    ASSERT_EQ(m_ui.Requests().size(), 1u);
    EXPECT_EQ(m_ui.Requests().back().text, "Änderungen in unbenannt speichern?");
    EXPECT_EQ(m_frame->GetNotebook()->GetPageCount(), 1u);
    document->SetModifiedFlag(FALSE);
}

TEST_F(MainFrameTest, NamedProjectOpensOnceWithTheCommandLineFilesAndNoRecentOne)
{
    const fs::path project = WriteProject(m_dir.Path());
    const fs::path other = m_dir / "neu.csv";
    qvtest::WriteFile(other, "Nr;Name;Ort\n");
    WriteProfileString("Recent File List", "File1", CString((m_dir / "fehlt.quorv").string().c_str()));
    const std::string projectArg = project.string(), sourceArg = other.string();
    const char* argv[] = {"quorvel", projectArg.c_str(), "-s", sourceArg.c_str(), "-d", "\"ziel.csv\""};
    SetCommandLineFromArgs(6, argv);
    NewFrame();
    m_frame->StartUp();
    Pump();
    SetCommandLineFromArgs(1, argv);
    EXPECT_TRUE(m_ui.Requests().empty());
    ASSERT_EQ(GetOpenDocuments().size(), 1u);
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->GetActiveDocument());
    ASSERT_NE(document, nullptr);
    auto* table = static_cast<CAsciiTable*>(document->GetProjekt()->GetInputTables()->GetAt(0));
    auto* exportTable = static_cast<CAsciiExportTable*>(document->GetProjekt()->GetExportTables()->GetAt(0));
    EXPECT_EQ(CString(table->GetFilename()), CString(sourceArg.c_str()));
    EXPECT_EQ(CString(exportTable->GetFilename()), CString("ziel.csv"));
}

// A project named relative to the folder the program starts in is remembered by its whole path: from another folder,
// a start without arguments and a pick from "Zuletzt geöffnete Dateien" both open it.
TEST_F(MainFrameTest, AProjectOpenedByARelativeNameReopensFromAnotherFolder)
{
    const fs::path project = WriteProject(m_dir.Path());
    const fs::path elsewhere = m_dir / "anderswo";
    fs::create_directory(elsewhere);
    // The test's own folder comes back however the test ends: the temporary folders go with it.
    struct RestoreCurrentFolder
    {
        fs::path saved = fs::current_path();
        ~RestoreCurrentFolder() { fs::current_path(saved); }
    } restore;
    struct Case
    {
        const char* name;
        std::function<void(CMainFrame*)> reopen;
    };
    const Case cases[] = {
        {"a start without arguments", [](CMainFrame* frame) { frame->StartUp(); }},
        {"the first file of the list",
         [](CMainFrame* frame)
         {
             wxCommandEvent pick(wxEVT_MENU, wxID_FILE1);
             frame->GetEventHandler()->ProcessEvent(pick);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        fs::current_path(m_dir.Path());
        const char* argv[] = {"quorvel", "kunden.quorv"};
        SetCommandLineFromArgs(2, argv);
        NewFrame();
        m_frame->StartUp();
        Pump();
        SetCommandLineFromArgs(1, argv);
        const bool opened = m_frame->GetActiveDocument() != nullptr;
        CloseFrame();
        fs::current_path(elsewhere);
        ASSERT_TRUE(opened);

        NewFrame();
        c.reopen(m_frame);
        Pump();
        EXPECT_TRUE(m_ui.Requests().empty()) << m_ui.Requests().front().text;
        ASSERT_NE(m_frame->GetActiveDocument(), nullptr);
        EXPECT_EQ(fs::path(m_frame->GetActiveDocument()->GetPathName().str()), project);
        CloseFrame();
    }
}

TEST_F(MainFrameTest, RegisteredCommandsAndTheAboutButtonChangeNothing)
{
    NewFrame();
    theJobList.RemoveAll();
    PostMainWindowCommand(RegisterWindowMessage("KESTODOCUMENTCHANGED"), 0);
    Pump();
    EXPECT_FALSE(theJobList.HasJob("CheckToExport"));
    PostMainWindowCommand(RegisterWindowMessage("KESTOPOSTCREATEWINDOW"), 0);
    Pump();
    EXPECT_TRUE(theJobList.HasJob("CheckToExport"));
    wxRibbonBarEvent about(wxEVT_RIBBONBAR_HELP_CLICK, m_frame->GetRibbonBar()->GetId());
    m_frame->GetRibbonBar()->GetEventHandler()->ProcessEvent(about);
    EXPECT_TRUE(m_launched.empty());
}

TEST_F(MainFrameTest, HelpFileNextToTheProgramWins)
{
    const fs::path html = m_dir / "Dokumentation" / "html";
    const CString folder(m_dir.Path().string().c_str());
    EXPECT_TRUE(CMainFrame::FindHelpFile(folder).IsEmpty());
    fs::create_directories(html);
    qvtest::WriteFile(html / "Quorvel.chm", "x");
    EXPECT_EQ(CMainFrame::FindHelpFile(folder), CString((html / "Quorvel.chm").string().c_str()));
    qvtest::WriteFile(m_dir / "Quorvel.chm", "x");
    EXPECT_EQ(CMainFrame::FindHelpFile(folder), CString((m_dir / "Quorvel.chm").string().c_str()));

    NewFrame();
    if (CMainFrame::FindHelpFile(GetProgramFolder()).IsEmpty())
    {
        Click(CMainFrame::idShowHelp);
        ASSERT_FALSE(m_ui.Requests().empty());
        EXPECT_EQ(m_ui.Requests().back().text, CString("Hilfedatei nicht gefunden."));
        EXPECT_TRUE(m_launched.empty());
    }
    Click(CMainFrame::idMakerHomepage);
    ASSERT_EQ(m_launched.size(), 1u);
    EXPECT_TRUE(m_launched[0].Find("http") == 0);
}

TEST_F(MainFrameTest, TimerRunsDeferredJobs)
{
    NewFrame();
    bool ran = false;
    RunOnMainThread(
        300, [&ran]() { ran = true; }, "MainFrameTestJob");
    for (int i = 0; i < 200 && !ran; ++i)
    {
        wxMilliSleep(20);
        wxTheApp->Yield(true);
    }
    EXPECT_TRUE(ran);
}

TEST_F(MainFrameTest, RefreshJobRunsOnceThroughTheJobList)
{
    NewFrame();
    theJobList.RemoveAll();
    auto* job = new CJobAktualisieren;
    job->QueueAndWait();
    EXPECT_FALSE(theJobList.HasJob("Aktualisieren"));
}

TEST_F(MainFrameTest, ANameTypedWithoutExtensionIsSavedWithTheProjectsOne)
{
    struct Case
    {
        const char* typed;
        const char* written;
    };
    // Only a name without any extension gets one; a folder's point is no extension of the file.
    const Case cases[] = {{"meintest", "meintest.quorv"},
                          {"mein.test", "mein.test"},
                          {"alt.quorv", "alt.quorv"},
                          {"ordner.x/neu", "ordner.x/neu.quorv"}};
    fs::create_directories(m_dir / "ordner.x");
    CString typed;
    wxString seenWildcard;
    BOOL seenOpen = TRUE;
    SetFileDialogRunner(
        [&](const CString&, const wxString& wildcard, BOOL open)
        {
            seenWildcard = wildcard;
            seenOpen = open;
            return typed;
        });
    NewFrame();
    for (const Case& c : cases)
    {
        Click(wxID_NEW);
        typed = CString((m_dir / c.typed).string().c_str());
        Click(wxID_SAVEAS);
        const CString written((m_dir / c.written).string().c_str());
        EXPECT_TRUE(fs::is_regular_file(m_dir / c.written)) << c.typed;
        ASSERT_NE(m_frame->GetActiveDocument(), nullptr);
        EXPECT_EQ(m_frame->GetActiveDocument()->GetPathName(), written) << c.typed;
        if (std::string(c.typed) != c.written)
        {
            EXPECT_FALSE(fs::exists(m_dir / c.typed)) << c.typed;
        }
    }
    EXPECT_EQ(seenWildcard, "Quorvel (*.quorv)|*.quorv");
    EXPECT_FALSE(seenOpen);

    // Saving a new project asks the same way. The dialog asked about "meintest", which does not exist; the
    // project it would replace is asked about before it is replaced.
    Click(wxID_NEW);
    CDocument* fresh = m_frame->GetActiveDocument();
    ASSERT_NE(fresh, nullptr);
    typed = CString((m_dir / "meintest").string().c_str());
    const CString replaced((m_dir / "meintest.quorv").string().c_str());
    m_ui.PushAnswer(IDNO);
    Click(wxID_SAVE);
    ASSERT_FALSE(m_ui.Requests().empty());
    EXPECT_EQ(m_ui.Requests().back().text, replaced + " ist bereits vorhanden. Möchten Sie sie ersetzen?");
    EXPECT_TRUE(fresh->GetPathName().IsEmpty());
    m_ui.PushAnswer(IDYES);
    Click(wxID_SAVE);
    EXPECT_EQ(fresh->GetPathName(), replaced);
    EXPECT_FALSE(fs::exists(m_dir / "meintest"));
}

TEST_F(MainFrameTest, TheFirstStartOpensLargeAndCentredAndAStoredPlacementRulesAfterwards)
{
    const char* const edges[4] = {"rcNormalPositionLeft", "rcNormalPositionTop", "rcNormalPositionRight",
                                  "rcNormalPositionBottom"};
    WriteProfileInt("MainFrame", "showCmd", 1);
    // The first start finds either nothing or the defaults the start wrote.
    for (bool defaults : {true, false})
    {
        for (int i = 0; i < 4; ++i)
        {
            if (defaults)
                WriteProfileInt("MainFrame", edges[i], kDefaultFramePlacement[i]);
            else
                WriteProfileString("MainFrame", edges[i], CString());
        }
        NewFrame();
        const wxRect area = wxDisplay(m_frame).GetClientArea();
        const wxRect rect = m_frame->GetRect();
        EXPECT_GE(rect.GetWidth(), area.GetWidth() * 3 / 4) << defaults;
        EXPECT_GE(rect.GetHeight(), area.GetHeight() * 3 / 4) << defaults;
        EXPECT_TRUE(area.Contains(rect)) << rect.x << "," << rect.y << " " << rect.width << "x" << rect.height;
        EXPECT_NEAR(rect.GetLeft() - area.GetLeft(), area.GetRight() - rect.GetRight(), 2) << defaults;
        EXPECT_NEAR(rect.GetTop() - area.GetTop(), area.GetBottom() - rect.GetBottom(), 2) << defaults;
        CloseFrame();
    }

    const int placed[4] = {100, 50, 900, 650};
    for (int i = 0; i < 4; ++i)
        WriteProfileInt("MainFrame", edges[i], placed[i]);
    NewFrame();
    EXPECT_EQ(m_frame->GetRect(), wxRect(100, 50, 800, 600));
}

TEST_F(MainFrameTest, AFileThatHoldsNoProjectSaysWhyItCannotBeOpened)
{
    qvtest::WriteFile(m_dir / "text.quorv", "kein XML <<<");
    qvtest::WriteFile(m_dir / "bild.quorv", "<svg><rect/></svg>");
    qvtest::WriteFile(m_dir / "leer.quorv", "");
    fs::create_directories(m_dir / "ordner.quorv");
    const std::pair<const char*, CString> cases[] = {
        {"fehlt.quorv", CString(SystemErrorText(ENOENT)) + "."},
        {"ordner.quorv", CString(SystemErrorText(EISDIR)) + "."},
        {"text.quorv", "Die Datei ist keine XML-Datei (Fehler in Zeile 1)."},
        {"bild.quorv", "Die Datei enthält kein Quorvel-Projekt."},
        {"leer.quorv", "Die Datei ist leer."},
    };
    NewFrame();
    for (const auto& [name, reason] : cases)
    {
        const CString path((m_dir / name).string().c_str());
        EXPECT_EQ(m_frame->OpenProject(path), nullptr) << name;
        ASSERT_FALSE(m_ui.Requests().empty());
        EXPECT_EQ(m_ui.Requests().back().text, "Die Projektdatei " + path + " konnte nicht gelesen werden: " + reason);
    }
    EXPECT_EQ(m_frame->GetNotebook()->GetPageCount(), 0u);
    EXPECT_TRUE(GetOpenDocuments().empty());
}

TEST_F(MainFrameTest, AnInputTableWhoseFileCannotBeReadSaysSoInTheStatusBarAndTheLog)
{
    // A file that is there but cannot be read is an error, and so is one that never closes a quoted field or closes
    // one over lines inside a field. The view says it as the conversion does, and names what stands where the file
    // should ("%1" stands for the file's name). A file that is not there is said in the status bar alone: a name
    // being typed names nothing until it is complete, and the log would fill with every name on the way.
    enum class Input
    {
        Missing,
        Folder,
        Pipe,
        Device,
        OpenQuote,
        StrayQuote,
    };
    const std::string notRegular = "%1 ist keine gew\xC3\xB6hnliche Datei, sondern ";
    const std::pair<Input, std::string> cases[] = {
        {Input::Missing, ""},
        {Input::Folder, notRegular + "ein Ordner"},
        {Input::Pipe, notRegular + "eine Pipe"},
        {Input::Device, notRegular + "ein Ger\xC3\xA4t"},
        {Input::OpenQuote,
         "Das in Zeile 3 mit einem Anf\xC3\xBChrungszeichen ge\xC3\xB6"
         "ffnete Feld wird bis zum Dateiende nicht geschlossen"},
        {Input::StrayQuote,
         "Das in Zeile 2 mit einem Anf\xC3\xBChrungszeichen ge\xC3\xB6"
         "ffnete Feld wird in Zeile 3 von einem Anf\xC3\xBChrungszeichen geschlossen, auf das weder ein "
         "Trennzeichen noch ein Zeilenende folgt"},
    };
    for (const auto& [kind, pattern] : cases)
    {
        const fs::path project = WriteProject(m_dir.Path());
        const fs::path input = m_dir / "kunden.csv";
        fs::remove(input);
        if (kind == Input::Folder)
            fs::create_directory(input);
        if (kind == Input::Pipe)
        {
            ASSERT_EQ(::mkfifo(input.c_str(), 0600), 0);
        }
        if (kind == Input::Device)
            fs::create_symlink("/dev/null", input);
        if (kind == Input::OpenQuote)
            qvtest::WriteFile(input, "Nr;Name;Ort\n1;Meier;Bonn\n2;\"Schulz;K\xC3\xB6ln\n");
        if (kind == Input::StrayQuote)
            qvtest::WriteFile(input, "Nr;Name;Ort\n1;\"Meier;Bonn\n2;\"Schulz\" jun.;K\xC3\xB6ln\n");
        CString reason(pattern);
        reason.Replace("%1", CString(input.string().c_str()));
        const bool logged = kind != Input::Missing;
        NewFrame();
        if (!m_frame->IsHistoryVisible())
            Click(CMainFrame::idHistory);
        auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->OpenProject(CString(project.string().c_str())));
        ASSERT_NE(document, nullptr);
        auto* table = static_cast<CAsciiTable*>(document->GetProjekt()->GetInputTables()->GetAt(0));
        auto* log = dynamic_cast<CDockLog*>(m_frame->GetLogPane());
        ASSERT_NE(log, nullptr);
        const long before = log->GetList()->GetItemCount();
        SelectInTree(table);
        auto* view = dynamic_cast<CAsciiTable_Dialog*>(Tree()->GetRightPane());
        ASSERT_NE(view, nullptr);

        const CString expected =
            logged
                ? "Die Quelldatei " + CString(input.string().c_str()) + " konnte nicht gelesen werden: " + reason + "."
                : "Die Quelldatei " + CString(input.string().c_str()) + " wurde nicht gefunden.";
        const CString status = CStringFromWx(m_frame->GetStatusBar()->GetStatusText());
        const long last = log->GetList()->GetItemCount() - 1;
        EXPECT_EQ(status, expected);
        if (logged)
        {
            ASSERT_GE(last, before);
            EXPECT_EQ(log->GetList()->GetItemText(last, 1), "Fehler");
            EXPECT_EQ(CStringFromWx(log->GetList()->GetItemText(last, 2)), expected);
        }
        else
        {
            for (long row = before; row <= last; ++row)
                EXPECT_NE(log->GetList()->GetItemText(row, 1), "Fehler") << log->GetList()->GetItemText(row, 2);
        }
        // The preview stays empty: no column of the file, no row of it.
        EXPECT_EQ(view->GetPreviewGrid()->GetNumberCols(), 1);
        EXPECT_LE(view->GetPreviewGrid()->GetNumberRows(), 1);
        CloseFrame();
        fs::remove_all(input);
    }
}

TEST_F(MainFrameTest, ColumnPreviewsOfAnUnreadableInputFileStayEmptySayWhyAndRefreshOnceItReads)
{
    // The previews of a column and of its formats gather the values the conversion would. An input file that holds
    // a quote never closed gives them none: the program goes on, each preview keeps its headings without rows, and
    // the status bar says why in the input table view's words. Once the file is mended, the column view shows its
    // values again at the next change.
    const fs::path project =
        WriteProject(m_dir.Path(),
                     [](CProjekt* project)
                     {
                         auto* exportTable = static_cast<CAsciiExportTable*>(project->GetExportTables()->GetAt(0));
                         auto* column = static_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(1));
                         column->GetFormats().Add(new CColumnFormatText);
                     });
    const fs::path input = m_dir / "kunden.csv";
    qvtest::WriteFile(input, "Nr;Name;Ort\n1;Meier;Bonn\n2;\"Schulz;K\xC3\xB6ln\n");
    const CString expected = "Die Quelldatei " + CString(input.string().c_str()) +
                             " konnte nicht gelesen werden: Das in Zeile 3 mit einem Anf\xC3\xBChrungszeichen "
                             "ge\xC3\xB6"
                             "ffnete Feld wird bis zum Dateiende nicht geschlossen.";
    NewFrame();
    if (!m_frame->IsHistoryVisible())
        Click(CMainFrame::idHistory);
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->OpenProject(CString(project.string().c_str())));
    ASSERT_NE(document, nullptr);
    auto* exportTable = static_cast<CAsciiExportTable*>(document->GetProjekt()->GetExportTables()->GetAt(0));
    auto* column = static_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(1));
    ASSERT_EQ(column->GetFormats().GetSize(), 1);
    const auto expectHeadingsWithoutRows = [](CPreviewGrid* grid)
    {
        ASSERT_NE(grid, nullptr);
        ASSERT_EQ(grid->GetNumberCols(), 3);
        EXPECT_EQ(grid->GetColLabelValue(1), "Kunden.Name");
        EXPECT_EQ(grid->GetColLabelValue(2), "Name");
        EXPECT_EQ(grid->GetNumberRows(), 0);
    };

    SelectInTree(column->GetFormats()[0]);
    auto* formatView = dynamic_cast<CColumnFormatView*>(Tree()->GetRightPane());
    ASSERT_NE(formatView, nullptr);
    auto* options = dynamic_cast<wxChoice*>(formatView->GetDlgItem(CColumnFormatView::kOptionList));
    ASSERT_NE(options, nullptr);
    const int other = options->GetSelection() == 1 ? 2 : 1;
    options->SetSelection(other);
    wxCommandEvent chosen(wxEVT_CHOICE, options->GetId());
    chosen.SetInt(other);
    chosen.SetEventObject(options);
    EXPECT_NO_THROW(options->GetEventHandler()->ProcessEvent(chosen));
    Pump();
    EXPECT_EQ(static_cast<CColumnFormatText*>(column->GetFormats()[0])->GetFormatOption(), other);
    expectHeadingsWithoutRows(formatView->GetPreviewGrid());
    EXPECT_EQ(CStringFromWx(m_frame->GetStatusBar()->GetStatusText()), expected);

    SelectInTree(column);
    auto* columnView = dynamic_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane());
    ASSERT_NE(columnView, nullptr);
    expectHeadingsWithoutRows(columnView->GetPreviewGrid());
    EXPECT_EQ(CStringFromWx(m_frame->GetStatusBar()->GetStatusText()), expected);

    // A different size tells the table that its file changed. Typing into the name fills the preview again.
    qvtest::WriteFile(input, "Nr;Name;Ort\n1;Meier;Bonn\n2;Schulz;K\xC3\xB6ln\n");
    auto* name = dynamic_cast<wxTextCtrl*>(columnView->GetDlgItem(CAsciiColumn_Dialog::kNameEdit));
    ASSERT_NE(name, nullptr);
    name->SetFocus();
    name->SetInsertionPointEnd();
    edittest::Type(name, "x");
    Pump();
    CPreviewGrid* grid = columnView->GetPreviewGrid();
    EXPECT_EQ(grid->GetColLabelValue(2), "Namex");
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(grid->GetCellValue(0, 1), "Meier");
    EXPECT_EQ(grid->GetCellValue(1, 1), "Schulz");
    EXPECT_NE(CStringFromWx(m_frame->GetStatusBar()->GetStatusText()), expected);
}

TEST_F(MainFrameTest, TheTabShowsTheModifiedMarkUntilTheProjectIsSaved)
{
    // Context commands of a column and an export table, as the tree's menu delivers them to the project window.
    constexpr int kColumnFormatText = 11020;
    constexpr int kColumnCopy = 11017;
    constexpr int kExportTablePaste = CAsciiExportTable::kCmdPaste;
    struct Case
    {
        const char* change;
        std::function<void(CProjekt*)> make;
    };
    auto contextCommand = [this](int commandId)
    {
        wxCommandEvent event(wxEVT_MENU, commandId);
        event.SetEventObject(Window());
        Window()->GetEventHandler()->ProcessEvent(event);
        Pump();
    };
    auto exportTable = [](CProjekt* project) { return static_cast<CTreeEntry*>(project->GetExportTables()->GetAt(0)); };
    auto firstColumn = [&](CProjekt* project)
    { return static_cast<CTreeEntry*>(static_cast<CAsciiExportTable*>(exportTable(project))->GetColumns()->GetAt(0)); };
    const Case cases[] = {
        {"a format added",
         [&](CProjekt* project)
         {
             SelectInTree(firstColumn(project));
             contextCommand(kColumnFormatText);
         }},
        {"a name typed, then another entry chosen",
         [&](CProjekt* project)
         {
             SelectInTree(project);
             wxWindow* name =
                 Tree()->GetRightPane()
                     ? dynamic_cast<CProjekt_Dialog*>(Tree()->GetRightPane())->GetDlgItem(CProjekt_Dialog::kNameEdit)
                     : nullptr;
             ASSERT_NE(name, nullptr);
             name->SetFocus();
             edittest::Type(name, "neu");
             // What the view shows reaches the project when the selection moves on.
             SelectInTree(exportTable(project));
         }},
        {"a column pasted",
         [&](CProjekt* project)
         {
             SelectInTree(firstColumn(project));
             contextCommand(kColumnCopy);
             SelectInTree(exportTable(project));
             contextCommand(kExportTablePaste);
         }},
    };
    NewFrame();
    bool shot = false;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.change);
        const fs::path file = WriteProject(m_dir.Path());
        auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->OpenProject(CString(file.string().c_str())));
        ASSERT_NE(document, nullptr);
        wxAuiNotebook* tabs = m_frame->GetNotebook();
        ASSERT_EQ(tabs->GetPageCount(), 1u);
        EXPECT_EQ(tabs->GetPageText(0), "kunden.quorv");

        c.make(document->GetProjekt());
        EXPECT_TRUE(document->IsModified());
        EXPECT_EQ(tabs->GetPageText(0), "kunden.quorv*");
        if (!shot)
            shot = !qvtest::SaveShot(m_frame, "MainFrame-modified-mark").empty();

        Click(wxID_SAVE);
        Pump();
        EXPECT_FALSE(document->IsModified());
        EXPECT_EQ(tabs->GetPageText(0), "kunden.quorv");
        Click(wxID_CLOSE);
        Pump();
        ASSERT_EQ(tabs->GetPageCount(), 0u);
    }
}

TEST_F(MainFrameTest, TheAutomaticConversionLogsALastingFailureOnce)
{
    const fs::path project = WriteProject(m_dir.Path());
    const fs::path input = m_dir / "kunden.csv";
    // What becomes of the input file before the runs, how often the job runs then, and how many failure lines the
    // log holds afterwards.
    enum class Input
    {
        Folder,
        OpenQuote,
        Readable,
    };
    struct Step
    {
        const char* what;
        Input input;
        // The output file is missing, and no file can be written larger than a few bytes.
        bool outputTooLarge;
        int runs;
        int failureLines;
        bool switchedOffAndOn = false;  // the ribbon's box is cleared for a run and ticked again first
    };
    const Step steps[] = {
        {"a folder in place of the file", Input::Folder, false, 3, 1},
        {"a quoted field never closed: another sentence", Input::OpenQuote, false, 2, 2},
        {"mended: the table converts", Input::Readable, false, 1, 2},
        {"the same quoted field again after the conversion", Input::OpenQuote, false, 2, 3},
        {"an output that cannot be written", Input::Readable, true, 3, 4},
        {"the same after the automatic conversion was switched off and on", Input::Readable, true, 2, 5, true},
    };
    NewFrame();
    if (!m_frame->IsHistoryVisible())
        Click(CMainFrame::idHistory);
    ASSERT_NE(m_frame->OpenProject(CString(project.string().c_str())), nullptr);
    auto* log = dynamic_cast<CDockLog*>(m_frame->GetLogPane());
    ASSERT_NE(log, nullptr);
    const long before = log->GetList()->GetItemCount();
    auto linesOf = [&](const char* type)
    {
        int lines = 0;
        for (long row = before; row < log->GetList()->GetItemCount(); ++row)
            lines += log->GetList()->GetItemText(row, 1) == type ? 1 : 0;
        return lines;
    };
    Click(CMainFrame::idAutoConversion);
    ASSERT_TRUE(m_frame->IsRibbonButtonChecked(CMainFrame::idAutoConversion));
    // The check that the frame queues, run here on request instead of every second.
    CJobCheckToExport job([] { return theOptions.GetAutomatischStarten(); });
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        fs::remove_all(input);
        if (step.outputTooLarge)
            fs::remove(m_dir / "out.csv");
        if (step.input == Input::Folder)
            fs::create_directory(input);
        else
            qvtest::WriteFile(input, step.input == Input::OpenQuote ? "Nr;Name;Ort\n1;\"Meier;Bonn\n"
                                                                    : "Nr;Name;Ort\n1;Meier;Bonn\n");
        // Newer than any output written before.
        fs::last_write_time(input, fs::file_time_type::clock::now() + std::chrono::hours(1));
        {
            std::optional<qvtest::ScopedFileSizeLimit> limit;
            if (step.outputTooLarge)
                limit.emplace(4);
            if (step.switchedOffAndOn)
            {
                Click(CMainFrame::idAutoConversion);
                job.Run();
                Click(CMainFrame::idAutoConversion);
            }
            for (int run = 0; run < step.runs; ++run)
                job.Run();
        }
        EXPECT_EQ(linesOf("Fehler"), step.failureLines);
    }
    EXPECT_EQ(linesOf("Export"), 1) << "the mended table converted once";
    Click(CMainFrame::idAutoConversion);
}

TEST_F(MainFrameTest, AConversionWhoseInputFileIsMissingKeepsTheOutputAndSaysSoOnce)
{
    const fs::path project = WriteProject(m_dir.Path());
    const fs::path input = m_dir / "kunden.csv";
    const fs::path moved = m_dir / "kunden-verschoben.csv";
    const fs::path output = m_dir / "out.csv";
    const std::string converted = "Ort;Name\nBonn;Meier\nK\xC3\xB6ln;Schulz\n";
    const std::string before = "Ort;Name\nalt;alt\n";
    NewFrame();
    if (!m_frame->IsHistoryVisible())
        Click(CMainFrame::idHistory);
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(m_frame->OpenProject(CString(project.string().c_str())));
    ASSERT_NE(document, nullptr);
    theCurrentEntry = document->GetProjekt();
    auto* log = dynamic_cast<CDockLog*>(m_frame->GetLogPane());
    ASSERT_NE(log, nullptr);
    const long first = log->GetList()->GetItemCount();
    auto rowsOf = [&](const char* type)
    {
        std::vector<CString> rows;
        for (long row = first; row < log->GetList()->GetItemCount(); ++row)
            if (log->GetList()->GetItemText(row, 1) == type)
                rows.push_back(CStringFromWx(log->GetList()->GetItemText(row, 2)));
        return rows;
    };
    const CString failure = " Datei " + CString(output.string().c_str()) + " nicht erstellt: Die Quelldatei " +
                            CString(input.string().c_str()) + " wurde nicht gefunden.";
    // The check that the frame queues, run here on request instead of every second.
    CJobCheckToExport job([] { return theOptions.GetAutomatischStarten(); });

    // The input file was moved away: the ribbon's conversion and the automatic one leave the output as it was.
    qvtest::WriteFile(output, before);
    fs::rename(input, moved);
    Click(CMainFrame::idStartConversion);
    EXPECT_EQ(qvtest::ReadFile(output), before);
    EXPECT_EQ(rowsOf("Fehler"), std::vector<CString>{failure});
    EXPECT_EQ(CStringFromWx(m_frame->GetStatusBar()->GetStatusText()), failure);
    // An output from before every input time is what the automatic conversion rewrites.
    const auto old = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365 * 30);
    fs::last_write_time(output, old);
    Click(CMainFrame::idAutoConversion);
    ASSERT_TRUE(m_frame->IsRibbonButtonChecked(CMainFrame::idAutoConversion));
    for (int run = 0; run < 3; ++run)
        job.Run();
    EXPECT_EQ(qvtest::ReadFile(output), before);
    EXPECT_EQ(fs::last_write_time(output), old);
    EXPECT_EQ(rowsOf("Fehler"), (std::vector<CString>{failure, failure})) << "the three runs said it once";
    EXPECT_TRUE(rowsOf("Export").empty());
    Click(CMainFrame::idAutoConversion);

    // Back in its place, the file converts by the same click, and by the automatic conversion.
    fs::rename(moved, input);
    Click(CMainFrame::idStartConversion);
    EXPECT_EQ(qvtest::ReadFile(output), converted);
    EXPECT_EQ(rowsOf("Export").size(), 1u);
    qvtest::WriteFile(output, before);
    fs::last_write_time(output, old);
    Click(CMainFrame::idAutoConversion);
    job.Run();
    EXPECT_EQ(qvtest::ReadFile(output), converted);
    EXPECT_EQ(rowsOf("Export").size(), 2u);
    EXPECT_EQ(rowsOf("Fehler").size(), 2u);
    Click(CMainFrame::idAutoConversion);
}

namespace
{
// The column "Name" of the project that WriteProject writes, with an upper-casing format, read and written in UTF-8.
void UpperCasedNameInUtf8(CProjekt* project)
{
    static_cast<CAsciiTable*>(project->GetInputTables()->GetAt(0))->SetCodePage(65001);
    auto* exportTable = static_cast<CAsciiExportTable*>(project->GetExportTables()->GetAt(0));
    exportTable->SetCodePage(65001);
    auto* upper = new CColumnFormatText;
    upper->SetFormatOption(1);
    static_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(1))->GetFormats().Add(upper);
}

// Opens the project in the frame and makes it the current entry, as a click into its tree does; returns the export
// table's column "Name", or null when the project does not open.
CAsciiColumn* OpenedNameColumn(CMainFrame* frame, const fs::path& project)
{
    auto* document = dynamic_cast<CXML_Quorvel_Dokument*>(frame->OpenProject(CString(project.string().c_str())));
    if (!document)
        return nullptr;
    theCurrentEntry = document->GetProjekt();
    auto* exportTable = static_cast<CAsciiExportTable*>(document->GetProjekt()->GetExportTables()->GetAt(0));
    return static_cast<CAsciiColumn*>(exportTable->GetColumns()->GetAt(1));
}

// Clicks a button of the column's view, or its position box, which the click ticks or clears.
void ClickInColumnView(CAsciiColumn_Dialog* view, int controlId)
{
    wxWindow* control = view->GetDlgItem(controlId);
    ASSERT_NE(control, nullptr);
    auto* check = dynamic_cast<CCheckBox*>(control);
    wxCommandEvent clicked(check ? wxEVT_CHECKBOX : wxEVT_BUTTON, control->GetId());
    clicked.SetEventObject(control);
    if (check)
        check->SetCheck(check->GetCheck() ? 0 : 1);
    control->GetEventHandler()->ProcessEvent(clicked);
}

// The values of a column preview's source column and of its output column, one line each.
std::string PreviewLines(CPreviewGrid* grid, int gridColumn)
{
    std::string lines;
    for (int row = 0; row < grid->GetNumberRows(); ++row)
        lines += grid->GetCellValue(row, gridColumn).utf8_string() + "\n";
    return lines;
}

// The values of the output file's column "Name", one line each, without the byte order mark and the header. A row
// whose last values are empty ends after its last value.
std::string WrittenNames(const fs::path& output)
{
    std::string text = qvtest::ReadFile(output);
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text = text.substr(3);
    std::string names;
    for (std::size_t line = text.find('\n') + 1; line > 0 && line < text.size();)
    {
        const std::size_t end = text.find('\n', line);
        const std::string row = text.substr(line, end - line);
        const std::size_t separator = row.find(';');
        names += (separator == std::string::npos ? std::string() : row.substr(separator + 1)) + "\n";
        line = end + 1;
    }
    return names;
}
}  // namespace

// Whatever the Spalte field holds while the position box is ticked, typed key by key, left or stepped with the
// buttons, the column stores the position the field shows, and the preview and the conversion read that position.
// No text the field takes is refused, also when the selection moves on.
TEST_F(MainFrameTest, ThePositionFieldThePreviewAndTheConversionAgree)
{
    const fs::path output = m_dir / "out.csv";
    NewFrame();
    CAsciiColumn* column = OpenedNameColumn(m_frame, WriteProject(m_dir.Path(), UpperCasedNameInUtf8));
    ASSERT_NE(column, nullptr);
    CAsciiColumn_Dialog* view = nullptr;
    wxTextCtrl* field = nullptr;
    const auto showColumn = [&]
    {
        SelectInTree(column);
        view = dynamic_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane());
        ASSERT_NE(view, nullptr);
        field = dynamic_cast<wxTextCtrl*>(view->GetDlgItem(CAsciiColumn_Dialog::kSpalteEdit));
        ASSERT_NE(field, nullptr);
    };
    ASSERT_NO_FATAL_FAILURE(showColumn());
    const auto type = [&](const char* keys)
    {
        field->SetFocus();
        field->SetInsertionPointEnd();
        edittest::Type(field, wxString::FromUTF8(keys));
        Pump();
    };
    const auto click = [&](int controlId)
    {
        ClickInColumnView(view, controlId);
        Pump();
    };
    const std::string byPosition[] = {"1\n2\n", "Meier\nSchulz\n", "Bonn\nK\xC3\xB6ln\n", ""};
    const std::string upperByPosition[] = {"1\n2\n", "MEIER\nSCHULZ\n", "BONN\nK\xC3\x96LN\n", "\n\n"};
    struct Step
    {
        const char* action;
        std::function<void()> run;
        const char* field;
        int position;
    };
    const Step steps[] = {
        {"tick the box", [&] { click(CAsciiColumn_Dialog::kPositionCheck); }, "1", 1},
        {"a backspace empties the field", [&] { type("\b"); }, "", 0},
        {"type 2", [&] { type("2"); }, "2", 2},
        {"type 0 in its place", [&] { type("\b0"); }, "0", 0},
        {"type 3 after it", [&] { type("3"); }, "03", 3},
        {"-", [&] { click(CAsciiColumn_Dialog::kDecrementButton); }, "2", 2},
        {"empty the field and leave it",
         [&]
         {
             type("\b");
             edittest::SendFocus(field, false);
             Pump();
         },
         "0", 0},
        {"+", [&] { click(CAsciiColumn_Dialog::kIncrementButton); }, "1", 1},
        {"a lone minus sign", [&] { type("\b-"); }, "-", 0},
        {"the selection moves on and comes back",
         [&]
         {
             SelectInTree(column->GetParent());
             showColumn();
         },
         "0", 0},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.action);
        step.run();
        EXPECT_EQ(CStringFromWx(field->GetValue()), step.field);
        EXPECT_EQ(column->GetSpalte(), step.position);
        EXPECT_EQ(PreviewLines(view->GetPreviewGrid(), 1), byPosition[step.position]);
        EXPECT_EQ(PreviewLines(view->GetPreviewGrid(), 2), step.position < 3 ? upperByPosition[step.position] : "");
        Click(CMainFrame::idStartConversion);
        EXPECT_EQ(WrittenNames(output), upperByPosition[step.position]);
        EXPECT_TRUE(m_ui.Requests().empty()) << m_ui.Requests().front().text;
    }
}

// The preview of a format shows the values the conversion converts: those of the position while the column's
// position box is ticked, those of its Source otherwise.
TEST_F(MainFrameTest, TheFormatPreviewReadsWhatTheConversionReads)
{
    const fs::path output = m_dir / "out.csv";
    NewFrame();
    CAsciiColumn* column = OpenedNameColumn(m_frame, WriteProject(m_dir.Path(), UpperCasedNameInUtf8));
    ASSERT_NE(column, nullptr);
    const auto inColumnView = [&](int controlId)
    {
        SelectInTree(column);
        auto* view = dynamic_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane());
        ASSERT_NE(view, nullptr);
        ClickInColumnView(view, controlId);
        Pump();
    };
    struct Step
    {
        const char* action;
        int controlId;  // clicked in the column's view; 0: none
        const char* values;
        const char* converted;
    };
    const Step steps[] = {
        {"the Source", 0, "Meier\nSchulz\n", "MEIER\nSCHULZ\n"},
        {"the box ticked, position 1", CAsciiColumn_Dialog::kPositionCheck, "Meier\nSchulz\n", "MEIER\nSCHULZ\n"},
        {"position 2", CAsciiColumn_Dialog::kIncrementButton, "Bonn\nK\xC3\xB6ln\n", "BONN\nK\xC3\x96LN\n"},
        {"position 3, which no column has", CAsciiColumn_Dialog::kIncrementButton, "", "\n\n"},
        {"the box cleared: the Source again", CAsciiColumn_Dialog::kPositionCheck, "Meier\nSchulz\n",
         "MEIER\nSCHULZ\n"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.action);
        if (step.controlId != 0)
        {
            ASSERT_NO_FATAL_FAILURE(inColumnView(step.controlId));
        }
        SelectInTree(column->GetFormats()[0]);
        auto* formatView = dynamic_cast<CColumnFormatView*>(Tree()->GetRightPane());
        ASSERT_NE(formatView, nullptr);
        EXPECT_EQ(formatView->GetPreviewGrid()->GetColLabelValue(1), "Kunden.Name");
        EXPECT_EQ(PreviewLines(formatView->GetPreviewGrid(), 1), step.values);
        Click(CMainFrame::idStartConversion);
        EXPECT_EQ(WrittenNames(output), step.converted);
        EXPECT_EQ(PreviewLines(formatView->GetPreviewGrid(), 2), *step.values ? step.converted : "");
    }
}

// An input file that goes or breaks while a column's view is shown: a click on another column shows its preview with
// headings and no rows and says why in the status line, in the words of the conversion, which fails alike. A file
// that cannot be read reaches the log once, however many views find it so; a missing one the status line alone. The
// format's view says the same, and the mended file shows its values again.
TEST_F(MainFrameTest, ColumnAndFormatPreviewsOfAMissingOrBrokenInputSayWhyOnce)
{
    const fs::path input = m_dir / "kunden.csv";
    const fs::path moved = m_dir / "kunden-verschoben.csv";
    const fs::path output = m_dir / "out.csv";
    const CString missing = "Die Quelldatei " + CString(input.string().c_str()) + " wurde nicht gefunden.";
    const CString unreadable = "Die Quelldatei " + CString(input.string().c_str()) +
                               " konnte nicht gelesen werden: Das in Zeile 3 mit einem Anf\xC3\xBChrungszeichen "
                               "ge\xC3\xB6"
                               "ffnete Feld wird bis zum Dateiende nicht geschlossen.";
    struct Case
    {
        const char* what;
        std::function<void()> breakIt;
        const CString& sentence;
        int loggedLines;
    };
    const Case cases[] = {
        {"the file moved away", [&] { fs::rename(input, moved); }, missing, 0},
        {"a quote never closed",
         [&]
         {
             fs::copy_file(input, moved);
             qvtest::WriteFile(input, "Nr;Name;Ort\n1;Meier;Bonn\n2;\"Schulz;K\xC3\xB6ln\n");
         },
         unreadable, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        NewFrame();
        if (!m_frame->IsHistoryVisible())
            Click(CMainFrame::idHistory);
        CAsciiColumn* name = OpenedNameColumn(m_frame, WriteProject(m_dir.Path(), UpperCasedNameInUtf8));
        ASSERT_NE(name, nullptr);
        auto* ort =
            static_cast<CTreeEntry*>(static_cast<CAsciiExportTable*>(name->GetParent())->GetColumns()->GetAt(0));
        auto* log = dynamic_cast<CDockLog*>(m_frame->GetLogPane());
        ASSERT_NE(log, nullptr);
        const auto rowsOf = [log, first = log->GetList()->GetItemCount()](const char* type)
        {
            std::vector<CString> rows;
            for (long row = first; row < log->GetList()->GetItemCount(); ++row)
                if (log->GetList()->GetItemText(row, 1) == type)
                    rows.push_back(CStringFromWx(log->GetList()->GetItemText(row, 2)));
            return rows;
        };
        const auto status = [this] { return CStringFromWx(m_frame->GetStatusBar()->GetStatusText()); };
        SelectInTree(ort);
        ASSERT_NE(dynamic_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane()), nullptr);
        EXPECT_EQ(static_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane())->GetPreviewGrid()->GetNumberRows(), 2);

        c.breakIt();
        SelectInTree(name);
        auto* columnView = dynamic_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane());
        ASSERT_NE(columnView, nullptr);
        EXPECT_EQ(columnView->GetPreviewGrid()->GetNumberCols(), 3);
        EXPECT_EQ(columnView->GetPreviewGrid()->GetColLabelValue(1), "Kunden.Name");
        EXPECT_EQ(columnView->GetPreviewGrid()->GetNumberRows(), 0);
        EXPECT_EQ(status(), c.sentence);
        EXPECT_EQ(rowsOf("Fehler").size(), static_cast<std::size_t>(c.loggedLines));

        SelectInTree(name->GetFormats()[0]);
        auto* formatView = dynamic_cast<CColumnFormatView*>(Tree()->GetRightPane());
        ASSERT_NE(formatView, nullptr);
        EXPECT_EQ(formatView->GetPreviewGrid()->GetNumberCols(), 3);
        EXPECT_EQ(formatView->GetPreviewGrid()->GetNumberRows(), 0);
        EXPECT_EQ(status(), c.sentence);
        EXPECT_EQ(rowsOf("Fehler").size(), static_cast<std::size_t>(c.loggedLines));

        // The conversion fails for the reason the previews give.
        qvtest::WriteFile(output, "alt\n");
        Click(CMainFrame::idStartConversion);
        EXPECT_EQ(qvtest::ReadFile(output), "alt\n");
        ASSERT_FALSE(rowsOf("Fehler").empty());
        EXPECT_EQ(rowsOf("Fehler").back(),
                  " Datei " + CString(output.string().c_str()) + " nicht erstellt: " + c.sentence);

        // Mended, the file shows its values at the next click.
        fs::remove(input);
        fs::rename(moved, input);
        SelectInTree(name);
        columnView = dynamic_cast<CAsciiColumn_Dialog*>(Tree()->GetRightPane());
        ASSERT_NE(columnView, nullptr);
        EXPECT_EQ(PreviewLines(columnView->GetPreviewGrid(), 1), "Meier\nSchulz\n");
        EXPECT_NE(status(), c.sentence);
        CloseFrame();
    }
}
