#pragma once
// CMainFrame: the program's main window. It holds the ribbon, the status bar, the docked log pane "Historie"
// and a notebook in which every open project is one page (the project window). Its 200 ms timer runs the
// deferred jobs of theJobList; it turns the ribbon commands into actions (conversion, looks, layout,
// options, help), keeps the list of recently opened projects, and asks to save modified projects on close.
//
// The project window, the log pane and the options dialog are built elsewhere and plugged in through the
// factories below, so the frame depends only on wx windows.

#include <functional>
#include <map>
#include <vector>

#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/filehistory.h>
#include <wx/frame.h>
#include <wx/ribbon/bar.h>
#include <wx/ribbon/buttonbar.h>
#include <wx/timer.h>

#include "model/MainWindowCommands.h"
#include "platform/String.h"
#include "shell/LogListener.h"

class CDocument;
class CDocumentTitleEvent;
class CLogEvent;
class wxRibbonButtonBarEvent;

class CMainFrame : public wxFrame, private IMainWindowCommands, private ILogListener
{
public:
    // Makes the window that shows one open project in a notebook page.
    using DocumentWindowFactory = std::function<wxWindow*(wxWindow* parent, CDocument* document)>;
    // Makes the log pane; when the pane is an ILogListener it receives every new log event.
    using LogPaneFactory = std::function<wxWindow*(wxWindow* parent)>;
    // Runs the options dialog on theOptions; true when the user confirmed it.
    using OptionsDialogRunner = std::function<bool(wxWindow* parent)>;
    // Opens a help file or web address with the desktop's viewer.
    using Launcher = std::function<void(const CString& target)>;

    static void SetDocumentWindowFactory(DocumentWindowFactory factory);
    static void SetLogPaneFactory(LogPaneFactory factory);
    static void SetOptionsDialogRunner(OptionsDialogRunner runner);
    static void SetLauncher(Launcher launcher);

    // The frame's commands as wx ids. The program's own ids between 5000 and 5999 collide with wx's reserved
    // ids and are moved up by kCommandIdOffset; ToWxId/FromWxId translate.
    static constexpr int kCommandIdOffset = 20000;
    enum Command : int
    {
        idStartConversion = 5027 + kCommandIdOffset,
        idDesign = 5029 + kCommandIdOffset,
        idLook2008 = 5030 + kCommandIdOffset,
        idLookCarbon = 5032 + kCommandIdOffset,
        idLook2003 = 5034 + kCommandIdOffset,
        idLookScenic = 5036 + kCommandIdOffset,
        idLook2007 = 5038 + kCommandIdOffset,
        idLookXP = 5040 + kCommandIdOffset,
        idDefaultLayout = 5043 + kCommandIdOffset,
        idAutoConversion = 5045 + kCommandIdOffset,
        idOptions = 5046 + kCommandIdOffset,
        idHistory = 5049 + kCommandIdOffset,
        idShowHelp = 5053 + kCommandIdOffset,
        idHomepage = 5057 + kCommandIdOffset,
        idMakerHomepage = 5059 + kCommandIdOffset,
        idRecentFiles = 5020 + kCommandIdOffset,
    };
    static int ToWxId(int commandId);
    static int FromWxId(int wxId);

    // Created hidden; the caller shows it and then calls StartUp.
    CMainFrame();
    ~CMainFrame() override;

    // The deferred start-up: reopens the most recent project when the command line names none, then runs
    // the post-create command (opens the named project, sets the log caption, queues the conversion check).
    // Both are queued behind the events already waiting, as posted commands are.
    void StartUp();
    // The post-create command itself.
    void OnPostCreateWindow();

    // Opens a project or, when it is open already, activates its page. Null when it cannot be opened; the
    // reason has been shown then.
    CDocument* OpenProject(const CString& path);
    // The document of the active page; null without one.
    CDocument* GetActiveDocument() const;
    wxWindow* FindDocumentWindow(CDocument* document) const;
    // Closes the document's page after asking to save it; false when the user cancelled.
    bool CloseDocument(CDocument* document);
    // Asks to save every modified document; false when the user cancelled one.
    bool SaveAllModified();
    bool SaveActiveDocument();
    bool SaveActiveDocumentAs(const CString& path);
    // Asks where to save a project: the file dialog, then the project's extension added to a name typed
    // without any. Empty when the user cancelled. Also asked by a project without a path when it is saved.
    CString AskSaveAsPath();

    // Looks 1 to 5; any other number gives look 1. Stored at once as "ApplicationLook".
    void SetLook(int look);
    int GetLook() const { return m_nLook; }
    bool IsHistoryVisible() const;
    void ToggleHistory();
    // Reloads the pane layout stored at the last close.
    void RestoreDefaultLayout();
    // Writes the export files of the selected entry's project; nothing without a selection in a project.
    void StartConversion();
    void ToggleAutoConversion();
    void ShowOptions();
    void ShowHelp();
    void OpenWebPage(int command);
    // The text of the status bar's one pane, shown at once.
    void ShowStatusText(const CString& text);

