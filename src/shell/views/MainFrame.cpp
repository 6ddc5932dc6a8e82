#include "shell/views/MainFrame.h"

#include <limits>

#include "controls/WxConvert.h"

#include <wx/artprov.h>
#include <wx/dcbuffer.h>
#include <wx/display.h>
#include <wx/menu.h>
#include <wx/panel.h>
#include <wx/ribbon/art.h>
#include <wx/ribbon/page.h>
#include <wx/ribbon/panel.h>
#include <wx/sizer.h>
#include <wx/statusbr.h>

#include "controls/Logo.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/runtime/JobList.h"
#include "foundation/text/ResourceText.h"
#include "model/Document.h"
#include "platform/WindowMessages.h"
#include "shell/LogEvent.h"
#include "shell/LogManager.h"
#include "shell/Options.h"
#include "shell/ProfileSettings.h"
#include "shell/RegistryDefaults.h"
#include "shell/views/ProjectTree.h"
#include "shell/views/TreeViewEx.h"

CMainFrame* theMainFrame = nullptr;

namespace
{
CMainFrame::DocumentWindowFactory& DocumentWindowFactoryRef()
{
    static CMainFrame::DocumentWindowFactory factory;
    return factory;
}

CMainFrame::LogPaneFactory& LogPaneFactoryRef()
{
    static CMainFrame::LogPaneFactory factory;
    return factory;
}

const char* const kPaneLayoutSection = "MainFrame";
const char* const kPaneLayoutValue = "PaneLayout";
const char* const kLogPaneName = "Historie";

wxBitmap ArtBitmap(const wxArtID& id, int size)
{
    return wxArtProvider::GetBitmap(id, wxART_TOOLBAR, wxSize(size, size));
}

wxString Text(UINT id)
{
    return wxString::FromUTF8(LoadStr(id).GetString());
}

// Under a window manager that tells its border sizes, wx shows a frame first with a placeholder client area of 2 x 1
// pixels and gives it its size only once the window manager has told the borders. Maximised before then, the window
// would be restored to the placeholder.
bool IsPlaceholderSize(const wxSize& client)
{
    return client.GetWidth() <= 2 && client.GetHeight() <= 2;
}

// The frame's status bar. Until the window manager has placed the frame, the toolkit squeezes the bar to a few
// pixels, less than its borders: its field's rectangle then has a negative size, which the toolkit would pass on to
// the drawing library as an invalid region when the text changes. Then the whole bar is repainted instead; the
// field is drawn once the bar has its size.
class FrameStatusBar : public wxStatusBar
{
public:
    using wxStatusBar::wxStatusBar;

protected:
    void DoUpdateStatusText(int field) override
    {
        wxRect rect;
        if (GetFieldRect(field, rect) && rect.GetWidth() > 0 && rect.GetHeight() > 0)
            wxStatusBar::DoUpdateStatusText(field);
        else
            Refresh();
    }
};

// How long after the show a window that was closed maximised waits at most for its placement. The window manager
// places a window within moments, but on a busy machine or behind a remote display it may take seconds, and the
// first placement maximises the window however late it comes. The wait only ends the waiting for a window manager
// that never places the window, so that a resize much later cannot maximise it by surprise.
constexpr int kPlacementWaitMs = 60000;
}  // namespace

void CMainFrame::SetDocumentWindowFactory(DocumentWindowFactory factory)
{
    DocumentWindowFactoryRef() = std::move(factory);
}

void CMainFrame::SetLogPaneFactory(LogPaneFactory factory)
{
    LogPaneFactoryRef() = std::move(factory);
}

int CMainFrame::ToWxId(int commandId)
{
    return commandId >= 5000 && commandId <= 5999 ? commandId + kCommandIdOffset : commandId;
}

int CMainFrame::FromWxId(int wxId)
{
    return wxId >= 5000 + kCommandIdOffset && wxId <= 5999 + kCommandIdOffset ? wxId - kCommandIdOffset : wxId;
}

CString CMainFrame::GetVersionText()
{
    return "Vers. 1.1.8";
}

