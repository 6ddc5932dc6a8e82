#pragma once
// CDirectorySelection: lets the user pick a folder, starting at a given one, and writes the choice into an
// edit field when there is one.

#include "platform/Object.h"
#include "platform/String.h"

class wxTextCtrl;
class wxWindow;

class CDirectorySelection : public CObject
{
public:
    // Picks into the edit; the dialog belongs to it and starts at its current text.
    CDirectorySelection(wxTextCtrl* edit, const CString& title);
    // Picks without an edit, starting at the folder.
    CDirectorySelection(const CString& title, const CString& folder, wxWindow* owner);

    virtual CString GetTitle() const { return m_title; }
    virtual void SetTitle(CString title) { m_title = title; }
    virtual CString GetFolder() const { return m_folder; }
    virtual void SetFolder(CString folder) { m_folder = folder; }
    virtual wxTextCtrl* GetEdit() const { return m_edit; }
    virtual void SetEdit(wxTextCtrl* edit) { m_edit = edit; }
    virtual wxWindow* GetOwner() const { return m_owner; }
    virtual void SetOwner(wxWindow* owner) { m_owner = owner; }
    virtual CString GetPath() const { return m_path; }
    virtual void SetPath(CString path) { m_path = path; }
    // Before the folder dialog shows: it starts at the folder, or at the current folder when there is none.
    virtual void OnInitialized(wxWindow* dialog);
    // After the user chose a folder in the dialog.
    virtual void OnSelectionChanged(wxWindow* dialog, CString path);

    // Runs the folder dialog; TRUE when a folder was chosen.
    BOOL Browse();
    // Takes a chosen folder: it becomes the path and the edit's text, and its last name the folder text.
    void TakeChosenPath(const CString& path);

private:
    CString m_title;
    CString m_folder;
    wxTextCtrl* m_edit = nullptr;
    wxWindow* m_owner = nullptr;
    CString m_path;
};
