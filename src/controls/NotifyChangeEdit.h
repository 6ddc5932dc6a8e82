#pragma once
// CNotifyChangeEdit: the text field of every entry form. It tells its owner about every typed change (the
// text-changed signal, "KESTOMODIFIED" posted to the parent, the change callback, in that order), validates
// its text through ValidateText (overridden by the date, time and number fields), limits the length of the
// text in characters, reports Enter, Ctrl+Enter, the Down arrow and the number-pad plus, shows a hint just
// above itself while it has the focus, and looks flat grey when read-only (and greyed out when switched off).
//
// Only typed characters are announced: Delete, menu commands and text set by the program are not, except
// through SetTextAndNotify, which emits the text-changed signal alone.

#include <wx/weakref.h>

#include <functional>

#include "controls/EditEx.h"
#include "controls/EditHint.h"
#include "foundation/runtime/Signal.h"
#include "platform/String.h"

class CNotifyChangeEdit : public CEditEx
{
    wxDECLARE_CLASS(CNotifyChangeEdit);

public:
    using EnterCallback = std::function<void(const CString& text)>;
    using ChangeCallback = std::function<void(const CString& oldText, const CString& newText)>;
    using PlusCallback = std::function<void(const CString& text)>;

    CNotifyChangeEdit();
    ~CNotifyChangeEdit() override;

    // Creates the field and selects its text.
    bool Create(wxWindow* parent, int controlId, long style = 0);

    virtual COLORREF GetFieldBackColor() const { return m_fieldBackColor; }
    virtual void SetFieldBackColor(COLORREF color);
    virtual double* GetBoundDouble() const { return m_pBoundDouble; }
    virtual void SetBoundDouble(double* value) { m_pBoundDouble = value; }
    virtual int* GetBoundInt() const { return m_pBoundInt; }
    virtual void SetBoundInt(int* value) { m_pBoundInt = value; }
    virtual CString* GetBoundText() const { return m_pBoundText; }
    virtual void SetBoundText(CString* value) { m_pBoundText = value; }
    // Result of the last validation.
    virtual int IsValid() const { return m_valid; }
    virtual void SetValid(int valid) { m_valid = valid; }
    virtual int GetUserValue() const { return m_userValue; }
    virtual void SetUserValue(int value) { m_userValue = value; }
    // Nonzero: the number-pad plus posts "KESTOPLUSPRESSED" to the parent.
    virtual int GetNotifyPlus() const { return m_notifyPlus; }
    virtual void SetNotifyPlus(int notify) { m_notifyPlus = notify; }
    virtual COLORREF GetFieldTextColor() const { return m_fieldTextColor; }
    virtual void SetFieldTextColor(COLORREF color);
    // Characters of the faulty part of the text, as the date fields mark it.
    virtual int GetErrorStart() const { return m_errorStart; }
    virtual void SetErrorStart(int position) { m_errorStart = position; }
    // The owner's name for the field ("CExport_DATEINAME"); only kept here.
    virtual CString GetFieldKey() const { return m_fieldKey; }
    virtual void SetFieldKey(const CString& key) { m_fieldKey = key; }
    virtual int GetErrorEnd() const { return m_errorEnd; }
    virtual void SetErrorEnd(int position) { m_errorEnd = position; }
    // Longest text the user may type, in characters; negative for no limit.
    virtual int GetMaxChars() const { return m_maxChars; }
    virtual void SetMaxChars(int maxChars) { m_maxChars = maxChars; }
    virtual CString GetUserText() const { return m_userText; }
    virtual void SetUserText(const CString& text) { m_userText = text; }
    virtual int GetFocusSeen() const { return m_focusSeen; }
    virtual void SetFocusSeen(int seen) { m_focusSeen = seen; }
    // When 0 or more, the caret goes to this character on every focus gain.
    virtual int GetCaretOnFocus() const { return m_caretOnFocus; }
    virtual void SetCaretOnFocus(int position) { m_caretOnFocus = position; }
    // The validation message or hint shown above the focused field.
    virtual CString GetErrorText() const { return m_errorText; }
    virtual void SetErrorText(const CString& text) { m_errorText = text; }
    virtual int GetHasFocus() const { return m_hasFocus; }
    virtual void SetHasFocus(int hasFocus) { m_hasFocus = hasFocus; }
    // Sets a different text and emits the text-changed signal; nothing for the text already shown. Posts
    // nothing, runs no callback, does not validate or limit the length.
    virtual void SetTextAndNotify(const char* text);
    // Nonzero when the text is valid; may set the error text. The base clears it and accepts everything.
    virtual int ValidateText(CString text);

