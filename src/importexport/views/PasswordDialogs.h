#pragma once
// The dialogs of the password prompts (importexport/PasswordPrompts.h): one masked edit for a password, or two
// for a new password and its repetition, which must be equal before OK closes the dialog. The edits are pale
// yellow, again after every update command of the document. The dialog's own copies of the texts are wiped
// when it closes; the prompt object keeps the result for its caller.

#include <wx/dialog.h>

#include "platform/String.h"

class CNotifyChangeEdit;

class CPasswordDialog : public wxDialog
{
public:
    // With repetition the dialog asks for a new password ("Neues Passwort"), else for a password under the caption.
    CPasswordDialog(wxWindow* parent, const CString& caption, bool withRepetition);
    ~CPasswordDialog() override;

    void SetTexts(const CString& password, const CString& repetition);
    CString GetPassword() const;
    CString GetRepetition() const;
    // The OK button: closes with OK unless the two texts differ, which is reported and keeps the dialog open.
    // TRUE when the dialog closed.
    bool Accept();
    // Empties the edits.
    void Wipe();
    // Gives the edits their pale yellow background.
    void ColourEdits();

    CNotifyChangeEdit* GetPasswordEdit() const { return m_pPassword; }
    CNotifyChangeEdit* GetRepetitionEdit() const { return m_pRepetition; }

private:
    CNotifyChangeEdit* m_pPassword = nullptr;
    CNotifyChangeEdit* m_pRepetition = nullptr;
};
