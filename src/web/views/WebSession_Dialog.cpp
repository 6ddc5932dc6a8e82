/*
 * Implements the web session view with four rows for document, session key, user and last access,
 * where the user row is a combo box driven by four event handlers. The list is first filled from
 * the project's web user index. Typing, or opening the list while its text is empty, refills it
 * from a reference request filtered by the typed text. A pick from the list writes the user into
 * the session at once, and a typed name is written when the box loses the focus. Both paths mark
 * the user row synchronized, so the next store does not write it a second time.
 */
#include "web/views/WebSession_Dialog.h"

#include <memory>

#include <wx/combobox.h>

#include "controls/DataExchange.h"
#include "controls/RegisteredCommand.h"
#include "controls/WxConvert.h"
#include "foundation/containers/UniqueStr.h"
#include "foundation/text/StringCompare.h"
#include "model/TopReferenzCombobox.h"
#include "model/TreeDocument.h"
#include "model/spInitReferences.h"
#include "model/views/EditorViewList.h"
#include "web/WebReferences.h"
#include "web/WebUser.h"

namespace
{
// Row indices in the order of the constructor's rows; EntryText and SetEntryText switch on them.
constexpr std::size_t kDokumentRow = 0;
constexpr std::size_t kSessionkennungRow = 1;
constexpr std::size_t kBenutzerRow = 2;
}  // namespace

// The field ids step by two because each row's label takes the id after its field (1000 and 1001,
// 1002 and 1003).
CWebSession_Dialog::CWebSession_Dialog()
    : CWebEntryView<CWebSession>({
          {kDokumentEdit, "Dokument", WebFieldKind::Text, 140, 9999},
          {kSessionkennungEdit, "Sessionkennung", WebFieldKind::Secret, 140, 9999},
          {kBenutzerCombo, "Benutzer", WebFieldKind::UserList, 60, 350},
          {kLetzterZugriffEdit, "Letzter Zugriff", WebFieldKind::DateTime, 60, 140},
      })
{
}

CString CWebSession_Dialog::EntryText(std::size_t row) const
{
    switch (row)
    {
        case kDokumentRow:
            return GetEntry()->GetDokument();
        case kSessionkennungRow:
            return GetEntry()->GetSessionkennung();
        // Any row other than the first two answers the user name.
        default:
            return GetEntry()->GetBenutzer();
    }
}

void CWebSession_Dialog::SetEntryText(std::size_t row, const CString& text)
{
    switch (row)
    {
        case kDokumentRow:
            GetEntry()->SetDokument(text);
            break;
        case kSessionkennungRow:
            GetEntry()->SetSessionkennung(text);
            break;
        default:
            GetEntry()->SetBenutzer(text);
            break;
    }
}

// The base creates the controls first, including the combo box of the UserList row, so
// GetUserCombo has a box to fill and bind.
void CWebSession_Dialog::CreateControls()
{
    CWebEntryView<CWebSession>::CreateControls();
    wxComboBox* combo = GetUserCombo();
    FillBenutzerList();
    combo->Bind(wxEVT_COMBOBOX_DROPDOWN,
                [this](wxCommandEvent& event)
                {
                    // Skip lets the combo box's own handling of the event continue after this one.
                    event.Skip();
                    OnBenutzerDropDown();
                });
    combo->Bind(wxEVT_TEXT,
                [this](wxCommandEvent& event)
                {
                    event.Skip();
                    // Text events raised while the view fills the fields itself are ignored, so
                    // only the user's typing refilters the list.
                    if (!IsUpdating())
                        OnBenutzerEditChange();
                });
    combo->Bind(wxEVT_KILL_FOCUS,
                [this](wxFocusEvent& event)
                {
                    event.Skip();
                    // A focus loss while the window is being destroyed writes nothing into the
                    // entry.
                    if (!IsBeingDeleted())
                        OnBenutzerKillFocus();
                });
    combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent&) { OnBenutzerSelected(); });
}

void CWebSession_Dialog::OnInitialUpdate()
{
    // A repeated initial update returns here, so m_nLastSelection is not reset.
    if (IsInitialized())
        return;
    CWebEntryView<CWebSession>::OnInitialUpdate();
    // Start from what the list really shows, so that a first pick of the first name counts as a choice.
    if (GetUserCombo())
        m_nLastSelection = GetUserCombo()->GetSelection();
}

