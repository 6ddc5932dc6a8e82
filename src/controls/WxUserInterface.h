#pragma once
// CWxUserInterface: the user-interface port with real windows. Message boxes are the desktop's message
// dialogs with German buttons; an error is shown in a modal error dialog with its time stamp and description.

#include <wx/dialog.h>

#include "platform/UserInterface.h"

// One error as the error dialog shows it.
struct CErrorRecord
{
    CString stamp;        // date, a blank and the time when it was reported
    CString description;  // the message, or the detail when the message is empty
    CString detail;       // the detail beside a message; empty otherwise
    int kind = 0;
    int severity = 5;
};

// Builds the record of a reported error, stamped with the current date and time.
CErrorRecord MakeErrorRecord(const CString& message, const CString& detail, int kind);

// The modal dialog that shows one error; the user may edit the texts, which go nowhere.
class CErrorReportDialog : public wxDialog
{
public:
    CErrorReportDialog(wxWindow* parent, const CErrorRecord& record);
};

class CWxUserInterface : public IUserInterface
{
public:
    // Shows one error and returns once its window is closed.
    using ErrorWindowFunction = int (*)(const CString& message, const CString& title, int autoClose);

    // The program's error window lives with the shell's views, which install it here when the program starts;
    // until then errors go to a CErrorReportDialog. Returns the function installed before.
    static ErrorWindowFunction SetErrorWindow(ErrorWindowFunction show);

    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    int ReportError(const CString& message, const CString& detail, int kind) override;
    BOOL AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer) override;

    // The message dialog style for a message box type (buttons, icon, default button).
    static long MessageDialogStyle(UINT type);
    // The answer (IDOK ...) for the id of the button that closed a message dialog.
    static int AnswerFromDialogResult(int result);
};
