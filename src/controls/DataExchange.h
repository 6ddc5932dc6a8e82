#pragma once
// CDataExchange: one pass of a form's data exchange, which copies member variables into the form's controls
// (loading) or the controls back into the members (saving, m_bSaveAndValidate set). The DDX_ functions take
// it with a control id; a saving exchange that meets input it cannot take tells the user and fails with a
// CUserException.

#include "platform/String.h"

class wxWindow;

class CDataExchange
{
public:
    CDataExchange(wxWindow* dialog, BOOL saveAndValidate) : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    // The control with that id; throws std::invalid_argument when the form has none, as that is a fault of
    // the form and not of the input.
    wxWindow* PrepareCtrl(int controlId);
    // Puts the focus back on the control prepared last and throws CUserException.
    [[noreturn]] void Fail();

    BOOL m_bSaveAndValidate;
    wxWindow* m_pDlgWnd;

private:
    wxWindow* m_pLastControl = nullptr;
};

// The text of any control: an edit's or combo box's text, another window's label.
CString GetControlText(wxWindow* control);
// Sets it without announcing a change; does nothing when the control shows that text already.
void SetControlText(wxWindow* control, const CString& text);

// The plain text exchanges.
void DDX_Text(CDataExchange* pDX, int controlId, CString& value);
// Saving takes optional blanks, a sign and digits only; other text is refused with a message.
void DDX_Text(CDataExchange* pDX, int controlId, int& value);
