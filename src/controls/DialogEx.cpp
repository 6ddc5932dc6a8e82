/*
 * Runs the program's dialogs modally with a loop of their own. Each constructor binds OK, Cancel,
 * the close box and the relayout command to the virtual handlers. Create only records the template
 * and the parent. DoModal makes the window on first use, lays it out, disables the main window and
 * pumps messages until OnOK or OnCancel hides the dialog. It then returns the result code those
 * handlers set.
 */
#include "controls/DialogEx.h"

#include <wx/app.h>

#include "foundation/runtime/MessagePump.h"

wxIMPLEMENT_DYNAMIC_CLASS(CDialogEx, wxDialog);

CDialogEx::CDialogEx()
{
    BindCommands();
}

CDialogEx::CDialogEx(UINT /*templateId*/, wxWindow* parent) : m_recordedParent(parent)
{
    // The template to use is the one Create records.
    BindCommands();
}

CDialogEx::CDialogEx(const CString& /*templateName*/, wxWindow* parent) : m_recordedParent(parent)
{
    BindCommands();
}

void CDialogEx::BindCommands()
{
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnCancel(); }, wxID_CANCEL);
    Bind(
        wxEVT_BUTTON, [this](wxCommandEvent& event) { OnCommand(event.GetId()); }, kRelayoutCommand);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { OnCommand(event.GetId()); }, kRelayoutCommand);
    // The close box cancels, as the Cancel button does; the window itself stays until the object goes.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { OnCancel(); });
}

BOOL CDialogEx::Create(UINT templateId, wxWindow* parent)
{
    m_templateId = templateId;
    m_recordedParent = parent;
    return TRUE;
}

int CDialogEx::DoModal()
{
    // Only the first DoModal builds the window; a later call on the same object shows the window
    // and controls it already has.
    if (!GetHandle())
    {
        // Without a recorded template there is nothing to make.
        if (m_templateId == 0)
            return -1;
        // The window is made without a parent; the main window is kept out of reach below by
        // disabling it instead.
        if (!wxDialog::Create(nullptr, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                              wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER))
            return -1;
        if (!CreateDialogControls())
            return -1;
        AfterCreate();
    }
    // Sent synchronously, so the layout is finished before Show makes the dialog visible.
    SendSizeRestored();
    Show();
    wxWindow* mainWindow = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A dialog that is itself the top window is not disabled and enabled again here.
    if (mainWindow == this)
        mainWindow = nullptr;
    if (mainWindow)
        mainWindow->Disable();
    Enable();
    // The loop ends on any Hide. A later Hide from elsewhere returns whatever code the last OK or
    // Cancel left.
    while (IsShown())
        PumpMessages();
    if (mainWindow)
        mainWindow->Enable();
    return m_resultCode;
}

void CDialogEx::OnOK()
{
    // The code is set before validation, so an OK that fails validation keeps the dialog open but
    // leaves 1 behind.
    m_resultCode = 1;
    if (Validate() && TransferDataFromWindow())
        Hide();
}

void CDialogEx::OnCancel()
{
    m_resultCode = 2;
    Hide();
}

BOOL CDialogEx::OnCommand(int commandId)
{
    if (commandId != kRelayoutCommand)
        return FALSE;
    // Posted, not sent, so the size handler runs after this command returns; OnRelayout posts a
    // second one.
    PostSizeRestored();
    OnRelayout();
    return TRUE;
}

void CDialogEx::OnRelayout()
{
    PostSizeRestored();
}

void CDialogEx::PostSizeRestored()
{
    // Size 0, 0 tells the dialog's size handler to take the client area as it is.
    wxSizeEvent event(wxSize(0, 0), GetId());
    event.SetEventObject(this);
    wxPostEvent(GetEventHandler(), event);
}

void CDialogEx::SendSizeRestored()
{
    wxSizeEvent event(GetClientSize(), GetId());
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}
