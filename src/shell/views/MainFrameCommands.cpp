// The main frame's commands: the project documents and their pages, the ribbon commands, start-up and close.

#include <filesystem>

#include <wx/menu.h>
#include <wx/utils.h>

#include "foundation/files/Filename.h"
#include "foundation/files/PathJoin.h"
#include "foundation/runtime/JobList.h"
#include "foundation/system/CommandLine.h"
#include "foundation/system/SystemFolders.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"
#include "model/CurrentEntry.h"
#include "model/DocTemplate.h"
#include "model/Document.h"
#include "model/Projekt.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "platform/Exception.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"
#include "shell/MainApp.h"
#include "shell/MultiDocTemplate.h"
#include "shell/Options.h"
#include "shell/ProfileSettings.h"
#include "shell/views/MainFrame.h"

#include "controls/DialogUtilities.h"
#include "controls/WxConvert.h"
#include "shell/views/ProjectTree.h"
#include "tables/AsciiExportTable.h"
#include "tables/AsciiTable.h"
#include "tables/JobCheckToExport.h"

namespace
{
// A function-local static is built on its first call, so SetOptionsDialogRunner and ShowOptions
// use the same object whatever order other files' statics start up in. It stays empty until a
// runner is set.
CMainFrame::OptionsDialogRunner& OptionsDialogRunnerRef()
{
    static CMainFrame::OptionsDialogRunner runner;
    return runner;
}

void DefaultLaunch(const CString& target)
{
    // The CString is read as UTF-8. Targets that begin with "http" open in the default browser;
    // anything else, such as the help file from FindHelpFile, opens in the application the system
    // assigns to it.
    wxString text = wxString::FromUTF8(target.GetString());
    if (text.StartsWith("http"))
        wxLaunchDefaultBrowser(text);
    else
        wxLaunchDefaultApplication(text);
}

CMainFrame::Launcher& LauncherRef()
{
    // Starts out as DefaultLaunch and is replaced by SetLauncher. ShowHelp and OpenWebPage always
    // call through this reference.
    static CMainFrame::Launcher launcher = DefaultLaunch;
    return launcher;
}

bool FileExists(const CString& path)
{
    // The error_code overload answers false instead of throwing when the path cannot be inspected.
    // An empty path and a folder both count as missing.
    std::error_code error;
    return !path.IsEmpty() && std::filesystem::is_regular_file(std::filesystem::u8path(path.GetString()), error);
}

// The project file's extension with its point, as the document template names it.
CString ProjectExtension()
{
    CMultiDocTemplate* docTemplate = theApp.GetDocTemplate();
    // Without a template, or when the template names no extension, the fixed default below
    // applies.
    const CString extension = docTemplate ? docTemplate->GetDocString(CMultiDocTemplate::filterExt) : CString();
    return extension.IsEmpty() ? CString(".quorv") : extension;
}

CString ProjectFilter()
{
    // Builds a wx wildcard with one entry, the description followed by its pattern; both the open
    // dialog and the save-as dialog use it.
    return "Quorvel (*" + ProjectExtension() + ")|*" + ProjectExtension() + "||";
}

// The recent-file list keeps each project by its whole path: a name relative to the folder the program started in
// would name another file, or none, at a start from elsewhere.
CString FullPath(const CString& path)
{
    std::error_code error;
    // absolute() joins a relative name to the current folder, and lexically_normal drops "." and
    // ".." parts: started in /work, "sub/../a" becomes "/work/a". When absolute() fails, the name
    // is kept exactly as given.
    const std::filesystem::path full = std::filesystem::absolute(std::filesystem::u8path(path.GetString()), error);
    return error ? path : CString(full.lexically_normal().string());
}

// A name typed without any extension gets the project's; a name with one, whatever it is, stays as typed.
CString WithProjectExtension(const CString& path)
{
    return CFilename(path).GetExtension().IsEmpty() ? path + ProjectExtension() : path;
}

const char* const kHomepage = "https://www.quorvel.de";
const char* const kMakerHomepage = "https://www.kesto.de";
}  // namespace

