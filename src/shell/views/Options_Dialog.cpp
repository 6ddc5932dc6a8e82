/*
 * Builds and runs the options dialog. CreateDialogControls makes the notebook, the two check boxes
 * and the buttons. AfterCreate loads the values from the COptions object, builds the layout tree
 * and places the window, and OnSize then fits the window to that layout on later size messages.
 * The members m_bAutomatischStarten and m_bWebviewerVerwenden carry the values between the options
 * and the check boxes: LoadFromOptions fills them, DoDataExchange moves them to or from the
 * controls, and ApplyToOptions writes them back. SetOptions must come before the set-up, and
 * ApplyToOptions only after a confirmed DoModal, as in ShowOptionsDialog.
 */
#include "shell/views/Options_Dialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/LayoutWindows.h"
#include "controls/WxConvert.h"
#include "controls/WxWnd.h"
#include "foundation/text/ResourceText.h"
#include "layout/GridLayout.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutDialogId.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutSpace.h"
#include "layout/LayoutStretch.h"
#include "layout/StackedLayout.h"
#include "shell/Options.h"

namespace
{
int ClampInt(int value, int low, int high)
{
    // Low is tested first, then high; a value inside the range comes back unchanged. Example:
    // ClampInt(5099, 200, 1000) gives 1000.
    if (value < low)
        return low;
    if (value > high)
        return high;
    return value;
}
}  // namespace

COptions_Dialog::COptions_Dialog(wxWindow* parent) : CDialogEx(5087, parent) {}

void COptions_Dialog::LoadFromOptions()
{
    // Without options the members keep what they hold, FALSE for a new dialog.
    if (!m_pOptions)
        return;
    m_bAutomatischStarten = m_pOptions->GetAutomatischStarten();
    m_bWebviewerVerwenden = m_pOptions->GetWebviewerVerwenden();
}

void COptions_Dialog::ApplyToOptions()
{
    if (!m_pOptions)
        return;
    m_pOptions->SetAutomatischStarten(m_bAutomatischStarten);
    m_pOptions->SetWebviewerVerwenden(m_bWebviewerVerwenden);
}

BOOL COptions_Dialog::CreateDialogControls()
{
    SetTitle("Parameter");
    SetBackgroundColour(wxColour(0xF0, 0xF0, 0xF0));
    m_pTabs = new wxNotebook(this, WxIdFromControlId(kTabControl), wxDefaultPosition, wxSize(120, 80), 0,
                             ControlIdName(kTabControl));
    m_pTabs->AddPage(new wxPanel(m_pTabs), WxFromCString(LoadStr(5089)), true);
    // The page's controls are the dialog's own, laid over the tab control's page area.
    m_pAutoCheck = new CCheckBox;
    m_pAutoCheck->Create(this, kAutoCheck, "Konvertierung automatisch starten");
    m_pWebviewerCheck = new CCheckBox;
    m_pWebviewerCheck->Create(this, kWebviewerCheck, "Microsoft Webviewer verwenden");
    m_pCancel = new wxButton(this, WxIdFromControlId(kCancelButton), "Abbrechen", wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, ControlIdName(kCancelButton));
    m_pOk = new wxButton(this, WxIdFromControlId(kOkButton), "Ok", wxDefaultPosition, wxDefaultSize, 0,
                         wxDefaultValidator, ControlIdName(kOkButton));
    // The check boxes are created after the notebook as its siblings; raising them puts them above
    // it, so the notebook does not cover them.
    m_pAutoCheck->Raise();
    m_pWebviewerCheck->Raise();
    m_pOk->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); });
    m_pCancel->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); });
    // A change of tab shows or hides the page's controls through SelectTab.
    m_pTabs->Bind(wxEVT_NOTEBOOK_PAGE_CHANGED, [this](wxBookCtrlEvent& event) { SelectTab(event.GetSelection()); });
    Bind(wxEVT_SIZE, &COptions_Dialog::OnSize, this);
    return TRUE;
}

void COptions_Dialog::AfterCreate()
{
    // Loading comes first, so DoDataExchange further down finds the members filled.
    LoadFromOptions();
    m_layout.SetMargins(12, 12, 12, 12);

    auto* page = new CGridLayout;
    page->AddItem(NewLayoutWnd(m_pAutoCheck, 140, 9999, 20, 20, kLayoutPlain, 1.0, 1.0));
    page->NextRow();
    page->AddItem(NewLayoutWnd(m_pWebviewerCheck, 140, 9999, 20, 20, kLayoutPlain, 1.0, 1.0));
    auto* stacked = new CStackedLayout;
    stacked->AddPage(new CLayoutLayout(page));
    stacked->SetFrameItem(NewLayoutWnd(m_pTabs, 120, 9999, 80, 9999, kLayoutPlain, 1.0, 1.0));
    // The page sits 8 pixels inside the notebook's frame at the sides and bottom and 26 at the
    // top, which keeps it clear of the tab row.
    stacked->SetPageInsetsLeftTop(8, 26);
    stacked->SetPageInsetsRightBottom(8, 8);
    m_layout.AddItem(new CLayoutSpace(8));
    m_layout.AddItem(new CLayoutLayout(stacked));

    // This runs while m_bInitialized is still FALSE, so it only shows the check boxes and sends no
    // size message.
    SelectTab(0);

    auto* buttons = new CHorizontalLayout;
    buttons->SetMargins(0, 8, 0, 0);
    buttons->SetSpacing(2);
    buttons->AddItem(new CLayoutStretch);
    buttons->AddItem(NewLayoutWnd(m_pCancel, 80, 120, 24, 24, kLayoutPlain, 1.0, 1.0));
    buttons->AddItem(NewLayoutWnd(m_pOk, 80, 120, 24, 24, kLayoutPlain, 1.0, 1.0));
    m_layout.AddItem(new CLayoutLayout(buttons));

    // The relayout command brings two size messages of size 0, the second of which picks the first real size.
    OnCommand(kRelayoutCommand);
    // FALSE copies the loaded members into the check boxes.
    DoDataExchange(FALSE);

    const wxSize size = GetSize();
    wxWindow* mainWindow = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (mainWindow && mainWindow != this)
    {
        const wxRect main = mainWindow->GetScreenRect();
        // Centres the dialog on the main window. wxRect's right edge is left + width - 1, hence
        // the + 1. Example: main window at left 100 and width 800 (right 899), dialog width 300:
        // (100 + 899 + 1 - 300) / 2 = 350, which leaves 250 pixels on each side.
        const int left = (main.GetLeft() + main.GetRight() + 1 - size.GetWidth()) / 2;
        const int top = (main.GetTop() + main.GetBottom() + 1 - size.GetHeight()) / 2;
        Move(left, top);
    }
    // The provisional size until the size messages give the layout's size. It is the client area's: as the size
    // of the whole window it would leave nothing below a window manager's title bar of 24 pixels or more.
    SetClientSize(200, 24);
    // From here on OnSize counts size messages and SelectTab lays the dialog out again.
    m_bInitialized = TRUE;
}

