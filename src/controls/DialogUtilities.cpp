/*
 * Shared helpers of the editor views and dialogs on the wx toolkit. The file choosers turn a
 * pipe-separated filter into a wildcard and run either the file dialog or the replaceable runner
 * kept in a function-local static. The fixed-pitch font is made once from the height of the
 * default GUI font and is reused by the code and number edits. The CreateForm functions make a
 * control at an empty rectangle, with its wx id and window name derived from the control id. The
 * menu button builds its popup from a copied menu on each click and sends the choice on to its
 * parent.
 */
#include "controls/DialogUtilities.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/stattext.h>

#include "controls/ControlIds.h"
#include "controls/ListCtrlEx.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/ResourceBitmaps.h"
#include "controls/WindowFunctions.h"
#include "controls/WxConvert.h"
#include "platform/Menu.h"
#include "platform/UserInterface.h"

namespace
{
// The light grey background given to form buttons and form menu buttons.
const wxColour kFormButtonFace(224, 224, 224);
// The caption of the file dialog behind the pickers; wx's own prompt would be English.
const char* const kBrowseCaption = "Datei auswählen";

// Null when there is no application object, so the file dialog then has no owner.
wxWindow* MainWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

// Controls are made at an empty rectangle: the layout gives them their place.
const wxPoint kNoPosition(0, 0);
const wxSize kNoSize(0, 0);

// Shared by the four form edits. It creates the edit with the given style, then sets the message
// font, the field key and the character limit. When creation fails it returns FALSE and none of
// these are set.
BOOL CreateEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, long style, const CString& fieldKey,
                int maxChars)
{
    if (!edit.Create(parent, controlId, style))
        return FALSE;
    SetMessageFont(&edit);
    edit.SetFieldKey(fieldKey);
    edit.SetMaxChars(maxChars);
    return TRUE;
}
}  // namespace

// Example: "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*.*||" loses its trailing pipes and
// becomes "Textdateien (*.txt)|*.txt|Alle Dateien (*.*)|*". The "(*.*)" in the description stays
// because no pipe precedes it.
wxString FileFilterToWildcard(const CString& filter)
{
    CString wildcard = filter;
    // The filter ends with an empty pair ("||"); the file dialog wants none.
    wildcard.TrimRight('|');
    // "*.*" means every file, also those without an extension.
    wildcard.Replace("|*.*", "|*");
    return WxFromCString(wildcard);
}

namespace
{
// Made on first use and empty until SetFileDialogRunner stores a function.
FileDialogRunner& TheFileDialogRunner()
{
    static FileDialogRunner runner;
    return runner;
}

CString RunFileDialog(wxWindow* parent, const wxString& caption, const wxString& initial, const wxString& wildcard,
                      BOOL open, long extraStyle)
{
    // A set runner answers in place of the dialog; the caption, the parent and the extra style are
    // not passed to it.
    if (TheFileDialogRunner())
        return TheFileDialogRunner()(CStringFromWx(initial), wildcard, open);
    wxFileDialog dialog(parent, caption, wxString(), initial, wildcard, (open ? wxFD_OPEN : wxFD_SAVE) | extraStyle);
    // Cancel gives the empty text, which the callers read as no choice.
    if (dialog.ShowModal() != wxID_OK)
        return CString();
    return CStringFromWx(dialog.GetPath());
}
}  // namespace

void SetFileDialogRunner(FileDialogRunner runner)
{
    TheFileDialogRunner() = std::move(runner);
}

CString BrowseForFile(wxTextCtrl* edit, const CString& filter, BOOL open)
{
    // At most the first 255 characters of the edit's text serve as the starting file.
    const wxString initial = edit ? edit->GetValue().Left(255) : wxString();
    const CString path =
        RunFileDialog(MainWindow(), wxString::FromUTF8(kBrowseCaption), initial, FileFilterToWildcard(filter), open, 0);
    // The edit is only overwritten when a path came back.
    if (path.IsEmpty())
        return CString();
    if (edit)
        edit->SetValue(WxFromCString(path));
    return path;
}

CString ChooseFile(wxWindow* parent, const wxString& caption, const CString& filter, BOOL open)
{
    // The extra style depends on the mode: an open dialog takes only existing files, and a save
    // dialog asks before replacing one.
    return RunFileDialog(parent, caption, wxString(), FileFilterToWildcard(filter), open,
                         open ? wxFD_FILE_MUST_EXIST : wxFD_OVERWRITE_PROMPT);
}

// Scales by 16/11, with 14 standing in for an unknown height. A GUI height of -15 gives -21.8,
// truncated to -21, and abs returns 21. The fallback 14 gives 20.
int FixedFontHeight(int guiFontHeight)
{
    const int height = guiFontHeight == 0 ? 14 : guiFontHeight;
    return std::abs(static_cast<int>(height * 16.0 / 11.0));
}

