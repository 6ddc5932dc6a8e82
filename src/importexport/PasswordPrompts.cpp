/*
 * Implements the two password prompts. Each class reaches its dialog through a function-local
 * static, and SetDialog swaps it and returns the previous one so that a caller can put it back.
 * Prompt edits copies of the texts and writes them back only when the dialog returns TRUE. Both
 * classes share one archive routine.
 */
#include "importexport/PasswordPrompts.h"

#include <utility>

#include "foundation/containers/ArchiveCopy.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CPassworteingabe, CObject, 1)
IMPLEMENT_SERIAL(CNeues_Passwort, CObject, 1)

namespace
{
CPassworteingabe::Dialog& PasswordDialog()
{
    static CPassworteingabe::Dialog dialog;
    return dialog;
}

CNeues_Passwort::Dialog& NewPasswordDialog()
{
    static CNeues_Passwort::Dialog dialog;
    return dialog;
}

// The archive form of both prompts: one int, no text.
void SerializePrompt(CArchive& ar, const std::function<void()>& reset)
{
    if (ar.IsStoring())
    {
        // Storing writes the constant 1 and never the caption or the passwords.
        ar << 1;
        return;
    }
    int ignored = 0;
    ar >> ignored;
    // Loading reads and discards the int, then empties the object unless the archive's file name
    // is kPartialArchiveName.
    if (ar.m_strFileName != kPartialArchiveName)
        reset();
}
}  // namespace

void CPassworteingabe::Serialize(CArchive& ar)
{
    SerializePrompt(ar, [this] { Reset(); });
}

CPassworteingabe::Dialog CPassworteingabe::SetDialog(Dialog dialog)
{
    return std::exchange(PasswordDialog(), std::move(dialog));
}

BOOL CPassworteingabe::Prompt(wxWindow* parent)
{
    // An empty std::function means no dialog is installed, so the prompt returns FALSE without
    // touching the object.
    if (!PasswordDialog())
        return FALSE;
    // Working on a copy leaves m_strPasswort unchanged when the dialog is cancelled.
    CString entered = m_strPasswort;
    if (!PasswordDialog()(parent, m_strCaption, entered))
        return FALSE;
    m_strPasswort = entered;
    return TRUE;
}

void CPassworteingabe::Reset()
{
    m_strCaption.Empty();
    m_strPasswort.Empty();
}

void CNeues_Passwort::Serialize(CArchive& ar)
{
    SerializePrompt(ar, [this] { Reset(); });
}

CNeues_Passwort::Dialog CNeues_Passwort::SetDialog(Dialog dialog)
{
    return std::exchange(NewPasswordDialog(), std::move(dialog));
}

BOOL CNeues_Passwort::Prompt(wxWindow* parent)
{
    if (!NewPasswordDialog())
        return FALSE;
    // Both texts are copied so that a cancel keeps both of them as they were.
    CString password = m_strPasswort;
    CString repetition = m_strWiederholung;
    if (!NewPasswordDialog()(parent, password, repetition))
        return FALSE;
    m_strPasswort = password;
    m_strWiederholung = repetition;
    return TRUE;
}

void CNeues_Passwort::Reset()
{
    m_strPasswort.Empty();
    m_strWiederholung.Empty();
}
