/*
 * Implements the change-notifying text field. OnKeyDown emits the Enter, Ctrl+Enter and Down
 * signals and always lets the key go on. OnChar then routes the number-pad plus and the main Enter
 * to their callbacks, or types the character itself through TypeIntoControl so that the old and
 * new text can be compared at once. Typing, focus changes and SetEditable all end in RefreshField,
 * which repaints and lets UpdateHint show or hide the hint strip from the focus flag, the editable
 * state and the error text.
 */
#include "controls/NotifyChangeEdit.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/utils.h>

#include <algorithm>

#include "controls/RegisteredCommand.h"
#include "controls/WindowFunctions.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/NewValue.h"
#include "foundation/text/EditTyping.h"
#include "foundation/text/Placeholders.h"
#include "foundation/text/ResourceText.h"

wxIMPLEMENT_CLASS(CNotifyChangeEdit, CEditEx);

namespace
{
// Resource identifier of the too-long message, which FormatIntStr fills with the limit.
constexpr UINT kMaxCharsText = 19010;
// Raw key codes (X key symbols) that tell the number-pad plus and the main Enter key from their twins.
constexpr long kRawKeypadAdd = 0xFFAB;
constexpr long kRawReturn = 0xFF0D;

// Gives an empty string when the clipboard cannot be opened or holds no Unicode text.
CString ClipboardText()
{
    wxString text;
    if (wxTheClipboard->Open())
    {
        if (wxTheClipboard->IsSupported(wxDF_UNICODETEXT))
        {
            wxTextDataObject data;
            if (wxTheClipboard->GetData(data))
                text = data.GetText();
        }
        wxTheClipboard->Close();
    }
    return CStringFromWx(text);
}
}  // namespace

BOOL HasFocus(wxWindow* window)
{
    return window && wxWindow::FindFocus() == window;
}

CNotifyChangeEdit::CNotifyChangeEdit() = default;

// m_hint is a weak reference, so a strip already destroyed with its parent reads as null and is
// not destroyed twice.
CNotifyChangeEdit::~CNotifyChangeEdit()
{
    if (m_hint)
        m_hint->Destroy();
}

bool CNotifyChangeEdit::Create(wxWindow* parent, int controlId, long style)
{
    if (!CEditEx::Create(parent, controlId, style))
        return false;
    SelectAll();
    ShowPosition(GetInsertionPoint());
    return true;
}

void CNotifyChangeEdit::SetFieldBackColor(COLORREF color)
{
    m_fieldBackColor = color;
    ApplyColors();
}

void CNotifyChangeEdit::SetFieldTextColor(COLORREF color)
{
    m_fieldTextColor = color;
    ApplyColors();
}

// The NewValue lives on the stack, so handlers may read it only during Emit.
void CNotifyChangeEdit::SetTextAndNotify(const char* text)
{
    CString oldText = GetWindowText();
    CString newText = text;
    if (oldText == newText)
        return;
    SetWindowText(newText);
    NewValue<CString> change(oldText, newText);
    m_textChangedSignal.Emit(SignalArgument(&change));
}

int CNotifyChangeEdit::ValidateText(CString)
{
    SetErrorText(CString());
    return 1;
}

// Example: {"a", "b"} gives "a\r\nb\r\n".
void CNotifyChangeEdit::SetLines(const CStringArray& lines)
{
    CString text;
    for (const CString& line : lines)
        text += line + "\r\n";
    SetTextAndNotify(text);
}

// A null pointer leaves the text alone but still replaces the stored pointer, which unbinds the
// field.
int CNotifyChangeEdit::BindDouble(double* value, int decimals)
{
    if (value)
        SetTextAndNotify(DoubleStr(*value, decimals, CString()));
    m_pBoundDouble = value;
    return 1;
}

int CNotifyChangeEdit::BindInt(int* value)
{
    if (value)
        SetTextAndNotify(IntStr(*value, 0));
    m_pBoundInt = value;
    return 1;
}