CMainFrame::CMainFrame()
    : wxFrame(nullptr, wxID_ANY, Text(5014), wxDefaultPosition, wxSize(1024, 768)),
      m_recentFiles(8, wxID_FILE1),
      m_jobTimer(this),
      m_placementTimer(this)
{
    theOptions.Load();
    m_nLook = GetProfileInt("Settings", "ApplicationLook", 1);
    theMainFrame = this;

    m_auiManager.SetManagedWindow(this);
    CreateRibbon();
    // The document area: the notebook while a project is open, else the white area with the logo.
    auto* client = new wxPanel(this);
    m_pNotebook = new wxAuiNotebook(client, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                    wxAUI_NB_DEFAULT_STYLE | wxAUI_NB_CLOSE_ON_ALL_TABS);
    m_pEmptyArea = new wxWindow(client, wxID_ANY);
    m_pEmptyArea->SetBackgroundStyle(wxBG_STYLE_PAINT);
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pNotebook, 1, wxEXPAND);
    sizer->Add(m_pEmptyArea, 1, wxEXPAND);
    client->SetSizer(sizer);
    UpdateEmptyArea();
    m_auiManager.AddPane(client, wxAuiPaneInfo().Name("Dokumente").CenterPane().PaneBorder(false));
    CreateDockingPanes();
    SetLook(m_nLook);

    // The one pane of the status bar shows the newest log event.
    if (wxStatusBar* bar = CreateStatusBar(1))
        bar->SetStatusText("-");

    LoadPlacement();
    theProjectTreeWidth = GetProfileInt("MainFrame", "ProjektTreeSizeX", 300);
    std::vector<CString> recent = LoadRecentFileList();
    for (auto it = recent.rbegin(); it != recent.rend(); ++it)
        m_recentFiles.AddFileToHistory(wxString::FromUTF8(it->GetString()));

    Bind(wxEVT_TIMER, &CMainFrame::OnJobTimer, this, m_jobTimer.GetId());
    Bind(wxEVT_CLOSE_WINDOW, &CMainFrame::OnClose, this);
    Bind(wxEVT_RIBBONBUTTONBAR_CLICKED, &CMainFrame::OnRibbonButton, this);
    Bind(wxEVT_RIBBONBUTTONBAR_DROPDOWN_CLICKED, &CMainFrame::OnRibbonDropdown, this);
    Bind(wxEVT_MENU, &CMainFrame::OnRecentFile, this, wxID_FILE1, wxID_FILE1 + 7);
    Bind(wxEVT_MENU, &CMainFrame::OnRegisteredCommand, this, kFirstRegisteredMessage, kLastRegisteredMessage);
    Bind(wxEVT_MENU, &CMainFrame::OnMenuCommand, this);
    Bind(EVT_DOCUMENT_TITLE_CHANGED, &CMainFrame::OnDocumentTitleChanged, this);
    // "Über" does nothing.
    Bind(wxEVT_RIBBONBAR_HELP_CLICK, [](wxRibbonBarEvent&) {});
    m_pNotebook->Bind(wxEVT_AUINOTEBOOK_PAGE_CLOSE, &CMainFrame::OnPageClose, this);
    Bind(wxEVT_AUI_PANE_CLOSE, &CMainFrame::OnPaneClose, this);
    m_pEmptyArea->Bind(wxEVT_PAINT, &CMainFrame::OnPaintEmptyArea, this);
    Bind(wxEVT_SHOW,
         [this](wxShowEvent& event)
         {
             m_bOnScreen = event.IsShown();
             if (m_bOnScreen && m_bMaximizeWhenPlaced && !m_placementTimer.IsRunning())
                 m_placementTimer.StartOnce(kPlacementWaitMs);
             MaximizeWhenPlaced(false);
             event.Skip();
         });
    Bind(wxEVT_SIZE,
         [this](wxSizeEvent& event)
         {
             MaximizeWhenPlaced(false);
             event.Skip();
         });
    Bind(
        wxEVT_TIMER, [this](wxTimerEvent&) { MaximizeWhenPlaced(true); }, m_placementTimer.GetId());
    m_pEmptyArea->Bind(wxEVT_SIZE,
                       [this](wxSizeEvent& event)
                       {
                           m_pEmptyArea->Refresh();
                           event.Skip();
                       });

    m_pPreviousMainWindow = SetMainWindowCommands(this);
    CDocument::SetSavePathPrompt(
        [this](CDocument*, CString& path) -> BOOL
        {
            path = AskSaveAsPath();
            return path.IsEmpty() ? FALSE : TRUE;
        });
    m_jobTimer.Start(200);
    theOptions.Load();
    theLog.AddMessage(LoadStr(5003));
    m_bCreated = true;
    UpdateRibbonStates();
}

