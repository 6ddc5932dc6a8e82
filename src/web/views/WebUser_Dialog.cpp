/*
 * Builds the web user view's five rows and maps each row index to the user's matching getter and
 * setter.
 */
#include "web/views/WebUser_Dialog.h"

#include "model/views/EditorViewList.h"

// The log-out row has the same minimum and maximum width, 60 pixels, while the text rows grow from
// 140.
CWebUser_Dialog::CWebUser_Dialog()
    : CWebEntryView<CWebUser>({
          {kNachnameEdit, "Nachname", WebFieldKind::Text, 140, 9999},
          {kVornameEdit, "Vorname", WebFieldKind::Text, 140, 9999},
          {kAnmeldenameEdit, "Anmeldename", WebFieldKind::Text, 140, 9999},
          {kPasswortEdit, "Passwort", WebFieldKind::Secret, 140, 9999},
          {kAusloggenEdit, "Automatisch ausloggen", WebFieldKind::TimeOfDay, 60, 60},
      })
{
}

CString CWebUser_Dialog::EntryText(std::size_t row) const
{
    // Both switches dereference GetEntry, so they run only while the view has a user entry.
    const CWebUser& user = *GetEntry();
    switch (row)
    {
        case 0:
            return user.GetNachname();
        case 1:
            return user.GetVorname();
        case 2:
            return user.GetAnmeldename();
        case 3:
            return user.GetPasswort();
        // Row 4, and any higher index, falls to the log-out time.
        default:
            return user.GetAutomatischAusloggen();
    }
}

void CWebUser_Dialog::SetEntryText(std::size_t row, const CString& text)
{
    CWebUser& user = *GetEntry();
    switch (row)
    {
        case 0:
            user.SetNachname(text);
            break;
        case 1:
            user.SetVorname(text);
            break;
        case 2:
            user.SetAnmeldename(text);
            break;
        case 3:
            user.SetPasswort(text);
            break;
        default:
            user.SetAutomatischAusloggen(text);
            break;
    }
}

REGISTER_EDITOR_VIEW(CWebUser_Dialog);
