#pragma once
// CCodeEditor: the source-text editor for script texts. A fixed-pitch font scaled to the screen, colouring
// from "Syntax.xml" beside the program (controls/SyntaxSettings.h), clipboard keys, undo and redo (Ctrl+R),
// a context menu and find and replace through the find-and-replace dialog. Created in two steps: construct,
// then Create or ReplaceDlgItem.

#include <memory>

#include <wx/fdrepdlg.h>
#include <wx/stc/stc.h>

#include "controls/SyntaxSettings.h"
#include "platform/String.h"

class wxMenu;

// Context-menu commands.
constexpr int ID_CODEEDITOR_MENU = 19015;
constexpr int ID_CODEEDITOR_COPY = 19016;
constexpr int ID_CODEEDITOR_PASTE = 19017;
constexpr int ID_CODEEDITOR_FIND = 19018;
constexpr int ID_CODEEDITOR_REPLACE = 19019;
// String-table texts: not found, replaced n times.
constexpr UINT IDS_CODEEDITOR_NOT_FOUND = 19013;
constexpr UINT IDS_CODEEDITOR_REPLACED = 19014;

class CCodeEditor : public wxStyledTextCtrl
{
public:
    CCodeEditor();
    ~CCodeEditor() override;

    BOOL Create(wxWindow* parent, int controlId, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize);
    // Takes the place of the parent's control with that id (same id, same rectangle) and initialises.
    BOOL ReplaceDlgItem(int controlId, wxWindow* parent);

    virtual int GetValueA() const { return m_nValueA; }
    virtual void SetValueA(int value) { m_nValueA = value; }
    virtual BOOL IsFindStarted() const { return m_bFindStarted; }
    virtual void SetFindStarted(BOOL started) { m_bFindStarted = started; }
    // The find dialog's flag bits (wxFR_DOWN, wxFR_WHOLEWORD, wxFR_MATCHCASE) of the last notification.
    virtual int GetFindFlags() const { return m_nFindFlags; }
    virtual void SetFindFlags(int flags) { m_nFindFlags = flags; }
    virtual wxFindReplaceDialog* GetFindDialog() const { return m_pFindDialog; }
    virtual void SetFindDialog(wxFindReplaceDialog* dialog) { m_pFindDialog = dialog; }
    virtual CString GetFindText() const { return m_strFindText; }
    virtual void SetFindText(const CString& text) { m_strFindText = text; }
    virtual CString GetReplaceText() const { return m_strReplaceText; }
    virtual void SetReplaceText(const CString& text) { m_strReplaceText = text; }
    virtual int GetValueB() const { return m_nValueB; }
    virtual void SetValueB(int value) { m_nValueB = value; }
    virtual CString GetFontFace() const { return "COURIER NEW"; }
    // 14 pixels scaled by the "AppliedDPI" of the user's window metrics over 96.
    virtual int GetFontHeight() const;
    // The one-line selection (tabs as blanks) or, without a selection, the word at the caret becomes the text.
    virtual void GetFindTextFromSelection(CString& text);
    // Font, colouring from "Syntax.xml" and presentation options; TRUE when done.
    virtual BOOL Initialize();

    // Colours the whole text again from the syntax settings.
    void ApplySyntaxColouring();
    const CSyntaxSettings& GetSyntaxSettings() const { return m_syntax; }

    void OnCopy();
    void OnPaste();
    void OnFind();
    void OnReplace();
    // One notification of the find-and-replace dialog.
    void OnFindReplace(wxFindDialogEvent& event);

    // The context menu with its one popup's commands; the caller owns it.
    static wxMenu* CreateContextMenu();

    // Finds the next match from the selection on, wrapping once around the text; selects it. TRUE when found.
    BOOL FindNext(const CString& text, BOOL down, BOOL matchCase, BOOL wholeWord);
    // Replaces the selection when it is a match and goes on to the next; else only finds. TRUE when a match
    // was replaced or found.
    BOOL ReplaceCurrent(const CString& text, const CString& replacement, BOOL down, BOOL matchCase, BOOL wholeWord);
    // Replaces every match in the text; the number of replacements.
    int ReplaceAll(const CString& text, const CString& replacement, BOOL matchCase, BOOL wholeWord);

private:
    void OpenFindDialog(BOOL withReplace);
    void ShowNotFound(const CString& text);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnSetFocus(wxFocusEvent& event);
    int SearchFlags(BOOL matchCase, BOOL wholeWord) const;

    int m_nValueA = 0;
    BOOL m_bFindStarted = FALSE;
    int m_nFindFlags = 0;
    wxFindReplaceDialog* m_pFindDialog = nullptr;
    CString m_strFindText;
    CString m_strReplaceText;
    int m_nValueB = 0;
    wxFont m_font;
    std::unique_ptr<wxFindReplaceData> m_pFindData;
    CSyntaxSettings m_syntax;
};

// The text exchange of a control, after which every line break of the text is "\r\n" (bare "\r" and bare
// "\n" included). The code editor's text is exchanged as well as any plain edit's.
class CDataExchange;
void DDX_TextCrLf(CDataExchange* pDX, int controlId, CString& value);
// Every "\r\n", bare "\r" and bare "\n" of the text as "\r\n".
CString LineBreaksToCrLf(const CString& text);