CMainFrame::~CMainFrame()
{
    m_jobTimer.Stop();
    if (theLogPane == this)
        theLogPane = m_pPreviousLogListener;
    if (GetMainWindowCommands() == this)
        SetMainWindowCommands(m_pPreviousMainWindow);
    CDocument::SetSavePathPrompt(nullptr);
    m_auiManager.UnInit();
    if (theMainFrame == this)
        theMainFrame = nullptr;
}

wxStatusBar* CMainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name)
{
    auto* bar = new FrameStatusBar(this, id, style, name);
    bar->SetFieldsCount(number);
    return bar;
}

void CMainFrame::CreateRibbon()
{
    m_pRibbon = new wxRibbonBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxRIBBON_BAR_FLOW_HORIZONTAL | wxRIBBON_BAR_SHOW_PAGE_LABELS |
                                    wxRIBBON_BAR_SHOW_PANEL_EXT_BUTTONS | wxRIBBON_BAR_SHOW_HELP_BUTTON);
    auto* filePage = new wxRibbonPage(m_pRibbon, wxID_ANY, Text(5022));
    filePage->SetToolTip(Text(5067));
    PopulateFilePage(filePage);
    auto* startPage = new wxRibbonPage(m_pRibbon, wxID_ANY, Text(5064));
    PopulateStartPage(startPage);
    m_pRibbon->Realize();
    m_pRibbon->SetActivePage(startPage);
    m_auiManager.AddPane(m_pRibbon, wxAuiPaneInfo()
                                        .Name("Ribbon")
                                        .Top()
                                        .Layer(10)
                                        .CaptionVisible(false)
                                        .PaneBorder(false)
                                        .Floatable(false)
                                        .Movable(false)
                                        .Dockable(false)
                                        .Gripper(false)
                                        .CloseButton(false)
                                        .MinSize(-1, m_pRibbon->GetBestSize().y));
}

void CMainFrame::PopulateFilePage(wxRibbonPage* page)
{
    auto* panel = new wxRibbonPanel(page, wxID_ANY, Text(5067));
    auto* bar = new wxRibbonButtonBar(panel);
    m_buttonBars.push_back(bar);
    bar->AddButton(wxID_NEW, Text(5015), ArtBitmap(wxART_NEW, 32));
    bar->AddButton(wxID_OPEN, Text(5016), ArtBitmap(wxART_FILE_OPEN, 32));
    bar->AddButton(wxID_SAVE, Text(5017), ArtBitmap(wxART_FILE_SAVE, 32));
    bar->AddButton(wxID_SAVEAS, Text(5018), ArtBitmap(wxART_FILE_SAVE_AS, 32));
    bar->AddButton(wxID_CLOSE, Text(5019), ArtBitmap(wxART_CLOSE, 16));
    bar->AddDropdownButton(idRecentFiles, Text(5020), ArtBitmap(wxART_FILE_OPEN, 16));
    bar->AddButton(wxID_EXIT, Text(5021), ArtBitmap(wxART_QUIT, 16));
}

void CMainFrame::PopulateStartPage(wxRibbonPage* page)
{
    auto* edit = new wxRibbonPanel(page, wxID_ANY, Text(5048));
    auto* editBar = new wxRibbonButtonBar(edit);
    m_buttonBars.push_back(editBar);
    editBar->AddButton(idStartConversion, Text(5028), ArtBitmap(wxART_EXECUTABLE_FILE, 32));
    editBar->AddDropdownButton(idDesign, Text(5042), ArtBitmap(wxART_TIP, 16));
    editBar->AddButton(idDefaultLayout, Text(5044), ArtBitmap(wxART_REDO, 16));
    editBar->AddToggleButton(idAutoConversion, "Konvertierung automatisch starten", ArtBitmap(wxART_TICK_MARK, 16));
    editBar->AddButton(idOptions, Text(5047), ArtBitmap(wxART_LIST_VIEW, 16));

    auto* window = new wxRibbonPanel(page, wxID_ANY, Text(5052));
    auto* windowBar = new wxRibbonButtonBar(window);
    m_buttonBars.push_back(windowBar);
    windowBar->AddToggleButton(idHistory, Text(5051), ArtBitmap(wxART_REPORT_VIEW, 16));

    auto* help = new wxRibbonPanel(page, wxID_ANY, Text(5061));
    auto* helpBar = new wxRibbonButtonBar(help);
    m_buttonBars.push_back(helpBar);
    helpBar->AddButton(idShowHelp, Text(5054), ArtBitmap(wxART_HELP_BOOK, 32));
    helpBar->AddButton(idHomepage, Text(5058), ArtBitmap(wxART_GO_HOME, 16));
    helpBar->AddButton(idMakerHomepage, Text(5060), ArtBitmap(wxART_GO_HOME, 16));
}

