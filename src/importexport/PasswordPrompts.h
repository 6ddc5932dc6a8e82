#pragma once
// The two password prompts: CPassworteingabe asks for a password, CNeues_Passwort for a new password and its
// repetition, refusing unequal entries. The objects keep the texts for their caller; their archive form carries
// no text, so a copy comes out empty. The dialogs come from the GUI, which installs them here; without it a
// prompt answers FALSE and changes nothing.

#include <functional>

#include "platform/Object.h"
#include "platform/String.h"

class CArchive;
class wxWindow;

class CPassworteingabe : public CObject
{
    DECLARE_SERIAL(CPassworteingabe)

public:
    // One int; the texts are never stored, and a full load empties them.
    void Serialize(CArchive& ar) override;

    virtual CString GetCaption() const { return m_strCaption; }
    virtual void SetCaption(CString caption) { m_strCaption = std::move(caption); }
    virtual CString GetPasswort() const { return m_strPasswort; }
    virtual void SetPasswort(CString password) { m_strPasswort = std::move(password); }
    // Asks for the password in a modal dialog over the parent; on OK the password is the entered text and the
    // result TRUE, on cancel the object stays as it was.
    virtual BOOL Prompt(wxWindow* parent);
    virtual void Reset();

    // The dialog: shows the caption and the password, and on OK gives back the entered text.
    using Dialog = std::function<BOOL(wxWindow* parent, const CString& caption, CString& password)>;
    static Dialog SetDialog(Dialog dialog);

private:
    CString m_strCaption;
    CString m_strPasswort;
};

class CNeues_Passwort : public CObject
{
    DECLARE_SERIAL(CNeues_Passwort)

public:
    void Serialize(CArchive& ar) override;

    virtual CString GetPasswort() const { return m_strPasswort; }
    virtual void SetPasswort(CString password) { m_strPasswort = std::move(password); }
    virtual CString GetWiederholung() const { return m_strWiederholung; }
    virtual void SetWiederholung(CString repetition) { m_strWiederholung = std::move(repetition); }
    // As CPassworteingabe::Prompt with both texts; the dialog closes on OK only when they are equal.
    virtual BOOL Prompt(wxWindow* parent);
    virtual void Reset();

    using Dialog = std::function<BOOL(wxWindow* parent, CString& password, CString& repetition)>;
    static Dialog SetDialog(Dialog dialog);

private:
    CString m_strPasswort;
    CString m_strWiederholung;
};