const wxFont& CreateFixedFont()
{
    // Made once and kept for the process, like the stock fonts the toolkit keeps.
    static const wxFont* const font = []
    {
        const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        // The GUI font's pixel height goes in negated, and FixedFontHeight's abs makes it positive
        // again. An unusable GUI font passes 0.
        const int guiHeight = gui.IsOk() ? -gui.GetPixelSize().GetHeight() : 0;
        // The width 0 in the pixel size leaves the character width to the toolkit.
        return new wxFont(wxFontInfo(wxSize(0, FixedFontHeight(guiHeight)))
                              .Family(wxFONTFAMILY_SWISS)
                              .FaceName("Courier New")
                              .Encoding(wxFONTENCODING_DEFAULT));
    }();
    return *font;
}

BOOL ShowDlgItem(wxWindow* window, int controlId)
{
    // A null window, or an id FindControl does not find, gives FALSE and shows nothing.
    wxWindow* item = window ? FindControl(window, controlId) : nullptr;
    if (!item)
        return FALSE;
    // Read before Show, so the caller learns whether the item was visible already.
    const BOOL wasShown = item->IsShown() ? TRUE : FALSE;
    item->Show();
    return wasShown;
}

void HideDlgItem(wxWindow* window, int controlId)
{
    if (wxWindow* item = window ? FindControl(window, controlId) : nullptr)
        item->Hide();
}

BOOL AskYesNo(const CString& text)
{
    // The caption is empty. Any answer other than IDYES gives FALSE.
    return GetUserInterface().MessageBox(text, CString(), MB_ICONQUESTION | MB_YESNO) == IDYES ? TRUE : FALSE;
}

void FillComboBox(wxItemContainer* comboBox, const CStringArray& texts, BOOL clear)
{
    if (!comboBox)
        return;
    if (clear)
    {
        // Deletes from the last index down, so the indexes still to be deleted stay valid.
        for (int i = static_cast<int>(comboBox->GetCount()) - 1; i >= 0; --i)
            comboBox->Delete(static_cast<unsigned int>(i));
    }
    for (const CString& text : texts)
        comboBox->Append(WxFromCString(text));
}

// Walks the items by position. A submenu becomes a nested wx menu built the same way, a separator
// stays a separator, and any other item becomes a command with the same id. A checked item is made
// a check item and checked; an unchecked one is a normal item.
wxMenu* BuildWxMenu(const CMenu& menu)
{
    auto* result = new wxMenu;
    for (int position = 0; position < menu.GetMenuItemCount(); ++position)
    {
        CString text;
        menu.GetMenuString(position, text, MF_BYPOSITION);
        const UINT state = menu.GetMenuState(position, MF_BYPOSITION);
        if (const CMenu* subMenu = menu.GetSubMenu(position))
            result->AppendSubMenu(BuildWxMenu(*subMenu), WxFromCString(text));
        else if (menu.IsSeparator(position))
            result->AppendSeparator();
        else
        {
            const int id = static_cast<int>(menu.GetMenuItemID(position));
            wxMenuItem* item = result->Append(id, WxFromCString(text), wxString(),
                                              (state & MF_CHECKED) ? wxITEM_CHECK : wxITEM_NORMAL);
            if (state & MF_CHECKED)
                item->Check(true);
            // Grayed and disabled items both show disabled.
            item->Enable(!(state & (MF_GRAYED | MF_DISABLED)));
        }
    }
    return result;
}

BOOL CreateFormButton(wxButton& button, wxWindow* parent, int controlId, const CString& text, UINT imageId)
{
    // The wx id comes from WxIdFromControlId and the window name from ControlIdName, as in every
    // CreateForm function here.
    if (!button.Create(parent, WxIdFromControlId(controlId), WxFromCString(text), kNoPosition, kNoSize, 0,
                       wxDefaultValidator, ControlIdName(controlId)))
        return FALSE;
    // Image id 0 means a text-only button; a bitmap that fails to load also leaves the text only.
    if (imageId != 0)
    {
        const wxBitmap image = LoadResourceBitmap(imageId);
        if (image.IsOk())
            button.SetBitmap(image);
    }
    button.SetBackgroundColour(kFormButtonFace);
    button.Refresh();
    SetMessageFont(&button);
    return TRUE;
}

