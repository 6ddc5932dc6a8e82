/*
 * Places one control: visibility comes from the control itself, and placing moves the control,
 * when it exists, to the rectangle that FitRect computes from the one the layout offers.
 */
#include "layout/LayoutWnd.h"

#include "layout/Wnd.h"

CLayoutWnd::CLayoutWnd(CWnd* control, int minWidth, int maxWidth, int minHeight, int maxHeight, int kind,
                       double aspectWidth, double aspectHeight)
    : CLayoutControl(minWidth, maxWidth, minHeight, maxHeight, kind, aspectWidth, aspectHeight), m_pControl(control)
{
}

// m_ownedControl is declared before m_pControl, so it is filled first and get() already returns
// the adapter just taken over.
CLayoutWnd::CLayoutWnd(std::unique_ptr<CWnd> control, int minWidth, int maxWidth, int minHeight, int maxHeight,
                       int kind, double aspectWidth, double aspectHeight)
    : CLayoutControl(minWidth, maxWidth, minHeight, maxHeight, kind, aspectWidth, aspectHeight),
      m_ownedControl(std::move(control)),
      m_pControl(m_ownedControl.get())
{
}

CLayoutWnd::~CLayoutWnd() = default;

int CLayoutWnd::IsWindow(CWnd* window) const
{
    if (!window || !m_pControl)
        return FALSE;
    if (window == m_pControl)
        return TRUE;
    // Two adapters of one real window are the same window.
    const void* handle = window->GetSafeHandle();
    // A null handle never matches, so adapters without a real window are equal only by pointer.
    return handle != nullptr && handle == m_pControl->GetSafeHandle();
}

int CLayoutWnd::IsVisible(CWnd* window)
{
    (void)window;
    return m_pControl && m_pControl->Exists() && m_pControl->IsWindowVisible();
}

void CLayoutWnd::Place(CWnd* window, int left, int top, int right, int bottom)
{
    const CRect rect = FitRect(window, left, top, right, bottom);
    // MoveWindow takes width and height, hence the conversion from the rectangle's edges.
    if (m_pControl && m_pControl->Exists())
        m_pControl->MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), FALSE);
}
