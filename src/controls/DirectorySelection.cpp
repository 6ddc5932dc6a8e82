/*
 * Runs the folder dialog with a title, a starting folder and an owner. Browse lets OnInitialized
 * set the start. On OK it calls OnSelectionChanged and then TakeChosenPath, which stores the path,
 * writes it into the edit when there is one and keeps its last name as the folder.
 */
#include "controls/DirectorySelection.h"

#include <wx/app.h>
#include <wx/dirdlg.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "controls/WxConvert.h"

CDirectorySelection::CDirectorySelection(wxTextCtrl* edit, const CString& title)
    : m_title(title), m_edit(edit), m_owner(edit)
{
    // The edit's current text becomes the starting folder, and the edit also owns the dialog.
    if (edit)
        m_folder = CStringFromWx(edit->GetValue());
}

CDirectorySelection::CDirectorySelection(const CString& title, const CString& folder, wxWindow* owner)
    : m_title(title), m_folder(folder), m_owner(owner)
{
}

void CDirectorySelection::OnInitialized(wxWindow* dialog)
{
    if (auto* folderDialog = dynamic_cast<wxDirDialog*>(dialog))
        folderDialog->SetPath(m_folder.IsEmpty() ? wxGetCwd() : WxFromCString(m_folder));
}

void CDirectorySelection::OnSelectionChanged(wxWindow* /*dialog*/, CString /*path*/) {}

BOOL CDirectorySelection::Browse()
{
    // Without an owner, the application's top window owns the dialog.
    wxWindow* owner = m_owner ? m_owner : (wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    wxDirDialog dialog(owner, WxFromCString(m_title), wxString(), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    OnInitialized(&dialog);
    if (dialog.ShowModal() != wxID_OK)
        return FALSE;
    const CString path = CStringFromWx(dialog.GetPath());
    OnSelectionChanged(&dialog, path);
    TakeChosenPath(path);
    return TRUE;
}

void CDirectorySelection::TakeChosenPath(const CString& path)
{
    m_path = path;
    if (m_edit)
        m_edit->SetValue(WxFromCString(path));
    // Only '/' separates names, so "/data/reports" keeps "reports" as the folder. A path without
    // '/' leaves the folder as it was.
    const int slash = path.ReverseFind('/');
    if (slash >= 0)
        m_folder = path.Mid(slash + 1);
}
