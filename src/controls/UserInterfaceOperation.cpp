/*
 * Implements the attachment access of an operation by forwarding to its CNamedObjects, and mouse
 * capture through the operation's window.
 */
#include "controls/UserInterfaceOperation.h"

#include <wx/window.h>

#include "controls/UserInterfaceWnd.h"
#include "foundation/numbers/NumberFormat.h"

CObject* CUserInterfaceOperation::QueryInterface(int id)
{
    // Interfaces are attachments whose key is the id as text, as IntStr makes it.
    return FindAttachment(IntStr(id, 0));
}

CObject* CUserInterfaceOperation::QueryInterfaceHook(int id)
{
    (void)id;
    return nullptr;
}

BOOL CUserInterfaceOperation::RemoveAttachment(const CString& key, BOOL deleteIt)
{
    return m_attachments.Remove(key, deleteIt);
}

BOOL CUserInterfaceOperation::RemoveFirstAttachment(BOOL deleteIt)
{
    return m_attachments.RemoveFirst(deleteIt);
}

void CUserInterfaceOperation::GetAttachmentKeys(CStringArray& keys) const
{
    m_attachments.GetNames(keys);
}

void CUserInterfaceOperation::ForEachAttachment(
    const std::function<void(CObject* object, const CString& key)>& function) const
{
    m_attachments.ForEach(function);
}

void CUserInterfaceOperation::CaptureMouse()
{
    IUserInterfaceWnd* window = GetWindow();
    // An operation without a window, or whose window gives null, captures nothing; a window that
    // already holds the capture is not captured again.
    wxWindow* target = window ? window->GetWindow() : nullptr;
    if (target && !target->HasCapture())
        target->CaptureMouse();
}