void CMainFrame::SetOptionsDialogRunner(OptionsDialogRunner runner)
{
    // Replaces the runner for all later ShowOptions calls. An empty runner makes the options
    // command do nothing.
    OptionsDialogRunnerRef() = std::move(runner);
}

void CMainFrame::SetLauncher(Launcher launcher)
{
    // An empty launcher brings back DefaultLaunch, so the help and homepage commands always have
    // something to call.
    LauncherRef() = launcher ? std::move(launcher) : Launcher(DefaultLaunch);
}

// --- start-up -------------------------------------------------------------------------------------------

void CMainFrame::StartUp()
{
    CString argument;
    // When no project is named on the command line, the history's first entry, its most recent
    // file, is reopened once the event loop runs. A named project is opened later by
    // OnPostCreateWindow instead.
    if (!GetFirstCommandLineArgument(argument) || argument.IsEmpty())
    {
        if (m_recentFiles.GetCount() > 0)
        {
            CString path = CStringFromWx(m_recentFiles.GetHistoryFile(0));
            CallAfter([this, path] { OpenProject(path); });
        }
    }
    // The registered post-create command goes through the frame's own event queue and comes back
    // in OnRegisteredCommand, which then runs OnPostCreateWindow.
    PostRegisteredCommand("KESTOPOSTCREATEWINDOW");
}

void CMainFrame::PostRegisteredCommand(const char* name)
{
    // The id is the number registered for the name, so the same name yields the same id in
    // OnRegisteredCommand's comparison.
    PostCommand(RegisterWindowMessage(name), 0);
}

namespace
{
// Without "r", a project named with an existing "s" file runs interactively with the file names of its first
// input and export table changed (unsaved).
void ApplyCommandLineFiles(CDocument* document)
{
    auto* tree = dynamic_cast<CTreeDocument*>(document);
    auto* project = tree ? dynamic_cast<CProjekt*>(tree->GetRootEntry()) : nullptr;
    // Quotes that came with the argument are removed before FileExists checks it. A missing or
    // empty "s" ends here and leaves the project as it was loaded.
    CString source = StringParam("s", CString());
    source.Remove('"');
    if (!project || !FileExists(source))
        return;
    CObArray* inputs = project->GetInputTables();
    CObArray* exports = project->GetExportTables();
    // The first input table and the first export table must both exist and must be ASCII tables of
    // the matching kinds; otherwise nothing changes.
    if (!inputs || !exports || inputs->GetSize() == 0 || exports->GetSize() == 0)
        return;
    auto* table = dynamic_cast<CAsciiTable*>(inputs->GetAt(0));
    auto* exportTable = dynamic_cast<CAsciiExportTable*>(exports->GetAt(0));
    if (!table || !exportTable)
        return;
    table->SetFilename(CFilename(source));
    // The "d" value is optional: without it, the export table keeps the file name that was saved
    // with the project.
    CString destination = StringParam("d", CString());
    destination.Remove('"');
    if (!destination.IsEmpty())
        exportTable->SetFilename(CFilename(destination));
}
}  // namespace

void CMainFrame::OnPostCreateWindow()
{
    CString argument;
    // The first argument, stripped of quotes, names the project to open. Only a project that
    // actually opened gets the "s" and "d" files applied.
    if (GetFirstCommandLineArgument(argument) && !argument.IsEmpty())
    {
        argument.Remove('"');
        if (CDocument* document = OpenProject(argument))
            ApplyCommandLineFiles(document);
    }
    if (m_pLogPane)
    {
        // The log pane's caption comes from the resource strings, and Update makes the manager
        // show it.
        m_auiManager.GetPane(m_pLogPane).Caption(wxString::FromUTF8(LoadStr(5051).GetString()));
        m_auiManager.Update();
    }
    // The job receives a lambda that reads the auto-start option when called, not the option's
    // present value.
    auto* job = new CJobCheckToExport([] { return theOptions.GetAutomatischStarten(); });
    // When the job list refuses the job, ownership stays here and the job is deleted; otherwise
    // the list keeps it.
    if (!theJobList.AddJob(job))
        delete job;
}

