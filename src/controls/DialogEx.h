#pragma once
// CDialogEx: base of the program's dialogs. It runs a dialog modally with a loop of its own: the dialog is made
// and laid out (a size event with its client size) before it is seen, and the application's main window is
// disabled while it is open instead of entering the toolkit's modal state. Derived dialogs build their controls
// in CreateDialogControls and finish in AfterCreate.
//
//     COptions_Dialog dialog(mainWindow);
//     dialog.Create(5087, mainWindow);
//     if (dialog.DoModal() == 1) ...

#include <wx/dialog.h>

#include "platform/String.h"

class CDialogEx : public wxDialog
{
    wxDECLARE_DYNAMIC_CLASS(CDialogEx);

public:
    // The command by which a dialog asks itself to lay out again.
    static constexpr int kRelayoutCommand = 9999;

    CDialogEx();
    CDialogEx(UINT templateId, wxWindow* parent);
    CDialogEx(const CString& templateName, wxWindow* parent);

    using wxDialog::Create;
    // Only records the template and the parent; DoModal makes the window.
    virtual BOOL Create(UINT templateId, wxWindow* parent);
    // Makes the window (when it does not exist yet), shows it and waits until OK or Cancel hides it. The result
    // code: 1 after OK, 2 after Cancel, 0 when hidden otherwise, -1 when no window could be made (nothing is
    // shown or disabled then).
    virtual int DoModal();
    virtual void OnOK();
    virtual void OnCancel();
    // The dialog's commands; kRelayoutCommand brings the dialog two size events with the size 0, 0.
    virtual BOOL OnCommand(int commandId);
    // Runs after the window and its controls were made, before the first layout.
    virtual void AfterCreate() {}

    void SetResultCode(int code) { m_resultCode = code; }
    int GetResultCode() const { return m_resultCode; }
    UINT GetTemplateId() const { return m_templateId; }
    wxWindow* GetRecordedParent() const { return m_recordedParent; }
    // Sends the dialog a size event with its current client size.
    void SendSizeRestored();

protected:
    // Builds the controls that the dialog's template holds into the new window; FALSE when that fails.
    virtual BOOL CreateDialogControls() { return TRUE; }
    void OnRelayout();

private:
    void PostSizeRestored();
    void BindCommands();

    wxWindow* m_recordedParent = nullptr;
    UINT m_templateId = 0;
    int m_resultCode = 0;
};
