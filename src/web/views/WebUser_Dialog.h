/*
 * Declares the web user view: five text rows with named accessors over the frame's row values, and
 * the two overrides that tie each row to the user entry.
 */
#pragma once
// CWebUser_Dialog: the editor view of a web user: names, login name, the masked password and the automatic
// log-out time, which the view keeps as "hh:mm".

#include "web/WebUser.h"
#include "web/views/WebEntryView.h"

class CWebUser_Dialog : public CWebEntryView<CWebUser>
{
public:
    // Each field id leaves the next one free for its label, so the ids step by two.
    static constexpr int kNachnameEdit = 1000;
    static constexpr int kVornameEdit = 1002;
    static constexpr int kAnmeldenameEdit = 1004;
    static constexpr int kPasswortEdit = 1006;
    static constexpr int kAusloggenEdit = 1008;

    CWebUser_Dialog();

    UINT GetTitleId() const override { return 19107; }

    // The accessors read and write the view's values, not the entry. Their row numbers must match
    // the order of the constructor's rows.
    virtual CString GetNachname() const { return GetRowText(0); }
    virtual void SetNachname(const CString& value) { SetRowText(0, value); }
    virtual CString GetVorname() const { return GetRowText(1); }
    virtual void SetVorname(const CString& value) { SetRowText(1, value); }
    virtual CString GetAnmeldename() const { return GetRowText(2); }
    virtual void SetAnmeldename(const CString& value) { SetRowText(2, value); }
    virtual CString GetPasswort() const { return GetRowText(3); }
    virtual void SetPasswort(const CString& value) { SetRowText(3, value); }
    virtual CString GetAutomatischAusloggen() const { return GetRowText(4); }
    virtual void SetAutomatischAusloggen(const CString& value) { SetRowText(4, value); }

protected:
    // Both map row indices 0 to 4 onto the user's fields for the frame's loading and storing.
    CString EntryText(std::size_t row) const override;
    void SetEntryText(std::size_t row, const CString& text) override;
};