void CMainFrame::PostCommand(UINT commandId, LPARAM lParam)
{
    // wxQueueEvent takes ownership of the heap event and delivers it after the current handler
    // returns. The lParam travels as the event's extra long.
    auto* event = new wxCommandEvent(wxEVT_MENU, static_cast<int>(commandId));
    event->SetExtraLong(static_cast<long>(lParam));
    wxQueueEvent(this, event);
}

void CMainFrame::OnRegisteredCommand(wxCommandEvent& event)
{
    // Other registered commands that climb up to the frame (the document's change notice) change nothing.
    if (static_cast<UINT>(event.GetId()) == RegisterWindowMessage("KESTOPOSTCREATEWINDOW"))
        OnPostCreateWindow();
}

// --- documents ------------------------------------------------------------------------------------------

CDocument* CMainFrame::OpenProject(const CString& path)
{
    CString errorText;
    // OpenDocumentFile fills errorText when it fails. That text is shown under a resource caption,
    // and nothing else changes.
    CDocument* document = theApp.OpenDocumentFile(path, &errorText);
    if (!document)
    {
        GetUserInterface().MessageBox(errorText, LoadStr(5014), MB_OK | MB_ICONERROR);
        return nullptr;
    }
    // A project that is already open gets its existing page selected instead of a second page.
    if (m_pages.find(document) == m_pages.end())
        AddDocumentPage(document);
    else
        m_pNotebook->SetSelection(m_pNotebook->GetPageIndex(m_pages[document]));
    // A new, never-saved document has no path and stays out of the recent-file list.
    if (!document->GetPathName().IsEmpty())
        AddToRecentFiles(document->GetPathName());
    return document;
}

void CMainFrame::AddToRecentFiles(const CString& path)
{
    // The path goes on top of the history as a full path and is written to the profile at once, so
    // the stored list follows every change.
    m_recentFiles.AddFileToHistory(WxFromCString(FullPath(path)));
    SaveRecentFileList();
}

CDocument* CMainFrame::GetActiveDocument() const
{
    // The document is found by comparing the selected page with each window in m_pages. No
    // selection, or a page missing from the map, gives null.
    int selection = m_pNotebook->GetSelection();
    if (selection == wxNOT_FOUND)
        return nullptr;
    wxWindow* page = m_pNotebook->GetPage(selection);
    for (const auto& [document, window] : m_pages)
    {
        if (window == page)
            return document;
    }
    return nullptr;
}

wxWindow* CMainFrame::FindDocumentWindow(CDocument* document) const
{
    auto it = m_pages.find(document);
    // Answers null when the document has no page in this frame.
    return it == m_pages.end() ? nullptr : it->second;
}

void CMainFrame::RemoveDocumentPage(CDocument* document)
{
    auto it = m_pages.find(document);
    if (it == m_pages.end())
        return;
    int index = m_pNotebook->GetPageIndex(it->second);
    // From here on, GetActiveDocument, FindDocumentWindow and OnPageClose no longer find the
    // document.
    m_pages.erase(it);
    // The project window goes first: its views leave the document before it closes.
    if (index != wxNOT_FOUND)
        m_pNotebook->DeletePage(index);
    // The document closes only after its page has gone, and UpdateEmptyArea runs after every
    // removal.
    document->OnCloseDocument();
    UpdateEmptyArea();
}

