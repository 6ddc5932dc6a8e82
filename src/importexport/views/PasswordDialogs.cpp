/*
 * Builds the password dialog and installs it as the dialog of both password prompts. The
 * constructor lays out one or two masked edits in a two-column grid above an OK/Abbrechen row, and
 * OK runs Accept, which keeps the dialog open while the two texts differ. Each prompt's callback
 * creates a dialog on the stack, loads the caller's texts with SetTexts and shows it modally. Only
 * on OK does it copy the texts back, and it does so before the destructor wipes the edits.
 */
#include "importexport/views/PasswordDialogs.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "controls/NotifyChangeEdit.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/text/ResourceText.h"
#include "importexport/PasswordPrompts.h"
#include "platform/WindowMessages.h"

namespace
{
// Resource id of the text that Accept reports when password and repetition differ.
constexpr UINT kStrUnequal = 10156;
// Pale yellow: red FF, green FF, blue E1.
constexpr COLORREF kEditColour = 0xE1FFFF;

// Appends a label cell and then a masked edit cell, so the edit lands in the second, growable
// column, at least 220 pixels wide; fieldKey is both its name and its field key.
CNotifyChangeEdit* AddMaskedRow(wxWindow* dialog, wxFlexGridSizer* grid, int controlId, const char* label,
                                const char* fieldKey)
{
    grid->Add(new wxStaticText(dialog, wxID_ANY, wxString::FromUTF8(label)), 0, wxALIGN_CENTER_VERTICAL);
    auto* edit = new CNotifyChangeEdit;
    edit->Create(dialog, controlId, wxTE_PASSWORD);
    edit->SetMinSize(wxSize(220, -1));
    edit->SetFieldKey(fieldKey);
    edit->SetName(fieldKey);
    edit->SetFieldBackColor(kEditColour);
    grid->Add(edit, 1, wxEXPAND);
    return edit;
}

CString TextOf(const CNotifyChangeEdit* edit)
{
    // An empty text for a missing edit, so GetRepetition is empty in the single-password dialog.
    return edit ? edit->GetWindowText() : CString();
}

// Overwrites the edit's text before it is emptied, so that the typed password does not linger in its buffer.
void WipeEdit(CNotifyChangeEdit* edit)
{
    if (!edit)
        return;
    // Spaces of the same length first, then the empty value; ChangeValue, unlike SetValue, sends
    // no text-change event.
    edit->ChangeValue(wxString(' ', edit->GetValue().length()));
    edit->ChangeValue(wxEmptyString);
}
}  // namespace

CPasswordDialog::CPasswordDialog(wxWindow* parent, const CString& caption, bool withRepetition)
    : wxDialog(parent, wxID_ANY, wxString::FromUTF8(withRepetition ? "Neues Passwort" : caption.c_str()))
{
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    grid->AddGrowableCol(1);
    // With repetition the caption argument is ignored; the password edit then gets id 5503 and the
    // repetition 5501, while the single edit gets 5501.
    if (withRepetition)
    {
        m_pPassword = AddMaskedRow(this, grid, 5503, "  Paßwort:", "CNeues_Passwort_PASSWORT");
        m_pRepetition =
            AddMaskedRow(this, grid, 5501, "  Paßwortwiederholung:", "CNeues_Passwort_PASSWORTWIEDERHOLUNG");
    }
    else
        m_pPassword = AddMaskedRow(this, grid, 5501, "  Passwort:", "CPassworteingabe_PASSWORT");
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, "OK");
    buttons->Add(ok, 0, wxRIGHT, 6);
    buttons->Add(new wxButton(this, wxID_CANCEL, "Abbrechen"));
    // Bound on the button and not skipped, this handler stops the event there, so wxDialog's own
    // OK handling never closes the dialog; only Accept does.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); });
    // The document's update command gives the edits their colour back.
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { ColourEdits(); },
        static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT")));
    auto* root = new wxBoxSizer(wxVERTICAL);
    root->Add(grid, 1, wxEXPAND | wxALL, 8);
    root->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 8);
    SetSizerAndFit(root);
}

CPasswordDialog::~CPasswordDialog()
{
    Wipe();
}

void CPasswordDialog::SetTexts(const CString& password, const CString& repetition)
{
    // The constructor always creates the password edit; the repetition text is dropped when there
    // is no repetition edit.
    m_pPassword->SetWindowText(password);
    if (m_pRepetition)
        m_pRepetition->SetWindowText(repetition);
    ColourEdits();
}

void CPasswordDialog::ColourEdits()
{
    for (CNotifyChangeEdit* edit : {m_pPassword, m_pRepetition})
        if (edit)
            edit->SetFieldBackColor(kEditColour);
}

CString CPasswordDialog::GetPassword() const
{
    return TextOf(m_pPassword);
}

CString CPasswordDialog::GetRepetition() const
{
    return TextOf(m_pRepetition);
}

bool CPasswordDialog::Accept()
{
    // Example: "abc" and "abd" report the error and return false with the dialog still open;
    // without a repetition edit any text is accepted.
    if (m_pRepetition && GetPassword() != GetRepetition())
    {
        ReportError(LoadStr(kStrUnequal), CString(), 1);
        return false;
    }
    if (IsModal())
        EndModal(wxID_OK);
    else
        SetReturnCode(wxID_OK);
    return true;
}

void CPasswordDialog::Wipe()
{
    WipeEdit(m_pPassword);
    WipeEdit(m_pRepetition);
}

namespace
{
// The prompts show these dialogs once the GUI is linked in.
const bool s_dialogsInstalled = []
{
    CPassworteingabe::SetDialog(
        [](wxWindow* parent, const CString& caption, CString& password)
        {
            CPasswordDialog dialog(parent, caption, false);
            dialog.SetTexts(password, CString());
            // On cancel the caller's strings stay as they were and FALSE is returned.
            if (dialog.ShowModal() != wxID_OK)
                return FALSE;
            // Read while the dialog still exists, because its destructor wipes the edits when the
            // lambda returns.
            password = dialog.GetPassword();
            return TRUE;
        });
    CNeues_Passwort::SetDialog(
        [](wxWindow* parent, CString& password, CString& repetition)
        {
            CPasswordDialog dialog(parent, CString(), true);
            dialog.SetTexts(password, repetition);
            if (dialog.ShowModal() != wxID_OK)
                return FALSE;
            password = dialog.GetPassword();
            repetition = dialog.GetRepetition();
            return TRUE;
        });
    return true;
}();
}  // namespace
