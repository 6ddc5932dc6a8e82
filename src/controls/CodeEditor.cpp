/*
 * Puts a script editor on top of wxStyledTextCtrl. Create binds the events, Ctrl+R as redo and the
 * container lexer, so styling is left to this class: every STYLENEEDED request colours the whole
 * text again from m_syntax. Initialize then sets the font, loads the colours and sets the
 * presentation options. Find, Replace and the context menu open one modeless wxFindReplaceDialog
 * that shares m_pFindData. Its notifications arrive in OnFindReplace, which stores the text and
 * flags in members and calls FindNext, ReplaceCurrent or ReplaceAll, each of which searches
 * through Scintilla's target range. DDX_TextCrLf exchanges the editor's text with a form and turns
 * every line break into "\r\n".
 */
#include "controls/CodeEditor.h"

#include <wx/menu.h>

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/FocusControlHolder.h"
#include "controls/LogFont.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "foundation/files/PathJoin.h"
#include "foundation/files/WholeFileText.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/system/RegistryKey.h"
#include "foundation/system/SystemFolders.h"
#include "foundation/text/ResourceText.h"
#include "platform/UserInterface.h"

namespace
{
// Replaces every "%s" in the pattern with the value, so "a %s b" with "3" gives "a 3 b". A pattern
// without "%s" comes back unchanged.
CString InsertValue(const CString& pattern, const CString& value)
{
    CString text(pattern);
    text.Replace("%s", value);
    return text;
}
}  // namespace

// The find data starts as wxFR_DOWN. The editor owns it and the dialog is only given a pointer to
// it, so it has to live as long as any dialog does.
CCodeEditor::CCodeEditor() : m_pFindData(std::make_unique<wxFindReplaceData>(wxFR_DOWN)) {}

CCodeEditor::~CCodeEditor()
{
    // The modeless dialog would otherwise send its notifications to a window that is gone.
    if (m_pFindDialog)
        m_pFindDialog->Destroy();
}

BOOL CCodeEditor::Create(wxWindow* parent, int controlId, const wxPoint& pos, const wxSize& size)
{
    // Inside wx's reserved range the window is created with wxID_ANY, and the program id is still
    // carried in the window name, which is where GetControlId and FindControl look.
    if (!wxStyledTextCtrl::Create(parent, WxIdFromControlId(controlId), pos, size, wxWANTS_CHARS | wxTAB_TRAVERSAL,
                                  ControlIdName(controlId)))
        return FALSE;
    // With the container lexer Scintilla does no styling of its own and raises STYLENEEDED
    // instead, which the handler bound below answers.
    SetLexer(wxSTC_LEX_CONTAINER);
    CmdKeyAssign('R', wxSTC_KEYMOD_CTRL, wxSTC_CMD_REDO);
    Bind(wxEVT_STC_STYLENEEDED, [this](wxStyledTextEvent&) { ApplySyntaxColouring(); });
    Bind(wxEVT_CONTEXT_MENU, &CCodeEditor::OnContextMenu, this);
    Bind(wxEVT_SET_FOCUS, &CCodeEditor::OnSetFocus, this);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnCopy(); }, ID_CODEEDITOR_COPY);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnPaste(); }, ID_CODEEDITOR_PASTE);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnFind(); }, ID_CODEEDITOR_FIND);
    Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { OnReplace(); }, ID_CODEEDITOR_REPLACE);
    // All five find-dialog notifications go to one handler, which tells them apart by their event
    // type.
    for (const auto& type : {wxEVT_FIND, wxEVT_FIND_NEXT, wxEVT_FIND_REPLACE, wxEVT_FIND_REPLACE_ALL, wxEVT_FIND_CLOSE})
        Bind(type, &CCodeEditor::OnFindReplace, this);
    return TRUE;
}

void CCodeEditor::OnSetFocus(wxFocusEvent& event)
{
    // The view remembers its focused control so it can give the focus back when the tree hands it over.
    if (auto* view = dynamic_cast<IFocusControlHolder*>(GetParent()))
        view->SetFocusControl(this);
    // Skip lets the control's own focus handling run as well.
    event.Skip();
}

BOOL CCodeEditor::ReplaceDlgItem(int controlId, wxWindow* parent)
{
    // Returns FALSE when the parent has no such control. If Create fails afterwards, the old
    // control has already been destroyed.
    wxWindow* old = FindControl(parent, controlId);
    if (!old)
        return FALSE;
    // wx positions children in the parent's client coordinates already.
    const wxRect rect = old->GetRect();
    // The old control is destroyed before the editor is created, so afterwards only the editor
    // carries that program id under the parent.
    old->Destroy();
    if (!Create(parent, controlId, rect.GetPosition(), rect.GetSize()))
        return FALSE;
    return Initialize();
}