bool CMainFrame::CloseDocument(CDocument* document)
{
    // CanCloseFrame puts the document's close question; a false answer leaves the document and its
    // page open. A null document does nothing and answers false, which covers the close command
    // when no page is active.
    if (!document || !document->CanCloseFrame(nullptr))
        return false;
    // A document that has no page in this frame is closed directly.
    if (m_pages.find(document) != m_pages.end())
        RemoveDocumentPage(document);
    else
        document->OnCloseDocument();
    return true;
}

bool CMainFrame::SaveAllModified()
{
    // Each open document is asked in turn, and the first refusal stops the loop. Later documents
    // are then not asked, while documents asked earlier may already have been saved.
    for (CDocument* document : GetOpenDocuments())
    {
        if (!document->CanCloseFrame(nullptr))
            return false;
    }
    return true;
}

void CMainFrame::CloseAllDocumentPages()
{
    // RemoveDocumentPage erases the entry it is given, so taking begin() each time empties the
    // map. CloseAllDocuments then closes any document the application still holds without a page
    // here.
    while (!m_pages.empty())
        RemoveDocumentPage(m_pages.begin()->first);
    theApp.CloseAllDocuments();
}

bool CMainFrame::SaveActiveDocument()
{
    CDocument* document = GetActiveDocument();
    if (!document)
        return false;
    // A tree document first passes kHintStoreBeforeSave to all its views; other documents are
    // written as they stand.
    if (auto* tree = dynamic_cast<CTreeDocument*>(document))
        tree->UpdateAllViews(nullptr, kHintStoreBeforeSave, nullptr);
    // A failed save leaves the recent-file list alone; a successful one puts the path on top of
    // it.
    if (!document->DoFileSave())
        return false;
    AddToRecentFiles(document->GetPathName());
    return true;
}

CString CMainFrame::AskSaveAsPath()
{
    const CString chosen = ChooseFile(this, WxFromCString(LoadStr(5018)), ProjectFilter(), FALSE);
    // An empty choice saves nothing.
    if (chosen.IsEmpty())
        return CString();
    const CString path = WithProjectExtension(chosen);
    // The overwrite question is asked only when an extension was added here, because the file to
    // be written is then not the one the dialog returned. For example, "plan" gets the project
    // extension, and if that file exists a No answer returns an empty path; "plan.txt" is returned
    // unchanged, with no question.
    if (path != chosen && FileExists(path) &&
        GetUserInterface().MessageBox(FormatStr1("%1 ist bereits vorhanden. Möchten Sie sie ersetzen?", path),
                                      LoadStr(5014), MB_YESNO | MB_ICONWARNING) != IDYES)
        return CString();
    return path;
}

bool CMainFrame::SaveActiveDocumentAs(const CString& path)
{
    CDocument* document = GetActiveDocument();
    // With no active document or an empty path, nothing is written.
    if (!document || path.IsEmpty())
        return false;
    if (auto* tree = dynamic_cast<CTreeDocument*>(document))
        tree->UpdateAllViews(nullptr, kHintStoreBeforeSave, nullptr);
    // The path name is set only after a successful write, so a failed Save As keeps the document
    // under its old name.
    if (!document->OnSaveDocument(path))
        return false;
    document->SetPathName(path);
    AddToRecentFiles(path);
    return true;
}

void CMainFrame::OnPageClose(wxAuiNotebookEvent& event)
{
    // The page is closed here, after the save question, not by the notebook.
    event.Veto();
    // The event's selection is the index of the page whose close button was pressed. Only a page
    // that belongs to a document is closed.
    wxWindow* page = m_pNotebook->GetPage(event.GetSelection());
    for (const auto& [document, window] : m_pages)
    {
        if (window == page)
        {
            CDocument* closing = document;
            // The close runs after this handler returns. By then the document may have been closed
            // another way, so it is closed only while m_pages still holds it.
            CallAfter(
                [this, closing]
                {
                    if (m_pages.count(closing))
                        CloseDocument(closing);
                });
            return;
        }
    }
}

