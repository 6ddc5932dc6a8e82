#pragma once
// Helpers of the editor views and dialogs: the file dialog, the fixed-pitch font, showing and hiding dialog
// items, a yes/no question, filling combo boxes, and making controls at run time at an empty rectangle (the
// layout engine places them afterwards).

#include <functional>

#include <wx/font.h>

#include "platform/String.h"

class wxButton;
class wxCheckBox;
class wxChoice;
class wxItemContainer;
class wxMenu;
class wxStaticText;
class wxTextCtrl;
class wxWindow;
class wxWindow;
class CListCtrlEx;
class CMenu;
class CNotifyChangeEdit;

// Runs the file dialog (open or save) owned by the main window, starting at the edit's text. On OK the path
// goes into the edit (when given) and is returned; on Cancel the result is empty and the edit stays.
CString BrowseForFile(wxTextCtrl* edit, const CString& filter, BOOL open);
// Stands in for the desktop's file dialog (tests): gets the starting path, the wildcard and the open flag and
// answers the chosen path, or the empty text for Cancel. An empty function brings the real dialog back.
using FileDialogRunner = std::function<CString(const CString& initial, const wxString& wildcard, BOOL open)>;
void SetFileDialogRunner(FileDialogRunner runner);
// Runs the file dialog with a caption and no starting path, for commands of their own (open or save a project):
// an open takes only existing files, a save asks before replacing one. Empty for Cancel. Goes through the
// runner above when one is set.
CString ChooseFile(wxWindow* parent, const wxString& caption, const CString& filter, BOOL open);
// A filter of the form "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||" as the file dialog takes it.
wxString FileFilterToWildcard(const CString& filter);

// The process-wide fixed-pitch font ("Courier New"), made on the first call.
const wxFont& CreateFixedFont();
// The pixel height of the fixed font for the height of the default GUI font (0 when that is unknown).
int FixedFontHeight(int guiFontHeight);

// Shows the direct child with that control id; its visibility before, or FALSE when there is no such child.
BOOL ShowDlgItem(wxWindow* window, int controlId);
void HideDlgItem(wxWindow* window, int controlId);
// A question with Yes and No; TRUE for Yes.
BOOL AskYesNo(const CString& text);
// Appends the texts in order, after deleting every entry first when clear is set; nothing for a null box.
void FillComboBox(wxItemContainer* comboBox, const CStringArray& texts, BOOL clear);
// The menu as a wx menu, for showing it; the caller owns the result.
wxMenu* BuildWxMenu(const CMenu& menu);

BOOL CreateFormButton(wxButton& button, wxWindow* parent, int controlId, const CString& text, UINT imageId = 0);
// A button that opens the first submenu of the menu; the chosen command goes to the parent as a menu event.
BOOL CreateFormMenuButton(wxButton& button, wxWindow* parent, int controlId, const CString& text, const CMenu& menu);
BOOL CreateFormCheckBox(wxCheckBox& checkBox, wxWindow* parent, int controlId, const CString& text);
BOOL CreateFormStyledControl(wxWindow& control, wxWindow* parent, int controlId);
BOOL CreateFormComboBox(wxChoice& comboBox, wxWindow* parent, int controlId);
BOOL CreateFormWindow(wxWindow& window, wxWindow* parent, int controlId);
BOOL CreateFormLabel(wxStaticText& label, wxWindow* parent, int controlId, const CString& text, BOOL sunken,
                     BOOL rightAligned);
// The edits take the field key and the longest text the user may type.
BOOL CreateFormEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey, int maxChars);
BOOL CreateFormMemo(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey, int maxChars);
BOOL CreateFormCodeEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey,
                        int maxChars);
BOOL CreateFormNumberEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey,
                          int maxChars);
BOOL CreateFormList(CListCtrlEx& list, wxWindow* parent, int controlId);