int CCodeEditor::GetFontHeight() const
{
    // The factor is AppliedDPI / 96 and the result is truncated. With 144 the factor is 1.5 and
    // the height 21; with 120 it is 1.25 and 17.5 becomes 17. A missing or zero value keeps 14.
    double factor = 1.0;
    CRegistryKey key("Control Panel\\Desktop\\WindowMetrics", HKEY_CURRENT_USER);
    DWORD dpi = 0;
    key.GetDword("AppliedDPI", dpi);
    if (dpi > 0)
        factor = dpi / 96.0;
    return static_cast<int>(14 * factor);
}

BOOL CCodeEditor::Initialize()
{
    LOGFONT lf;
    // The height and the face come from virtual methods, so a subclass can change the font.
    lf.lfHeight = GetFontHeight();
    lf.lfWeight = FW_NORMAL;
    // Where the face is not installed the fixed-pitch family stands in (a Swiss fallback would be proportional).
    lf.lfPitchAndFamily = FIXED_PITCH;
    SetLogFontFace(lf, GetFontFace());
    m_font = WxFontFromLogFont(lf);
    SetFont(m_font);
    StyleSetFont(wxSTC_STYLE_DEFAULT, m_font);
    // StyleClearAll copies the default style to every style, so styles that the syntax settings do
    // not name also get the fixed-pitch font.
    StyleClearAll();

    const CString path = BuildFilename(GetProgramFolder(), "Syntax.xml");
    CString xml;
    // The settings are reset before loading. If the file is missing or cannot be read, the default
    // settings stay, and colours from an earlier Initialize are dropped.
    m_syntax = CSyntaxSettings();
    if (FileExists(path) && ReadTextFile(path, &xml, 0, TRUE))
        m_syntax.Load(xml);
    // Each style number from the settings gets the editor font and its foreground colour.
    for (const auto& [style, color] : m_syntax.GetStyleColors())
    {
        StyleSetFont(style, m_font);
        StyleSetForeground(style, ToWxColour(color));
    }

    // Presentation: line numbers, tabs of four, no wrapping, no folding margin.
    const int caret = GetCurrentPos();
    SetMarginType(0, wxSTC_MARGIN_NUMBER);
    // The line-number margin is as wide as "_9999" in the line-number style, which leaves room for
    // four digits.
    SetMarginWidth(0, TextWidth(wxSTC_STYLE_LINENUMBER, "_9999"));
    // A width of zero hides margin 1.
    SetMarginWidth(1, 0);
    SetTabWidth(4);
    SetUseTabs(true);
    SetWrapMode(wxSTC_WRAP_NONE);
    SetViewWhiteSpace(wxSTC_WS_INVISIBLE);
    ApplySyntaxColouring();
    Refresh(true);
    Update();
    GotoPos(caret);
    return TRUE;
}

void CCodeEditor::ApplySyntaxColouring()
{
    // The whole text is styled each time, whatever range Scintilla asked for.
    const CString text = CStringFromWx(GetText());
    std::vector<unsigned char> styles = m_syntax.ComputeStyles(text);
    // Styling restarts at position 0, and the computed bytes are written from there, one style per
    // entry.
    StartStyling(0);
    if (!styles.empty())
        SetStyleBytes(static_cast<int>(styles.size()), reinterpret_cast<char*>(styles.data()));
}

void CCodeEditor::OnCopy()
{
    Copy();
}

void CCodeEditor::OnPaste()
{
    Paste();
}

void CCodeEditor::OnFind()
{
    OpenFindDialog(FALSE);
}

void CCodeEditor::OnReplace()
{
    OpenFindDialog(TRUE);
}

void CCodeEditor::OpenFindDialog(BOOL withReplace)
{
    // The flags go back to wxFR_DOWN on every call. An open dialog is only brought forward and
    // keeps its mode, so asking for Replace while Find is open still shows Find.
    m_nFindFlags = wxFR_DOWN;
    if (m_pFindDialog)
    {
        m_pFindDialog->Raise();
        m_pFindDialog->SetFocus();
        return;
    }
    // The starting search text comes from the selection or from the word at the caret. The dialog
    // shows it through the shared find data.
    GetFindTextFromSelection(m_strFindText);
    m_pFindData->SetFlags(wxFR_DOWN);
    m_pFindData->SetFindString(WxFromCString(m_strFindText));
    auto* dialog = new wxFindReplaceDialog();
    // The dialog is created with the editor as its parent; its notifications reach the editor,
    // where Create bound them.
    if (!dialog->Create(this, m_pFindData.get(), withReplace ? "Ersetzen" : "Suchen",
                        withReplace ? wxFR_REPLACEDIALOG : 0))
    {
        // On failure the pointer stays null, so the next request tries to create a dialog again.
        delete dialog;
        m_pFindDialog = nullptr;
        return;
    }
    m_pFindDialog = dialog;
    dialog->Show();
}