void CMainFrame::AddDocumentPage(CDocument* document)
{
    auto& factory = DocumentWindowFactoryRef();
    wxWindow* window = factory ? factory(m_pNotebook, document) : nullptr;
    if (!window)
        window = new wxPanel(m_pNotebook);
    m_pages[document] = window;
    m_pNotebook->AddPage(window, wxString::FromUTF8(document->GetTitle().GetString()), true);
    UpdateEmptyArea();
}

void CMainFrame::OnDocumentTitleChanged(CDocumentTitleEvent& event)
{
    CDocument* document = event.GetDocument();
    if (wxWindow* page = FindDocumentWindow(document))
        m_pNotebook->SetPageText(m_pNotebook->GetPageIndex(page), WxFromCString(document->GetTitle()));
}

void CMainFrame::CreateDockingPanes()
{
    auto& factory = LogPaneFactoryRef();
    m_pLogPane = factory ? factory(this) : nullptr;
    if (!m_pLogPane)
        return;
    m_pPaneListener = dynamic_cast<ILogListener*>(m_pLogPane);
    m_auiManager.AddPane(m_pLogPane, wxAuiPaneInfo()
                                         .Name(kLogPaneName)
                                         .Caption(Text(5051))
                                         .Bottom()
                                         .BestSize(400, 150)
                                         .MinSize(80, 80)
                                         .CloseButton(true)
                                         .Floatable(true)
                                         .Hide());
    // The frame stands between the log and the pane, so every event reaches the status bar too.
    m_pPreviousLogListener = theLogPane;
    theLogPane = this;
    CString layout = GetProfileString(kPaneLayoutSection, kPaneLayoutValue, CString());
    if (!layout.IsEmpty())
        m_auiManager.LoadPerspective(wxString::FromUTF8(layout.GetString()), false);
    m_auiManager.GetPane(m_pLogPane).Caption(Text(5051));
}

void CMainFrame::SetLook(int look)
{
    if (look < 1 || look > 5)
        look = 1;
    m_nLook = look;
    ApplyLookArt();
    m_auiManager.Update();
    Layout();
    Refresh(true);
    WriteProfileInt("Settings", "ApplicationLook", m_nLook);
}

void CMainFrame::ApplyLookArt()
{
    if (!m_pRibbon)
        return;
    wxRibbonArtProvider* art = nullptr;
    switch (m_nLook)
    {
        case 2:
            art = new wxRibbonMSWArtProvider();
            art->SetColourScheme(wxColour(60, 60, 64), wxColour(230, 140, 40), wxColour(200, 200, 200));
            break;
        case 3:
            art = new wxRibbonAUIArtProvider();
            break;
        case 4:
            art = new wxRibbonMSWArtProvider();
            art->SetColourScheme(wxColour(194, 216, 241), wxColour(255, 223, 114), wxColour(0, 0, 0));
            break;
        case 5:
            art = new wxRibbonAUIArtProvider();
            art->SetColourScheme(wxColour(160, 190, 230), wxColour(250, 190, 80), wxColour(0, 0, 0));
            break;
        default:
            art = new wxRibbonMSWArtProvider();
            break;
    }
    m_pRibbon->SetArtProvider(art);
    m_pRibbon->Realize();
    m_pRibbon->Refresh();
}

void CMainFrame::LoadPlacement()
{
    const char* m = "MainFrame";
    const char* const edges[4] = {"rcNormalPositionLeft", "rcNormalPositionTop", "rcNormalPositionRight",
                                  "rcNormalPositionBottom"};
    // A missing edge reads as this marker, which no stored edge can be.
    constexpr int kMissing = std::numeric_limits<int>::min();
    int stored[4] = {};
    bool placed = false;
    for (int i = 0; i < 4; ++i)
    {
        stored[i] = GetProfileInt(m, edges[i], kMissing);
        if (stored[i] == kMissing)
            stored[i] = kDefaultFramePlacement[i];
        placed = placed || stored[i] != kDefaultFramePlacement[i];
    }
    const int width = stored[2] - stored[0];
    const int height = stored[3] - stored[1];
    // Until the window was closed once, the settings hold only the defaults, which make it far too small for
    // today's screens: it opens on a good part of the screen instead.
    if (!placed)
        SetSize(FirstPlacement(wxDisplay(this).GetClientArea()));
    else if (width >= 200 && height >= 150)
    {
        // A size larger than the screen, stored on a larger one, say, would open a window whose edges cannot be
        // reached: it opens as at the first start.
        const wxRect rect(stored[0], stored[1], width, height);
        const int display = wxDisplay::GetFromPoint(rect.GetTopLeft());
        const wxDisplay screen = display == wxNOT_FOUND ? wxDisplay(this) : wxDisplay(static_cast<unsigned>(display));
        const wxRect workArea = screen.GetClientArea();
        SetSize(width <= workArea.GetWidth() && height <= workArea.GetHeight() ? rect : FirstPlacement(workArea));
    }
    // 3 is the show command of a maximised window. The window manager gives a window back on restoring the size
    // it had when it was maximised, so the window is maximised only once the window manager has placed it.
    m_bMaximizeWhenPlaced = GetProfileInt(m, "showCmd", 1) == 3;
}