BOOL CreateFormMenuButton(wxButton& button, wxWindow* parent, int controlId, const CString& text, const CMenu& menu)
{
    if (!button.Create(parent, WxIdFromControlId(controlId), WxFromCString(text), kNoPosition, kNoSize, 0,
                       wxDefaultValidator, ControlIdName(controlId)))
        return FALSE;
    button.SetBackgroundColour(kFormButtonFace);
    const CMenu* popup = menu.GetSubMenu(0);
    // The popup is copied into a shared pointer that the click handler holds, so the caller's menu
    // need not outlive the button. Without a first submenu, an empty menu is kept.
    auto shared = std::make_shared<CMenu>(popup ? *popup : CMenu());
    button.Bind(wxEVT_BUTTON,
                [&button, shared](wxCommandEvent&)
                {
                    // A new wx menu is built on each click and freed when the handler returns.
                    std::unique_ptr<wxMenu> shown(BuildWxMenu(*shared));
                    // The popup opens at the button's lower-left corner.
                    const int chosen = button.GetPopupMenuSelectionFromUser(*shown, 0, button.GetSize().GetHeight());
                    // Dismissing the menu gives wxID_NONE and sends nothing. A choice goes
                    // synchronously to the parent's handler as a menu event with the chosen id.
                    if (chosen != wxID_NONE && button.GetParent())
                    {
                        wxCommandEvent command(wxEVT_MENU, chosen);
                        command.SetEventObject(&button);
                        button.GetParent()->GetEventHandler()->ProcessEvent(command);
                    }
                });
    // Unlike the plain form button, the menu button starts at its best size.
    button.SetInitialSize();
    SetMessageFont(&button);
    return TRUE;
}

BOOL CreateFormCheckBox(wxCheckBox& checkBox, wxWindow* parent, int controlId, const CString& text)
{
    if (!checkBox.Create(parent, WxIdFromControlId(controlId), WxFromCString(text), kNoPosition, kNoSize, 0,
                         wxDefaultValidator, ControlIdName(controlId)))
        return FALSE;
    SetMessageFont(&checkBox);
    return TRUE;
}

BOOL CreateFormStyledControl(wxWindow& control, wxWindow* parent, int controlId)
{
    // Styled controls get tab traversal and keep their own font.
    return control.Create(parent, WxIdFromControlId(controlId), kNoPosition, kNoSize, wxTAB_TRAVERSAL,
                          ControlIdName(controlId))
               ? TRUE
               : FALSE;
}

BOOL CreateFormComboBox(wxChoice& comboBox, wxWindow* parent, int controlId)
{
    if (!comboBox.Create(parent, WxIdFromControlId(controlId), kNoPosition, kNoSize, 0, nullptr, 0, wxDefaultValidator,
                         ControlIdName(controlId)))
        return FALSE;
    SetMessageFont(&comboBox);
    return TRUE;
}

BOOL CreateFormWindow(wxWindow& window, wxWindow* parent, int controlId)
{
    if (!window.Create(parent, WxIdFromControlId(controlId), kNoPosition, kNoSize, 0, ControlIdName(controlId)))
        return FALSE;
    SetMessageFont(&window);
    return TRUE;
}

BOOL CreateFormLabel(wxStaticText& label, wxWindow* parent, int controlId, const CString& text, BOOL sunken,
                     BOOL rightAligned)
{
    // wxST_NO_AUTORESIZE keeps the label at the size the layout gives it when its text changes.
    const long style = wxST_NO_AUTORESIZE | (sunken ? wxBORDER_SUNKEN : 0) | (rightAligned ? wxALIGN_RIGHT : 0);
    if (!label.Create(parent, WxIdFromControlId(controlId), WxFromCString(text), kNoPosition, kNoSize, style,
                      ControlIdName(controlId)))
        return FALSE;
    SetMessageFont(&label);
    return TRUE;
}

BOOL CreateFormEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey, int maxChars)
{
    return CreateEdit(edit, parent, controlId, wxBORDER_SIMPLE, fieldKey, maxChars);
}

BOOL CreateFormMemo(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey, int maxChars)
{
    // The memo differs from the plain edit only by multi-line text and a vertical scroll bar.
    return CreateEdit(edit, parent, controlId, wxBORDER_SIMPLE | wxTE_MULTILINE | wxVSCROLL, fieldKey, maxChars);
}

BOOL CreateFormCodeEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey, int maxChars)
{
    if (!CreateEdit(edit, parent, controlId, wxBORDER_SIMPLE, fieldKey, maxChars))
        return FALSE;
    // The code edit is a plain edit with the shared fixed-pitch font.
    edit.SetFont(CreateFixedFont());
    return TRUE;
}

BOOL CreateFormNumberEdit(CNotifyChangeEdit& edit, wxWindow* parent, int controlId, const CString& fieldKey,
                          int maxChars)
{
    // Numbers are right-aligned and use the fixed-pitch font, so their digits line up in columns.
    if (!CreateEdit(edit, parent, controlId, wxBORDER_SIMPLE | wxTE_RIGHT, fieldKey, maxChars))
        return FALSE;
    edit.SetFont(CreateFixedFont());
    return TRUE;
}

BOOL CreateFormList(CListCtrlEx& list, wxWindow* parent, int controlId)
{
    // A report view with single selection. The name is set after creation, and the list gets no
    // message font.
    if (!list.Create(parent, WxIdFromControlId(controlId), kNoPosition, kNoSize, wxLC_REPORT | wxLC_SINGLE_SEL))
        return FALSE;
    list.SetName(ControlIdName(controlId));
    return TRUE;
}