void CMainFrame::OnClose(wxCloseEvent& event)
{
    // When the close cannot be vetoed, no save question is asked and the documents close as they
    // are. A refused question keeps the frame open.
    if (event.CanVeto() && !SaveAllModified())
    {
        event.Veto();
        return;
    }
    m_bClosing = true;
    // The pane layout is written only when a log pane exists. Layout, placement, recent files and
    // tree width are all written while the panes and pages still exist.
    if (m_pLogPane)
        WriteProfileString("MainFrame", "PaneLayout", CStringFromWx(m_auiManager.SavePerspective()));
    SavePlacement();
    SaveRecentFileList();
    WriteProfileInt("MainFrame", "ProjektTreeSizeX", theProjectTreeWidth);
    // The job timer stops before the documents close; the frame destroys itself last.
    m_jobTimer.Stop();
    CloseAllDocumentPages();
    Destroy();
}

// --- ribbon commands ------------------------------------------------------------------------------------

void CMainFrame::OnRibbonButton(wxRibbonButtonBarEvent& event)
{
    // Ribbon buttons run through the same RunCommand as menu commands.
    RunCommand(event.GetId());
}

void CMainFrame::OnRibbonDropdown(wxRibbonButtonBarEvent& event)
{
    wxMenu menu;
    if (event.GetId() == idDesign)
    {
        // The look menu begins with a disabled caption row, and each look's text comes from the
        // resources.
        menu.Append(wxID_ANY, "Ändert das Programmdesign")->Enable(false);
        const std::pair<int, UINT> looks[] = {{idLook2008, 5031},   {idLookCarbon, 5033}, {idLook2003, 5035},
                                              {idLookScenic, 5037}, {idLook2007, 5039},   {idLookXP, 5041}};
        for (const auto& [id, text] : looks)
            menu.Append(id, wxString::FromUTF8(LoadStr(text).GetString()));
    }
    else if (event.GetId() == idRecentFiles)
    {
        // The history entries carry ids from wxID_FILE1 upward, and choosing one reaches
        // OnRecentFile.
        m_recentFiles.AddFilesToMenu(&menu);
    }
    else
    {
        // Any other dropdown shows no menu.
        return;
    }
    event.PopupMenu(&menu);
}

void CMainFrame::OnMenuCommand(wxCommandEvent& event)
{
    int id = event.GetId();
    // The print commands (print, print without the dialog, print preview) are the active view's to carry out.
    const bool printCommand = id >= 57607 && id <= 57609;
    // Ids in the frame's command range, 5000 to 5999 shifted by kCommandIdOffset, the standard
    // file ids and the print commands run here. Anything else is skipped, so wx keeps looking for
    // a handler.
    if ((id >= 5000 + kCommandIdOffset && id <= 5999 + kCommandIdOffset) || id == wxID_NEW || id == wxID_OPEN ||
        id == wxID_SAVE || id == wxID_SAVEAS || id == wxID_CLOSE || id == wxID_EXIT || printCommand)
        RunCommand(id);
    else
        event.Skip();
}

void CMainFrame::OnRecentFile(wxCommandEvent& event)
{
    // An id below wxID_FILE1 wraps around to a huge size_t and, like an index past the end of the
    // list, is rejected.
    size_t index = static_cast<size_t>(event.GetId() - wxID_FILE1);
    if (index >= m_recentFiles.GetCount())
        return;
    CString path = CStringFromWx(m_recentFiles.GetHistoryFile(index));
    // A project that no longer opens is taken out of the list, and the list is saved again.
    if (!OpenProject(path))
    {
        m_recentFiles.RemoveFileFromHistory(index);
        SaveRecentFileList();
    }
}

void CMainFrame::RunCommand(int wxId)
{
    // A command that fails with an exception counts as not handled; the program goes on.
    try
    {
        RunCommandUnguarded(wxId);
    }
    catch (const CException&)
    {
    }
    // The ribbon's check states are refreshed after every command, including one that threw, so
    // they follow the auto-start option and the log pane.
    UpdateRibbonStates();
}

