/*
 * Form exchanges for text fields and for a control that implements IHtmlEditDocument.
 */
#include "controls/FormExchange.h"

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/HtmlEditDocument.h"
#include "foundation/markup/HtmlEditText.h"
#include "foundation/runtime/MessagePump.h"

void DDX_TextKeepInput(CDataExchange* pDX, int controlId, CString& value)
{
    wxWindow* control = FindControl(pDX->m_pDlgWnd, controlId);
    // Only loading into a non-empty field is skipped; a missing control falls through to DDX_Text.
    if (control && !pDX->m_bSaveAndValidate && !GetControlText(control).IsEmpty())
        return;
    DDX_Text(pDX, controlId, value);
}

void DDX_TextInt(CDataExchange* pDX, int controlId, int& value)
{
    DDX_Text(pDX, controlId, value);
}

void DDX_HtmlEditText(CDataExchange* pDX, int controlId, CString& value)
{
    auto* editor = dynamic_cast<IHtmlEditDocument*>(FindControl(pDX->m_pDlgWnd, controlId));
    if (!editor)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        CString saved;
        // The saved text replaces value only when SaveDocument succeeds, but value is tidied in
        // either case.
        if (editor->SaveDocument(saved))
            value = saved;
        value = TidyEditedHtml(value);
        return;
    }
    if (!editor->HasDocument())
        return;
    // Waiting ends when the document is complete or PumpMessages returns nonzero; the document is
    // loaded in both cases.
    while (!editor->IsDocumentComplete())
    {
        if (PumpMessages() != 0)
            break;
    }
    editor->LoadDocument(value);
}