void CCodeEditor::GetFindTextFromSelection(CString& text)
{
    // This is set on every call, whether or not the text changes.
    m_bFindStarted = TRUE;
    if (GetSelectionEnd() > GetSelectionStart())
    {
        CString selected = CStringFromWx(GetSelectedText());
        // A selection that spans lines leaves the text unchanged. A one-line "a\tb" becomes "a b".
        if (selected.Find('\n') < 0)
        {
            selected.Replace('\t', ' ');
            text = selected;
        }
        return;
    }
    const int caret = GetCurrentPos();
    // With the caret on "count" the whole word is taken. With the caret between blanks the range
    // is empty, and so is the text.
    text = CStringFromWx(GetTextRange(WordStartPosition(caret, true), WordEndPosition(caret, true)));
}

void CCodeEditor::OnFindReplace(wxFindDialogEvent& event)
{
    // Without an open dialog, the stored text is searched again and the focus goes back to the
    // editor.
    if (!m_pFindDialog)
    {
        FindNext(m_strFindText, m_nFindFlags != 0, TRUE, FALSE);
        SetFocus();
        return;
    }
    if (event.GetEventType() == wxEVT_FIND_CLOSE)
    {
        // After a close, the next Find or Replace builds a new dialog.
        m_pFindDialog->Destroy();
        m_pFindDialog = nullptr;
        return;
    }
    // Text, replacement and flags are kept in members, so they outlive the dialog.
    m_strFindText = CStringFromWx(event.GetFindString());
    m_strReplaceText = CStringFromWx(event.GetReplaceString());
    m_nFindFlags = event.GetFlags();
    const BOOL down = (m_nFindFlags & wxFR_DOWN) != 0;
    const BOOL matchCase = (m_nFindFlags & wxFR_MATCHCASE) != 0;
    const BOOL wholeWord = (m_nFindFlags & wxFR_WHOLEWORD) != 0;

    if (event.GetEventType() == wxEVT_FIND_REPLACE)
    {
        if (!ReplaceCurrent(m_strFindText, m_strReplaceText, down, matchCase, wholeWord))
            ShowNotFound(m_strFindText);
    }
    else if (event.GetEventType() == wxEVT_FIND_REPLACE_ALL)
    {
        // The count is formatted with IntStr and placed into the resource text's "%s".
        const int count = ReplaceAll(m_strFindText, m_strReplaceText, matchCase, wholeWord);
        if (count > 0)
            GetUserInterface().MessageBox(InsertValue(LoadStr(IDS_CODEEDITOR_REPLACED), IntStr(count, 0)), "Quorvel",
                                          MB_OK);
        else
            ShowNotFound(m_strFindText);
    }
    else if (!FindNext(m_strFindText, down, matchCase, wholeWord))
        ShowNotFound(m_strFindText);

    // The dialog gets the focus again so the user can go on searching from it.
    if (m_pFindDialog)
        m_pFindDialog->SetFocus();
}

void CCodeEditor::ShowNotFound(const CString& text)
{
    GetUserInterface().MessageBox(InsertValue(LoadStr(IDS_CODEEDITOR_NOT_FOUND), text), "Quorvel", MB_OK);
}

int CCodeEditor::SearchFlags(BOOL matchCase, BOOL wholeWord) const
{
    // Both TRUE gives MATCHCASE|WHOLEWORD. Both FALSE gives 0, which means a case-insensitive
    // search for any substring.
    return (matchCase ? wxSTC_FIND_MATCHCASE : 0) | (wholeWord ? wxSTC_FIND_WHOLEWORD : 0);
}

BOOL CCodeEditor::FindNext(const CString& text, BOOL down, BOOL matchCase, BOOL wholeWord)
{
    if (text.IsEmpty())
        return FALSE;
    SetSearchFlags(SearchFlags(matchCase, wholeWord));
    const wxString needle = WxFromCString(text);
    const int length = GetLength();
    // First from the selection to the end in the search direction, then the rest of the text.
    const int ranges[2][2] = {
        {down ? GetSelectionEnd() : GetSelectionStart(), down ? length : 0},
        {down ? 0 : length, down ? GetSelectionStart() : GetSelectionEnd()},
    };
    for (const auto& range : ranges)
    {
        SetTargetRange(range[0], range[1]);
        if (SearchInTarget(needle) >= 0)
        {
            // The match becomes the selection. The next FindNext starts past it, and
            // ReplaceCurrent recognises it as a match.
            SetSelection(GetTargetStart(), GetTargetEnd());
            EnsureCaretVisible();
            return TRUE;
        }
    }
    return FALSE;
}