void CMainFrame::RunCommandUnguarded(int wxId)
{
    switch (wxId)
    {
        case wxID_NEW:
            // Without a document template, the new command does nothing.
            if (CMultiDocTemplate* docTemplate = theApp.GetDocTemplate())
            {
                CDocument* document = docTemplate->CreateNewDocument();
                if (!document)
                    break;
                // The template registers the document before OnNewDocument runs. The page is added
                // last, once the document has its title.
                docTemplate->AddDocument(document);
                document->OnNewDocument();
                document->SetTitle(docTemplate->GetDocString(CMultiDocTemplate::fileNewName));
                AddDocumentPage(document);
            }
            break;
        case wxID_OPEN:
        {
            const CString path = ChooseFile(this, WxFromCString(LoadStr(5016)), ProjectFilter(), TRUE);
            // An empty path opens nothing.
            if (!path.IsEmpty())
                OpenProject(path);
            break;
        }
        case wxID_SAVE:
            SaveActiveDocument();
            break;
        case wxID_SAVEAS:
        {
            // Without an active document, no dialog is shown.
            if (!GetActiveDocument())
                break;
            const CString path = AskSaveAsPath();
            if (!path.IsEmpty())
                SaveActiveDocumentAs(path);
            break;
        }
        case wxID_CLOSE:
            CloseDocument(GetActiveDocument());
            break;
        case wxID_EXIT:
            // Close(false) raises a close that can be vetoed, so OnClose asks the save questions.
            Close(false);
            break;
        case idStartConversion:
            StartConversion();
            break;
        case idLook2008:
        case idLookCarbon:
        case idLook2003:
        case idLookScenic:
        case idLook2007:
        case idLookXP:
            // Each look id becomes a look number. If FromWxId answers 5031, (5031 - 5030) / 2 + 1
            // = 1; 5033 gives 2 and 5041 gives 6, so ids two apart map to consecutive looks.
            SetLook((FromWxId(wxId) - 5030) / 2 + 1);
            break;
        case idDefaultLayout:
            RestoreDefaultLayout();
            break;
        case idAutoConversion:
            ToggleAutoConversion();
            break;
        case idOptions:
            ShowOptions();
            break;
        case idHistory:
            ToggleHistory();
            break;
        case idShowHelp:
            ShowHelp();
            break;
        case idHomepage:
        case idMakerHomepage:
            OpenWebPage(wxId);
            break;
        default:
            // Commands the frame does not know go to the active project window, as a view receives them.
            if (m_pNotebook->GetPageCount() > 0)
            {
                if (wxWindow* page = m_pNotebook->GetCurrentPage())
                {
                    // FromWxId turns the id back into the command's own number, which the page
                    // then handles as a view would.
                    wxCommandEvent forwarded(wxEVT_MENU, FromWxId(wxId));
                    forwarded.SetEventObject(this);
                    // Handled there or not at all: back in the frame it could pass for one of wx's own ids.
                    forwarded.StopPropagation();
                    page->GetEventHandler()->ProcessEvent(forwarded);
                }
            }
            break;
    }
}

void CMainFrame::StartConversion()
{
    CTreeEntry* entry = theCurrentEntry;
    // The current entry is used only while IsLiveTreeEntry confirms it and its main document is
    // still open. Only a project root starts the export.
    if (!entry || !IsLiveTreeEntry(entry))
        return;
    CTreeDocument* document = entry->GetMainDocument();
    if (!document || !IsOpenTreeDocument(document))
        return;
    auto* project = dynamic_cast<CProjekt*>(document->GetRootEntry());
    if (project)
        project->StartExport();
}

void CMainFrame::ToggleAutoConversion()
{
    // Flips the option; RunCommand's call to UpdateRibbonStates then shows the new state on the
    // ribbon.
    theOptions.SetAutomatischStarten(theOptions.GetAutomatischStarten() ? FALSE : TRUE);
}