void COptions_Dialog::DoDataExchange(BOOL save)
{
    // Before CreateDialogControls the check boxes do not exist, and nothing is copied.
    if (!m_pAutoCheck || !m_pWebviewerCheck)
        return;
    if (save)
    {
        m_bAutomatischStarten = m_pAutoCheck->GetCheck() ? TRUE : FALSE;
        m_bWebviewerVerwenden = m_pWebviewerCheck->GetCheck() ? TRUE : FALSE;
    }
    else
    {
        m_pAutoCheck->SetCheck(m_bAutomatischStarten ? 1 : 0);
        m_pWebviewerCheck->SetCheck(m_bWebviewerVerwenden ? 1 : 0);
    }
}

void COptions_Dialog::OnOK()
{
    // The check boxes are read before the dialog closes, so ApplyToOptions after DoModal sees the
    // user's choice.
    DoDataExchange(TRUE);
    CDialogEx::OnOK();
}

void COptions_Dialog::SelectTab(int tab)
{
    if (!m_pAutoCheck || !m_pWebviewerCheck)
        return;
    m_pAutoCheck->Hide();
    m_pWebviewerCheck->Hide();
    // Only tab 0 has controls; any other index leaves both hidden.
    if (tab == 0)
    {
        m_pAutoCheck->Show();
        m_pWebviewerCheck->Show();
    }
    if (m_bInitialized)
        SendSizeRestored();
}

wxSize COptions_Dialog::ComputeClientSize(int cx, int cy, int minW, int maxW, int minH, int maxH)
{
    // Example with cy 0 and limits of 200 to 9999 wide and 100 to 9999 high: (200 + 9999) / 2 =
    // 5099 becomes 1000, and (100 + 9999) / 2 = 5049 becomes 600. Otherwise, a client width of 150
    // with a minimum of 200 becomes 200.
    if (cy == 0)
        return {ClampInt((minW + maxW) / 2, minW, 1000), ClampInt((minH + maxH) / 2, minH, 600)};
    return {ClampInt(cx, minW, maxW), ClampInt(cy, minH, maxH)};
}

void COptions_Dialog::OnSize(wxSizeEvent& event)
{
    // m_bSizing drops any size event that the SetSize call below raises while this handler is
    // still running.
    if (m_bSizing || !m_bInitialized)
        return;
    // The first two size messages after the set-up come from the toolkit's own placing and are passed by.
    if (++m_nSizePasses < 3)
        return;
    m_bSizing = TRUE;
    const wxRect window = GetRect();
    const wxSize client = GetClientSize();
    // The frame's extra width and height are added back, so that SetSize gives the client area
    // exactly the computed size.
    const int extraW = window.GetWidth() - client.GetWidth();
    const int extraH = window.GetHeight() - client.GetHeight();
    CWxWnd self(this);
    const wxSize size =
        ComputeClientSize(event.GetSize().GetHeight() == 0 ? 0 : client.GetWidth(),
                          event.GetSize().GetHeight() == 0 ? 0 : client.GetHeight(), m_layout.GetMinWidth(&self),
                          m_layout.GetMaxWidth(&self), m_layout.GetMinHeight(&self), m_layout.GetMaxHeight(&self));
    SetSize(window.GetLeft(), window.GetTop(), size.GetWidth() + extraW, size.GetHeight() + extraH);
    // The layout is arranged in client coordinates, starting at 0, 0.
    m_layout.Arrange(&self, 0, 0, size.GetWidth(), size.GetHeight());
    m_bSizing = FALSE;
    Refresh(true);
}

BOOL ShowOptionsDialog(COptions* options, wxWindow* parent)
{
    COptions_Dialog dialog(parent);
    // The options are set before Create, since the set-up reads them through LoadFromOptions.
    dialog.SetOptions(options);
    dialog.Create(5087, parent);
    // Any result other than 1 leaves the options as they were.
    if (dialog.DoModal() != 1)
        return FALSE;
    dialog.ApplyToOptions();
    return TRUE;
}
