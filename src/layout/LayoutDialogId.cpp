/*
 * Looks up its control by id among the given window's children on every call, so the item works
 * with whichever window it is handed. A missing window or child makes the item hidden and turns
 * Place into a no-op. Otherwise Place moves the control to the rectangle that FitRect answers.
 */
#include "layout/LayoutDialogId.h"

#include "layout/Wnd.h"

CLayoutDialogId::CLayoutDialogId(int id, int minWidth, int maxWidth, int minHeight, int maxHeight, int kind,
                                 double aspectWidth, double aspectHeight)
    : CLayoutControl(minWidth, maxWidth, minHeight, maxHeight, kind, aspectWidth, aspectHeight), m_nId(id)
{
}

CWnd* CLayoutDialogId::FindControl(CWnd* window) const
{
    if (!window)
        return nullptr;
    CWnd* control = window->GetDlgItem(m_nId);
    // A child that is found but does not exist counts as not found.
    return control && control->Exists() ? control : nullptr;
}

int CLayoutDialogId::IsVisible(CWnd* window)
{
    CWnd* control = FindControl(window);
    return control && control->IsWindowVisible();
}

void CLayoutDialogId::Place(CWnd* window, int left, int top, int right, int bottom)
{
    CWnd* control = FindControl(window);
    if (!control)
        return;
    const CRect rect = FitRect(window, left, top, right, bottom);
    control->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
}
