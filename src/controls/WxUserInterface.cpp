/*
 * Implements the windowed user interface. Message boxes turn Windows-style MB_ type flags into a
 * wxMessageDialog style, show the dialog modally over the visible top window, and map the pressed
 * button back to an ID answer. AskYesNo builds such a type and goes through MessageBox. Errors go
 * to the function installed with SetErrorWindow when there is one. Otherwise they go to a modal
 * CErrorReportDialog, filled from a record stamped with the current time. The installed function
 * pointer is process-wide state: each ReportError reads it, and SetErrorWindow swaps it.
 */
#include "controls/WxUserInterface.h"

#include <algorithm>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/WxConvert.h"
#include "foundation/dates/DateFormat.h"

namespace
{
// Null until SetErrorWindow installs a function; while it is null, ReportError falls back to the
// built-in dialog.
CWxUserInterface::ErrorWindowFunction s_errorWindow = nullptr;

wxWindow* DialogParent()
{
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    // A top window that exists but is hidden is not used as parent, so the dialog is then shown
    // without a parent.
    return top && top->IsShown() ? top : nullptr;
}

wxString Caption(const CString& caption)
{
    // An empty caption falls back to the application's display name, or to a fixed name when no
    // application object exists yet.
    return caption.IsEmpty() ? wxString(wxTheApp ? wxTheApp->GetAppDisplayName() : wxString("Quorvel"))
                             : WxFromCString(caption);
}
}  // namespace

CErrorRecord MakeErrorRecord(const CString& message, const CString& detail, int kind)
{
    CErrorRecord record;
    record.stamp = DateTimeToString(COleDateTime::GetCurrentTime());
    // With message "A" and detail "B", the description is "A" and the detail is "B". With an empty
    // message, the description is "B" and the detail is empty, so "B" is never shown twice.
    record.description = message.IsEmpty() ? detail : message;
    record.detail = message.IsEmpty() ? CString() : detail;
    record.kind = kind;
    return record;
}