void CMainFrame::MaximizeWhenPlaced(bool lastChance)
{
    if (!m_bMaximizeWhenPlaced || !m_bOnScreen)
        return;
    // Whatever size the window manager gives the window (its own size, cut to the screen, tiled or in steps of
    // a grid), the first one after the show is its placement; only the toolkit's placeholder comes before it.
    const bool placed = !IsPlaceholderSize(GetClientSize());
    if (!placed && !lastChance)
        return;
    // Once only: a later resize that happens to hit some size must never maximise the window by surprise.
    m_bMaximizeWhenPlaced = false;
    m_placementTimer.Stop();
    if (placed)
        Maximize();
}

wxRect CMainFrame::FirstPlacement(const wxRect& workArea)
{
    // Large enough that the previews show a useful number of rows, yet leaving the desktop in view.
    const int width = workArea.GetWidth() * 4 / 5;
    const int height = workArea.GetHeight() * 4 / 5;
    return wxRect(workArea.GetX() + (workArea.GetWidth() - width) / 2,
                  workArea.GetY() + (workArea.GetHeight() - height) / 2, width, height);
}

void CMainFrame::SavePlacement()
{
    const char* m = "MainFrame";
    WriteProfileInt(m, "showCmd", IsMaximized() ? 3 : 1);
    if (IsMaximized() || IsIconized())
        return;
    wxRect rect = GetRect();
    WriteProfileInt(m, "rcNormalPositionLeft", rect.GetLeft());
    WriteProfileInt(m, "rcNormalPositionTop", rect.GetTop());
    WriteProfileInt(m, "rcNormalPositionRight", rect.GetRight() + 1);
    WriteProfileInt(m, "rcNormalPositionBottom", rect.GetBottom() + 1);
}

std::vector<CString> CMainFrame::LoadRecentFileList()
{
    std::vector<CString> files;
    for (int i = 1; i <= 8; ++i)
    {
        CString name = GetProfileString("Recent File List", CString("File") + std::to_string(i).c_str(), CString());
        if (!name.IsEmpty())
            files.push_back(name);
    }
    return files;
}

void CMainFrame::SaveRecentFileList()
{
    for (size_t i = 0; i < 8; ++i)
    {
        CString name = i < m_recentFiles.GetCount() ? CStringFromWx(m_recentFiles.GetHistoryFile(i)) : CString();
        WriteProfileString("Recent File List", CString("File") + std::to_string(i + 1).c_str(), name);
    }
}

void CMainFrame::ShowStatusText(const CString& text)
{
    if (GetStatusBar())
    {
        SetStatusText(wxString::FromUTF8(text.GetString()), 0);
        GetStatusBar()->Update();
    }
}

void CMainFrame::OnLogEvent(CLogEvent* event)
{
    if (m_pPaneListener)
        m_pPaneListener->OnLogEvent(event);
    if (event)
        ShowStatusText(event->GetDescription());
}

void CMainFrame::OnJobTimer(wxTimerEvent&)
{
    theJobList.RunDueJob();
}

void CMainFrame::OnPaintEmptyArea(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(m_pEmptyArea);
    if (!m_bCreated)
        return;
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    CString version = GetVersionText() + " ";
    DrawLogo(dc, CString(), version, ConvertCompileDate(__DATE__), FALSE, 0, 0, 0.8);
}

void CMainFrame::UpdateEmptyArea()
{
    const bool empty = m_pNotebook->GetPageCount() == 0;
    m_pNotebook->Show(!empty);
    m_pEmptyArea->Show(empty);
    m_pNotebook->GetParent()->Layout();
    if (empty)
        m_pEmptyArea->Refresh();
}