bool CMainFrame::IsHistoryVisible() const
{
    if (!m_pLogPane)
        return false;
    // GetPane is not const, so the manager is cast for this read-only query.
    auto& manager = const_cast<wxAuiManager&>(m_auiManager);
    return manager.GetPane(m_pLogPane).IsShown();
}

void CMainFrame::ToggleHistory()
{
    if (!m_pLogPane)
        return;
    wxAuiPaneInfo& pane = m_auiManager.GetPane(m_pLogPane);
    // Update makes the manager apply the changed shown state, and Refresh repaints the frame.
    pane.Show(!pane.IsShown());
    m_auiManager.Update();
    Refresh(true);
}

void CMainFrame::OnPaneClose(wxAuiManagerEvent& event)
{
    // The manager hides the pane only after this event has been handled, so the ribbon asks the pane afterwards.
    if (event.GetPane() && event.GetPane()->window == m_pLogPane)
        CallAfter([this] { UpdateRibbonStates(); });
}

void CMainFrame::RestoreDefaultLayout()
{
    // The layout loaded is the one OnClose saved last. With none saved, the layout stays as it is;
    // true asks the manager to update at once.
    CString layout = GetProfileString("MainFrame", "PaneLayout", CString());
    if (!layout.IsEmpty())
        m_auiManager.LoadPerspective(wxString::FromUTF8(layout.GetString()), true);
}

void CMainFrame::ShowOptions()
{
    auto& runner = OptionsDialogRunnerRef();
    // Options are saved only when the runner answers true. Without a runner, nothing happens.
    if (runner && runner(this))
        theOptions.Save();
}

CString CMainFrame::FindHelpFile(const CString& programFolder)
{
    // The help file is looked for in the program folder first, then in Dokumentation/html below
    // it. When neither has it, the answer is an empty string.
    CString help = JoinPath(programFolder, "Quorvel.chm");
    if (FileExists(help))
        return help;
    help = JoinPath(JoinPath(JoinPath(programFolder, "Dokumentation"), "html"), "Quorvel.chm");
    return FileExists(help) ? help : CString();
}

void CMainFrame::ShowHelp()
{
    CString help = FindHelpFile(GetProgramFolder());
    // Without a help file, a resource message is shown instead.
    if (help.IsEmpty())
        GetUserInterface().MessageBox(LoadStr(5010), LoadStr(5014), MB_OK);
    else
        LauncherRef()(help);
}

void CMainFrame::OpenWebPage(int command)
{
    // Any command other than idMakerHomepage opens the program's homepage.
    LauncherRef()(command == idMakerHomepage ? kMakerHomepage : kHomepage);
}

void CMainFrame::UpdateRibbonStates()
{
    // Only the two toggle commands are recorded, and their state is read fresh from the options
    // and the pane on each call.
    m_shownChecks[idAutoConversion] = theOptions.GetAutomatischStarten() != FALSE;
    m_shownChecks[idHistory] = IsHistoryVisible();
    for (wxRibbonButtonBar* bar : m_buttonBars)
    {
        for (const auto& [id, checked] : m_shownChecks)
        {
            // Each bar toggles only the buttons it holds.
            if (bar->GetItemById(id))
                bar->ToggleButton(id, checked);
        }
    }
}

bool CMainFrame::IsRibbonButtonChecked(int wxId) const
{
    auto it = m_shownChecks.find(wxId);
    // An id that was never recorded reads as unchecked.
    return it != m_shownChecks.end() && it->second;
}

wxRibbonButtonBar* CMainFrame::FindButtonBar(int wxId) const
{
    for (wxRibbonButtonBar* bar : m_buttonBars)
    {
        // Answers the first bar that holds the id, or null when none does.
        if (bar->GetItemById(wxId))
            return bar;
    }
    return nullptr;
}