int CNotifyChangeEdit::BindText(CString* value)
{
    if (value)
        SetTextAndNotify(*value);
    m_pBoundText = value;
    return 1;
}

void CNotifyChangeEdit::SetEditable(bool editable)
{
    CEditEx::SetEditable(editable);
    ApplyColors();
    RefreshField();
}

// Without a native window nothing is set. When ApplyDisabledColors returns true, its colours
// stand.
void CNotifyChangeEdit::ApplyColors()
{
    if (!GetHandle() || ApplyDisabledColors())
        return;
    // Read-only fields look flat grey; the field colours are for fields the user can type into.
    if (!IsEditable())
    {
        SetBackgroundColour(ToWxColour(kInactiveBackColor));
        SetForegroundColour(*wxBLACK);
        return;
    }
    SetBackgroundColour(ToWxColour(m_fieldBackColor));
    SetForegroundColour(ToWxColour(m_fieldTextColor));
}

void CNotifyChangeEdit::OnChar(wxKeyEvent& event)
{
    wxChar ch = event.GetUnicodeKey();
    if (ch == WXK_NONE || IsFormKey(ch))
    {
        // Arrows and function keys type nothing, and the form handles Tab and Escape.
        event.Skip();
        return;
    }
    // Ctrl+Enter types a line break, which also keeps it from the Enter callback below, since that
    // needs '\r'.
    if (ch == '\r' && event.ControlDown())
        ch = '\n';
    // Repeated keys and Alt combinations never reach the callbacks; they are typed like other
    // characters.
    const bool plainKey = !IsKeyRepeat() && !event.AltDown();
    const long rawKey = static_cast<long>(event.GetRawKeyCode());
    // The notification is posted even without a callback. A callback consumes the '+', while
    // without one the '+' is typed.
    if (ch == '+' && plainKey && rawKey == kRawKeypadAdd)
    {
        if (GetNotifyPlus())
            PostRegisteredCommand(GetParent(), "KESTOPLUSPRESSED");
        if (m_plusCallback)
        {
            m_plusCallback(GetWindowText());
            return;
        }
    }
    else if (ch == '\r' && plainKey && rawKey == kRawReturn && m_enterCallback)
    {
        m_enterCallback(GetWindowText());
        return;
    }
    HandleTypedChar(event, ch);
}

// Signals, the command and the callback run only on a real change, but validation and refresh run
// for every character.
void CNotifyChangeEdit::HandleTypedChar(wxKeyEvent& event, wxChar ch)
{
    CString oldText = GetWindowText();
    TypeIntoControl(event, ch);
    CString newText = GetWindowText();
    if (newText != oldText)
    {
        NewValue<CString> change(oldText, newText);
        m_textChangedSignal.Emit(SignalArgument(&change));
        PostRegisteredCommand(GetParent(), "KESTOMODIFIED");
        if (m_changeCallback)
            m_changeCallback(oldText, newText);
    }
    SetValid(ValidateText(newText));
    RefreshField();
    int maxChars = GetMaxChars();
    // Example: limit 5 and 6 characters typed: the long text was already announced, and
    // SetTextAndNotify announces the cut text as a second change.
    if (maxChars >= 0 && CharCount(newText) > maxChars)
    {
        CString cut = CutToMaxChars(newText, maxChars);
        CString message = FormatIntStr(LoadStr(kMaxCharsText), maxChars);
        wxBell();
        ReportError(message, CString(), 1);
        SetTextAndNotify(cut);
    }
}