    // Runs a command as a click on its ribbon button or menu item would.
    void RunCommand(int wxId);
    // Brings the ribbon's check boxes in line with the state they show.
    void UpdateRibbonStates();
    // Whether the ribbon shows the check box ticked.
    bool IsRibbonButtonChecked(int wxId) const;
    // The ribbon button bar that holds the command; null when no button has it.
    wxRibbonButtonBar* FindButtonBar(int wxId) const;

    wxRibbonBar* GetRibbonBar() const { return m_pRibbon; }
    wxAuiNotebook* GetNotebook() const { return m_pNotebook; }
    wxWindow* GetLogPane() const { return m_pLogPane; }
    wxFileHistory& GetRecentFiles() { return m_recentFiles; }
    wxAuiManager& GetAuiManager() { return m_auiManager; }

    // "Vers. 1.1.8".
    static CString GetVersionText();
    // The help file next to the program, else the one in Dokumentation/html; empty when neither exists.
    static CString FindHelpFile(const CString& programFolder);
    // Where the window opens when no placement is stored, or one larger than the screen: four fifths of the screen's
    // work area, centred.
    static wxRect FirstPlacement(const wxRect& workArea);
    // The recent-file list as stored in the settings, most recent first.
    static std::vector<CString> LoadRecentFileList();

protected:
    wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;

private:
    void RunCommandUnguarded(int wxId);
    void CreateRibbon();
    void PopulateFilePage(wxRibbonPage* page);
    void PopulateStartPage(wxRibbonPage* page);
    void CreateDockingPanes();
    void LoadPlacement();
    // Maximises a window that was closed maximised, once the window manager has placed it after the show. The last
    // chance, when m_placementTimer has run out, only disarms a window that is not placed yet.
    void MaximizeWhenPlaced(bool lastChance);
    void SavePlacement();
    // Puts the project first in the recent-file list, by its whole path, and stores the list.
    void AddToRecentFiles(const CString& path);
    void SaveRecentFileList();
    void ApplyLookArt();
    void AddDocumentPage(CDocument* document);
    // The tab of the document's page shows the document's title.
    void OnDocumentTitleChanged(CDocumentTitleEvent& event);
    void RemoveDocumentPage(CDocument* document);
    void CloseAllDocumentPages();
    void UpdateEmptyArea();
    void PostRegisteredCommand(const char* name);

    void OnJobTimer(wxTimerEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnRibbonButton(wxRibbonButtonBarEvent& event);
    void OnRibbonDropdown(wxRibbonButtonBarEvent& event);
    void OnMenuCommand(wxCommandEvent& event);
    void OnRegisteredCommand(wxCommandEvent& event);
    void OnRecentFile(wxCommandEvent& event);
    void OnPageClose(wxAuiNotebookEvent& event);
    // A pane closed with its own button: the check box "Historie" follows once the pane is hidden.
    void OnPaneClose(wxAuiManagerEvent& event);
    void OnPaintEmptyArea(wxPaintEvent& event);

    void PostCommand(UINT commandId, LPARAM lParam) override;
    void OnLogEvent(CLogEvent* event) override;

    int m_nLook = 1;
    bool m_bCreated = false;
    bool m_bClosing = false;
    // Whether the window is shown on the screen, as its show events tell.
    bool m_bOnScreen = false;
    // Set from the start until a window that was closed maximised has been maximised again or has given up waiting.
    bool m_bMaximizeWhenPlaced = false;
    wxAuiManager m_auiManager;
    wxRibbonBar* m_pRibbon = nullptr;
    std::vector<wxRibbonButtonBar*> m_buttonBars;
    wxAuiNotebook* m_pNotebook = nullptr;
    wxWindow* m_pLogPane = nullptr;
    wxWindow* m_pEmptyArea = nullptr;
    ILogListener* m_pPaneListener = nullptr;
    ILogListener* m_pPreviousLogListener = nullptr;
    IMainWindowCommands* m_pPreviousMainWindow = nullptr;
    wxFileHistory m_recentFiles;
    // The page of each open document.
    std::map<CDocument*, wxWindow*> m_pages;
    // What the ribbon's check boxes show, by command.
    std::map<int, bool> m_shownChecks;
    // Runs one due job of the job list every 200 ms: all deferred work happens here, on this thread.
    wxTimer m_jobTimer;
    // Started at the show of a window that was closed maximised: how long it waits at most for its placement, for a
    // window manager that never places it.
    wxTimer m_placementTimer;
};

// The main frame once it exists; null before and after.
extern CMainFrame* theMainFrame;