    // The lines, each ended by "\r\n", through SetTextAndNotify.
    void SetLines(const CStringArray& lines);

    CSignal* GetTextChangedSignal() { return &m_textChangedSignal; }
    CSignal* GetEnterSignal() { return &m_enterSignal; }
    CSignal* GetCtrlEnterSignal() { return &m_ctrlEnterSignal; }
    CSignal* GetDownSignal() { return &m_downSignal; }

    // Each shows the value through SetTextAndNotify, keeps the pointer and returns 1.
    int BindDouble(double* value, int decimals);
    int BindInt(int* value);
    int BindText(CString* value);

    // An empty callable switches the behaviour off.
    void SetEnterCallback(EnterCallback callback) { m_enterCallback = std::move(callback); }
    void SetChangeCallback(ChangeCallback callback) { m_changeCallback = std::move(callback); }
    void SetPlusCallback(PlusCallback callback) { m_plusCallback = std::move(callback); }

    // Set once a hint has been shown; never cleared.
    int GetHintShown() const { return m_hintShown; }
    // The hint strip, null before the first hint; shown only while the field shows a hint.
    CEditHint* GetHintWindow() const { return m_hint.get(); }

    void SetEditable(bool editable) override;

    // For the derived fields: repaints the field and shows or hides the hint above it.
    void RefreshField();
    // Selection as character positions, start first; setting clamps to the text.
    void GetCharSelection(int& start, int& end) const;
    void SetCharSelection(int start, int end);
    // The key handling of this class, bypassing a derived field's own.
    void ProcessKeyDown(wxKeyEvent& event) { CNotifyChangeEdit::OnKeyDown(event); }
    // Tab and Escape belong to the form around the field: they move on or close, they never type.
    static bool IsFormKey(int ch) { return ch == '\t' || ch == 27; }

protected:
    void OnChar(wxKeyEvent& event) override;
    void OnKeyDown(wxKeyEvent& event) override;
    void OnSetFocus(wxFocusEvent& event) override;
    void OnKillFocus(wxFocusEvent& event) override;
    void ApplyColors() override;

    // The ordinary handling of a typed character: the field's own typing, then signal, "KESTOMODIFIED" and
    // change callback when the text changed, validation, and the length limit.
    void HandleTypedChar(wxKeyEvent& event, wxChar ch);
    // What the text control itself does with a typed character, applied at once so the new text can be read
    // right after; characters it does not change the text with are left to the toolkit.
    void TypeIntoControl(wxKeyEvent& event, wxChar ch);

private:
    void UpdateHint();

    COLORREF m_fieldBackColor = 0xFFFFFF;
    double* m_pBoundDouble = nullptr;
    int* m_pBoundInt = nullptr;
    CString* m_pBoundText = nullptr;
    int m_valid = 0;
    int m_userValue = 0;
    int m_notifyPlus = 0;
    COLORREF m_fieldTextColor = 0;
    int m_errorStart = 0;
    CString m_fieldKey;
    int m_errorEnd = 0;
    int m_maxChars = 0xFFFF;
    CString m_userText;
    int m_focusSeen = 1;
    int m_caretOnFocus = -1;
    CString m_errorText;
    int m_hasFocus = 0;
    CSignal m_ctrlEnterSignal;
    CSignal m_downSignal;
    CSignal m_enterSignal;
    EnterCallback m_enterCallback;
    CSignal m_textChangedSignal;
    int m_hintShown = 0;
    ChangeCallback m_changeCallback;
    PlusCallback m_plusCallback;
    wxWeakRef<CEditHint> m_hint;
};

// Whether the window has the keyboard focus.
BOOL HasFocus(wxWindow* window);