void CNotifyChangeEdit::TypeIntoControl(wxKeyEvent& event, wxChar ch)
{
    if (!IsEditable())
    {
        event.Skip();
        return;
    }
    // ReplaceSelection or TypeCharacter edits this buffer in place, and it is written back in one
    // step at the end.
    EditBuffer buffer;
    buffer.text = GetWindowText();
    GetCharSelection(buffer.selStart, buffer.selEnd);
    if (ch == 24)  // Ctrl+X
    {
        // Cut with nothing selected returns without Skip, so the key is swallowed.
        if (buffer.selStart == buffer.selEnd)
            return;
        Copy();
        ReplaceSelection(buffer, CString());
    }
    else if (ch == 22)  // Ctrl+V
    {
        CString pasted = ClipboardText();
        // A single-line field keeps only the pasted text before the first line break.
        if (!IsMultiLine())
            pasted = pasted.SpanExcluding("\r\n");
        ReplaceSelection(buffer, pasted);
    }
    else if (!TypeCharacter(buffer, static_cast<char32_t>(ch), IsMultiLine()))
    {
        // The toolkit handles these characters later, so HandleTypedChar finds no change and
        // announces nothing.
        event.Skip();
        return;
    }
    // ChangeValue raises no wx text event, so only this class announces the change.
    ChangeValue(WxFromCString(buffer.text));
    SetCharSelection(buffer.selStart, buffer.selEnd);
    ShowPosition(buffer.selEnd);
}

void CNotifyChangeEdit::OnKeyDown(wxKeyEvent& event)
{
    int key = event.GetKeyCode();
    if (key == WXK_RETURN || key == WXK_NUMPAD_ENTER)
    {
        if (event.ControlDown())
            m_ctrlEnterSignal.Emit(0);
        else
            m_enterSignal.Emit(0);
    }
    else if (key == WXK_DOWN || key == WXK_NUMPAD_DOWN)
    {
        m_downSignal.Emit(0);
    }
    // Skipped after the signals, so Enter also reaches OnChar and can fire both the enter signal
    // and the Enter callback.
    event.Skip();
}

void CNotifyChangeEdit::OnSetFocus(wxFocusEvent& event)
{
    SetHasFocus(1);
    // Validating on entry lets a pending error show as a hint at once.
    SetValid(ValidateText(GetWindowText()));
    RefreshField();
    event.Skip();
    int caret = GetCaretOnFocus();
    if (caret >= 0)
    {
        SetCharSelection(caret, caret);
        ShowPosition(caret);
    }
    if (GetParent())
        SetFocusSeen(1);
}

void CNotifyChangeEdit::OnKillFocus(wxFocusEvent& event)
{
    // Cleared before RefreshField, so UpdateHint hides the hint.
    SetHasFocus(0);
    event.Skip();
    RefreshField();
    // m_hintShown is never cleared, so a field that once showed a hint repaints its parent on
    // every focus loss.
    if (m_hintShown)
        InvalidateWithChildren(GetParent());
}

void CNotifyChangeEdit::RefreshField()
{
    if (!GetHandle())
        return;
    Refresh();
    UpdateHint();
}

void CNotifyChangeEdit::UpdateHint()
{
    bool show = false;
    if (GetHasFocus() && IsEditable())
    {
        // The first hint needs an error text that is non-empty and differs from the field's text.
        // After that the hint shows on every focused refresh, whatever the error text.
        if (!m_hintShown)
        {
            CString error = GetErrorText();
            if (!error.IsEmpty() && error != GetWindowText())
                m_hintShown = 1;
        }
        show = m_hintShown != 0;
    }
    if (show && GetParent())
    {
        // Created lazily on the parent.
        if (!m_hint)
            m_hint = new CEditHint(GetParent());
        m_hint->ShowAbove(this, GetErrorText());
    }
    else if (m_hint)
    {
        m_hint->Hide();
    }
}

void CNotifyChangeEdit::GetCharSelection(int& start, int& end) const
{
    long from = 0;
    long to = 0;
    GetSelection(&from, &to);
    start = static_cast<int>(std::min(from, to));
    end = static_cast<int>(std::max(from, to));
}

// Example: text of 4 characters and (-1, 9) selects 0 to 4.
void CNotifyChangeEdit::SetCharSelection(int start, int end)
{
    int length = CharCount(GetWindowText());
    SetSelection(std::clamp(start, 0, length), std::clamp(end, 0, length));
}
