/*
 * Carries out the exchange pass and the plain text and integer exchanges. PrepareCtrl looks a
 * control up by program id and remembers it, so that Fail, called after refused input, can focus
 * that control before throwing. GetControlText and SetControlText treat text entries, CEditEx and
 * labelled windows alike.
 */
#include "controls/DataExchange.h"

#include <wx/textentry.h>
#include <wx/window.h>

#include <stdexcept>

#include "controls/ControlIds.h"
#include "controls/EditEx.h"
#include "controls/UserException.h"
#include "controls/WxConvert.h"
#include "foundation/numbers/NumberFormat.h"
#include "platform/UserInterface.h"

namespace
{
// Blanks, an optional sign, at least one digit, blanks: what the integer exchange reads.
bool IsIntegerText(const CString& text)
{
    // " -12 " passes. "+" fails for lack of a digit, "1 2" fails because the loop stops at the
    // second digit, and empty text fails.
    const std::string& s = text.str();
    std::size_t i = 0;
    auto blank = [&s](std::size_t at) { return at < s.size() && (s[at] == ' ' || s[at] == '\t'); };
    while (blank(i))
        ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digitsStart = i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9')
        ++i;
    if (i == digitsStart)
        return false;
    while (blank(i))
        ++i;
    return i == s.size();
}
}  // namespace

wxWindow* CDataExchange::PrepareCtrl(int controlId)
{
    wxWindow* control = FindControl(m_pDlgWnd, controlId);
    if (!control)
        throw std::invalid_argument("the form has no control " + std::to_string(controlId));
    // Each call replaces the remembered control, so Fail focuses the control of the most recent
    // exchange.
    m_pLastControl = control;
    return control;
}

void CDataExchange::Fail()
{
    if (m_pLastControl)
        m_pLastControl->SetFocus();
    throw CUserException();
}

CString GetControlText(wxWindow* control)
{
    if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        return CStringFromWx(entry->GetValue());
    return control ? CStringFromWx(control->GetLabel()) : CString();
}

void SetControlText(wxWindow* control, const CString& text)
{
    // An unchanged control is left alone. A null control is ignored.
    if (!control || GetControlText(control) == text)
        return;
    // CEditEx is tested first, so it is set through its own SetWindowText rather than the general
    // text-entry path.
    if (auto* edit = dynamic_cast<CEditEx*>(control))
        edit->SetWindowText(text);
    else if (auto* entry = dynamic_cast<wxTextEntry*>(control))
        entry->ChangeValue(WxFromCString(text));
    else
        control->SetLabel(WxFromCString(text));
}

void DDX_Text(CDataExchange* pDX, int controlId, CString& value)
{
    wxWindow* control = pDX->PrepareCtrl(controlId);
    if (pDX->m_bSaveAndValidate)
        value = GetControlText(control);
    else
        SetControlText(control, value);
}

void DDX_Text(CDataExchange* pDX, int controlId, int& value)
{
    wxWindow* control = pDX->PrepareCtrl(controlId);
    if (!pDX->m_bSaveAndValidate)
    {
        SetControlText(control, IntStr(value, 0));
        return;
    }
    CString text = GetControlText(control);
    if (!IsIntegerText(text))
    {
        GetUserInterface().MessageBox("Geben Sie eine ganze Zahl ein.", "Quorvel", MB_OK | MB_ICONWARNING);
        // Fail throws, so value keeps its old content.
        pDX->Fail();
    }
    // The text is converted only after the check above has passed.
    value = StrToInt(text);
}