void CWebSession_Dialog::FillBenutzerList()
{
    wxComboBox* combo = GetUserCombo();
    CTreeDocument* document = GetEntry() ? GetEntry()->GetMainDocument() : nullptr;
    // Without an entry or its main document there is no project to ask, and the list stays empty.
    if (!combo || !document)
        return;
    // The request sent to the document's root collects the web users under the index pass and
    // filter.
    CspInitReferences users;
    users.SetPass(kWebUserIndexPass);
    users.SetValue(kWebUserIndexFilter);
    document->SendToRoot(&users);
    CUniqueStr added;
    CIndexArray<CWebUser>& index = users.GetWebUsers();
    for (int i = 0; i < index.GetSize(); ++i)
    {
        // Names are trimmed before the duplicate check, so "Meier " and "Meier" give one item.
        const CString name = TrimmedText(index.GetAt(i)->GetDescription());
        if (added.Contains(name))
            continue;
        added.Add(name);
        combo->Append(WxFromCString(name));
    }
}

void CWebSession_Dialog::ShowUserNames(const CStringArray& names, const CString& filter)
{
    wxComboBox* combo = GetUserCombo();
    // Deleting from the back keeps the indices of the remaining items valid until the list is
    // empty.
    for (int i = static_cast<int>(combo->GetCount()) - 1; i >= 0; --i)
        combo->Delete(static_cast<unsigned>(i));
    CUniqueStr seen;
    for (int i = 0; i < names.GetSize(); ++i)
    {
        const CString& name = names.GetAt(i);
        // Duplicates are dropped before filtering: Meier, Meier, Huber with the filter "ei" leave
        // one Meier.
        if (seen.Contains(name))
            continue;
        seen.Add(name);
        if (ContainsNoCase(name, filter))
            combo->Append(WxFromCString(name));
    }
}

void CWebSession_Dialog::OnBenutzerEditChange()
{
    wxComboBox* combo = GetUserCombo();
    if (!combo)
        return;
    CStringArray names;
    // The request carries the names array. Without an entry it stays empty and the list is
    // emptied.
    CTopReferenzCombobox request(kWebUserReference, CString(), &names);
    if (GetEntry())
        GetEntry()->AcceptToTop(&request);
    // Changing the list must not change what the user is typing.
    const wxString typed = combo->GetValue();
    const long caret = combo->GetInsertionPoint();
    ShowUserNames(names, CStringFromWx(typed));
    // Deleting items can replace the typed text. ChangeValue puts it back without raising another
    // text event, and the caret returns to its place.
    if (combo->GetValue() != typed)
    {
        combo->ChangeValue(typed);
        combo->SetInsertionPoint(caret);
    }
}

void CWebSession_Dialog::OnBenutzerDropDown()
{
    // Only an empty text refills here; with text typed, the last edit already filtered the list.
    if (GetUserCombo() && GetUserCombo()->GetValue().IsEmpty())
        OnBenutzerEditChange();
}

void CWebSession_Dialog::OnBenutzerKillFocus()
{
    wxComboBox* combo = GetUserCombo();
    if (!GetEntry() || !combo)
        return;
    const CString text = CStringFromWx(combo->GetValue());
    // An unchanged name writes nothing and sets no modified flag.
    if (text == GetEntry()->GetBenutzer())
        return;
    // The entry, the view's value and the synchronized state all take the text, so the next store
    // sees no change in this row.
    GetEntry()->SetBenutzer(text);
    SetBenutzer(text);
    MarkRowSynchronized(kBenutzerRow, text);
    SetModified(TRUE);
    if (CTreeDocument* document = GetEntry()->FindDocument())
        document->SetModifiedFlag(TRUE);
}

void CWebSession_Dialog::OnBenutzerSelected()
{
    wxComboBox* combo = GetUserCombo();
    if (!combo)
        return;
    const int selection = combo->GetSelection();
    // Picking the same item as last time does nothing.
    if (selection == m_nLastSelection)
        return;
    // The selection is remembered before the checks below, so a pick that equals the entry's user
    // still counts as taken.
    m_nLastSelection = selection;
    if (selection < 0 || !GetEntry())
        return;
    const CString chosen = CStringFromWx(combo->GetString(static_cast<unsigned>(selection)));
    if (chosen == GetEntry()->GetBenutzer())
        return;
    // ChangeValue sets the text only when it differs, so no text event refilters the list.
    if (CStringFromWx(combo->GetValue()) != chosen)
        combo->ChangeValue(WxFromCString(chosen));
    SetBenutzer(chosen);
    MarkRowSynchronized(kBenutzerRow, chosen);
    SetModified(TRUE);
    // The shallow clone taken before SetBenutzer gives OnChanged the entry's old state, and the
    // unique_ptr deletes it when the method ends.
    std::unique_ptr<CTreeEntry> before(GetEntry()->CloneShallow());
    GetEntry()->SetBenutzer(chosen);
    GetEntry()->OnChanged(before.get());
    // The update command is posted, so the parent handles it after this handler returns.
    if (GetParent())
        PostRegisteredCommand(GetParent(), "KESTOUPDATEDOCUMENT");
    // The modify hint tells the other views of the change before the entry is checked.
    GetEntry()->SendModifyHint(this);
    GetEntry()->Check(this);
}

REGISTER_EDITOR_VIEW(CWebSession_Dialog);