BOOL CCodeEditor::ReplaceCurrent(const CString& text, const CString& replacement, BOOL down, BOOL matchCase,
                                 BOOL wholeWord)
{
    if (text.IsEmpty())
        return FALSE;
    SetSearchFlags(SearchFlags(matchCase, wholeWord));
    const int start = GetSelectionStart();
    const int end = GetSelectionEnd();
    SetTargetRange(start, end);
    // The selection is replaced only if it is exactly one match. For the text "foo", a selection
    // of "foo" qualifies and "xfoo" does not, since there the match begins after the selection
    // start.
    if (end > start && SearchInTarget(WxFromCString(text)) == start && GetTargetEnd() == end)
    {
        ReplaceTarget(WxFromCString(replacement));
        // The caret goes to the end of the inserted text when searching down and to its start when
        // searching up. TRUE is returned even when no further match follows.
        const int after = down ? GetTargetEnd() : GetTargetStart();
        SetSelection(after, after);
        FindNext(text, down, matchCase, wholeWord);
        return TRUE;
    }
    return FindNext(text, down, matchCase, wholeWord);
}

// Example: in "aaa", replacing "a" with "ab" gives "ababab" and a count of 3, because each search
// restarts after the inserted "ab".
int CCodeEditor::ReplaceAll(const CString& text, const CString& replacement, BOOL matchCase, BOOL wholeWord)
{
    if (text.IsEmpty())
        return 0;
    SetSearchFlags(SearchFlags(matchCase, wholeWord));
    const wxString needle = WxFromCString(text);
    const wxString with = WxFromCString(replacement);
    int count = 0;
    // Grouping the replacements lets one Undo revert all of them.
    BeginUndoAction();
    SetTargetRange(0, GetLength());
    while (SearchInTarget(needle) >= 0)
    {
        ReplaceTarget(with);
        ++count;
        // Go on after the inserted text, so a replacement holding the search text is not found again.
        SetTargetRange(GetTargetEnd(), GetLength());
    }
    EndUndoAction();
    return count;
}

wxMenu* CCodeEditor::CreateContextMenu()
{
    auto* menu = new wxMenu;
    menu->Append(ID_CODEEDITOR_COPY, "Kopieren");
    menu->Append(ID_CODEEDITOR_PASTE, wxString::FromUTF8("Einfügen"));
    menu->Append(ID_CODEEDITOR_FIND, "Suchen");
    menu->Append(ID_CODEEDITOR_REPLACE, "Ersetzen");
    return menu;
}

void CCodeEditor::OnContextMenu(wxContextMenuEvent&)
{
    // The popup is modal, and its commands go to the handlers bound in Create. The unique_ptr
    // deletes the menu once PopupMenu returns.
    std::unique_ptr<wxMenu> menu(CreateContextMenu());
    // The mouse position is converted to client coordinates, so the menu opens at the pointer
    // however it was asked for.
    PopupMenu(menu.get(), ScreenToClient(wxGetMousePosition()));
}

CString LineBreaksToCrLf(const CString& text)
{
    // The order matters. "a\r\nb\rc\nd" becomes "a\nb\nc\nd" and then "a\r\nb\r\nc\r\nd".
    // Replacing the bare "\r" first would turn each "\r\n" into two breaks.
    CString result(text);
    result.Replace("\r\n", "\n");
    result.Replace("\r", "\n");
    result.Replace("\n", "\r\n");
    return result;
}

void DDX_TextCrLf(CDataExchange* pDX, int controlId, CString& value)
{
    wxWindow* control = pDX->PrepareCtrl(controlId);
    if (auto* editor = dynamic_cast<wxStyledTextCtrl*>(control))
    {
        // Loading sets the text only when it differs from what the editor shows.
        if (pDX->m_bSaveAndValidate)
            value = CStringFromWx(editor->GetText());
        else if (CStringFromWx(editor->GetText()) != value)
            editor->SetText(WxFromCString(value));
    }
    else
        DDX_Text(pDX, controlId, value);
    // This runs in both directions. On loading, the member is rewritten after the control has
    // already been given the text unchanged.
    value = LineBreaksToCrLf(value);
}