CErrorReportDialog::CErrorReportDialog(wxWindow* parent, const CErrorRecord& record)
    : wxDialog(parent, wxID_ANY, "Fehler", wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    auto* stamp = new wxTextCtrl(this, wxID_ANY, WxFromCString(record.stamp), wxDefaultPosition, wxDefaultSize, 0,
                                 wxDefaultValidator, "stamp");
    auto* description = new wxTextCtrl(this, wxID_ANY, WxFromCString(record.description), wxDefaultPosition,
                                       wxSize(420, 120), wxTE_MULTILINE, wxDefaultValidator, "description");
    sizer->Add(new wxStaticText(this, wxID_ANY, "Zeit"), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    sizer->Add(stamp, 0, wxEXPAND | wxALL, 8);
    sizer->Add(new wxStaticText(this, wxID_ANY, "Beschreibung"), 0, wxLEFT | wxRIGHT, 8);
    sizer->Add(description, 1, wxEXPAND | wxALL, 8);
    // The detail box appears only for a non-empty detail, and unlike the stamp and description
    // boxes it is read-only.
    if (!record.detail.IsEmpty())
    {
        auto* detail = new wxTextCtrl(this, wxID_ANY, WxFromCString(record.detail), wxDefaultPosition, wxSize(420, 60),
                                      wxTE_MULTILINE | wxTE_READONLY, wxDefaultValidator, "detail");
        sizer->Add(detail, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    }
    auto* ok = new wxButton(this, wxID_OK, "OK");
    sizer->Add(ok, 0, wxALIGN_RIGHT | wxALL, 8);
    ok->SetDefault();
    SetSizerAndFit(sizer);
    CentreOnParent();
}

long CWxUserInterface::MessageDialogStyle(UINT type)
{
    long style = 0;
    // The preset answer chooses the wx default-button flag. For example, MB_YESNO with a preset of
    // IDNO gives wxYES_NO | wxNO_DEFAULT.
    const int preset = DefaultMessageBoxAnswer(type);
    switch (type & MB_TYPEMASK)
    {
        case MB_OKCANCEL:
            style = wxOK | wxCANCEL | (preset == IDCANCEL ? wxCANCEL_DEFAULT : wxOK_DEFAULT);
            break;
        case MB_YESNOCANCEL:
            style = wxYES_NO | wxCANCEL |
                    (preset == IDNO ? wxNO_DEFAULT : (preset == IDCANCEL ? wxCANCEL_DEFAULT : wxYES_DEFAULT));
            break;
        case MB_YESNO:
            style = wxYES_NO | (preset == IDNO ? wxNO_DEFAULT : wxYES_DEFAULT);
            break;
        // Any other button type, MB_OK included, gets a single OK button.
        default:
            style = wxOK;
            break;
    }
    switch (type & MB_ICONMASK)
    {
        case MB_ICONERROR:
            style |= wxICON_ERROR;
            break;
        case MB_ICONQUESTION:
            style |= wxICON_QUESTION;
            break;
        case MB_ICONWARNING:
            style |= wxICON_WARNING;
            break;
        case MB_ICONINFORMATION:
            style |= wxICON_INFORMATION;
            break;
        default:
            // Icon bits other than the four named ones show no icon.
            style |= wxICON_NONE;
            break;
    }
    return style;
}

int CWxUserInterface::AnswerFromDialogResult(int result)
{
    switch (result)
    {
        case wxID_YES:
            return IDYES;
        case wxID_NO:
            return IDNO;
        case wxID_CANCEL:
            return IDCANCEL;
        default:
            // Every other result, wxID_OK included, is taken as IDOK.
            return IDOK;
    }
}

int CWxUserInterface::MessageBox(const CString& text, const CString& caption, UINT type)
{
    wxMessageDialog dialog(DialogParent(), WxFromCString(text), Caption(caption), MessageDialogStyle(type));
    // Both label sets are set because the style decides which buttons appear; each label comes
    // from MessageBoxButtonText.
    dialog.SetYesNoCancelLabels(WxFromCString(MessageBoxButtonText(IDYES)), WxFromCString(MessageBoxButtonText(IDNO)),
                                WxFromCString(MessageBoxButtonText(IDCANCEL)));
    dialog.SetOKCancelLabels(WxFromCString(MessageBoxButtonText(IDOK)), WxFromCString(MessageBoxButtonText(IDCANCEL)));
    const int answer = AnswerFromDialogResult(dialog.ShowModal());
    // Closing the window of a box without a Cancel button is no cancel: an OK box answers OK, a question No.
    if (answer == IDCANCEL)
    {
        // For example, MB_OK has one button and answers IDOK. MB_YESNO has two buttons without
        // Cancel and answers IDNO.
        const std::vector<int> buttons = MessageBoxButtons(type);
        if (std::find(buttons.begin(), buttons.end(), IDCANCEL) == buttons.end())
            return buttons.size() == 1 ? IDOK : IDNO;
    }
    return answer;
}

CWxUserInterface::ErrorWindowFunction CWxUserInterface::SetErrorWindow(ErrorWindowFunction show)
{
    return std::exchange(s_errorWindow, show);
}

int CWxUserInterface::ReportError(const CString& message, const CString& detail, int kind)
{
    // The detail is the error window's caption; the kind tells whether it closes by itself.
    if (s_errorWindow)
        return s_errorWindow(message, detail, kind);
    // The fallback always answers 1, whatever the user did in the dialog.
    CErrorReportDialog dialog(DialogParent(), MakeErrorRecord(message, detail, kind));
    dialog.ShowModal();
    return 1;
}

BOOL CWxUserInterface::AskYesNo(const CString& question, const CString& caption, BOOL defaultAnswer)
{
    // TRUE makes Yes the default and FALSE makes No the default. Any answer other than IDYES,
    // including a closed window (mapped to IDNO), gives FALSE.
    const UINT type = MB_YESNO | MB_ICONQUESTION | (defaultAnswer ? MB_DEFBUTTON1 : MB_DEFBUTTON2);
    return MessageBox(question, caption, type) == IDYES ? TRUE : FALSE;
}
