#pragma once
// CWebSession_Dialog: the editor view of a web session: document, the masked session key, the user and the time
// of the last access. The user is chosen from a combo box that offers the login names of the project's web
// users; typing narrows the list to the names that hold the typed text in any case ("mei" offers Meier and
// Schmeier). A name chosen from the list reaches the session at once; a typed one when the combo box loses the
// focus or with the next store.

#include "web/WebSession.h"
#include "web/views/WebEntryView.h"

class CWebSession_Dialog : public CWebEntryView<CWebSession>
{
public:
    static constexpr int kDokumentEdit = 1000;
    static constexpr int kSessionkennungEdit = 1002;
    static constexpr int kBenutzerCombo = 1004;
    static constexpr int kLetzterZugriffEdit = 1006;

    CWebSession_Dialog();

    UINT GetTitleId() const override { return 19131; }

    virtual CString GetDokument() const { return GetRowText(0); }
    virtual void SetDokument(const CString& value) { SetRowText(0, value); }
    virtual CString GetSessionkennung() const { return GetRowText(1); }
    virtual void SetSessionkennung(const CString& value) { SetRowText(1, value); }
    virtual CString GetBenutzer() const { return GetRowText(2); }
    virtual void SetBenutzer(const CString& value) { SetRowText(2, value); }
    virtual COleDateTime GetLetzterZugriff() const { return GetRowDate(); }
    virtual void SetLetzterZugriff(const COleDateTime& value) { SetRowDate(value); }

    // The list after the view opened: the trimmed login names of the project's users, ordered by their keys,
    // each once.
    void FillBenutzerList();
    // Opening the list with an empty text offers every user.
    void OnBenutzerDropDown();
    // The list holds the login names that contain the typed text, in tree order, each once.
    void OnBenutzerEditChange();
    // A typed user reaches the session; a changed one marks the view and the document modified.
    void OnBenutzerKillFocus();
    // A user chosen from the list reaches the session at once and the views hear of it.
    void OnBenutzerSelected();

protected:
    void CreateControls() override;
    void OnInitialUpdate() override;
    CString EntryText(std::size_t row) const override;
    void SetEntryText(std::size_t row, const CString& text) override;
    COleDateTime EntryDate() const override { return GetEntry()->GetLetzterZugriff(); }
    void SetEntryDate(const COleDateTime& date) override { GetEntry()->SetLetzterZugriff(date); }

private:
    // Replaces the list's items by the texts, each once, that hold the filter in any case.
    void ShowUserNames(const CStringArray& names, const CString& filter);

    // The list selection last taken into the session.
    int m_nLastSelection = -1;
};
