/*
 * Adapts a wx window to the layout engine's CWnd interface through a weak reference. Once the
 * window is destroyed, each method gives a neutral answer or does nothing. GetDlgItem hands out
 * child adapters owned in m_children: it keeps one adapter per child window and drops those whose
 * window is gone.
 */
#include "controls/WxWnd.h"

#include <algorithm>

#include <wx/scrolwin.h>

#include "controls/ControlIds.h"

CWxWnd::CWxWnd(wxWindow* window) : m_window(window) {}

CWxWnd::~CWxWnd() = default;

BOOL CWxWnd::IsWindowVisible() const
{
    // Walks up the parent chain as far as the first top-level window. Any hidden window on the way
    // makes the answer FALSE.
    for (wxWindow* window = m_window.get(); window; window = window->GetParent())
    {
        if (!window->IsShown())
            return FALSE;
        // A dialog or frame that is still being set up is not shown yet; its controls count as shown.
        if (window->IsTopLevel())
            break;
    }
    return m_window.get() != nullptr;
}

void CWxWnd::MoveWindow(int x, int y, int width, int height, BOOL repaint)
{
    wxWindow* window = m_window.get();
    if (!window)
        return;
    // Negative sizes are clamped to 0. wxSIZE_ALLOW_MINUS_ONE makes -1 a real coordinate instead
    // of "keep the current position".
    window->SetSize(x, y, std::max(0, width), std::max(0, height), wxSIZE_ALLOW_MINUS_ONE);
    if (repaint)
        window->Refresh();
}

void CWxWnd::MoveComboBox(int x, int y, int width, int dropDownHeight)
{
    (void)dropDownHeight;
    wxWindow* window = m_window.get();
    if (!window)
        return;
    // dropDownHeight is ignored; the height comes from the control's best size.
    window->SetSize(x, y, std::max(0, width), window->GetBestSize().GetHeight(), wxSIZE_ALLOW_MINUS_ONE);
}

wxWindow* CWxWnd::FindChildById(wxWindow* parent, int id)
{
    if (!parent)
        return nullptr;
    const int wxId = WxIdFromControlId(id);
    // Id 5003 matches a child whose wx id is WxIdFromControlId(5003) or a child named "5003". The
    // first such child in child order wins.
    const wxString name = wxString::Format("%d", id);
    for (wxWindow* child : parent->GetChildren())
    {
        if (child->GetId() == wxId || child->GetName() == name)
            return child;
    }
    return nullptr;
}

CWnd* CWxWnd::GetDlgItem(int id)
{
    // Forget the adapters of children that are gone.
    m_children.erase(std::remove_if(m_children.begin(), m_children.end(),
                                    [](const std::unique_ptr<CWxWnd>& child) { return !child->Exists(); }),
                     m_children.end());
    wxWindow* child = FindChildById(m_window.get(), id);
    if (!child)
        return nullptr;
    for (const auto& adapter : m_children)
    {
        if (adapter->GetWxWindow() == child)
            return adapter.get();
    }
    // The returned pointer stays valid until its window is gone and a later GetDlgItem erases the
    // adapter.
    m_children.push_back(std::make_unique<CWxWnd>(child));
    return m_children.back().get();
}

int CWxWnd::GetScrollPos(int bar) const
{
    wxWindow* window = m_window.get();
    auto* scrolled = dynamic_cast<wxScrollHelperBase*>(window);
    if (!scrolled)
        return 0;
    int unitX = 0;
    int unitY = 0;
    scrolled->GetScrollPixelsPerUnit(&unitX, &unitY);
    const wxPoint start = scrolled->GetViewStart();
    // The view start is in scroll units and is turned into pixels. For example, a start of 3 at 10
    // pixels per unit gives 30. Windows that do not scroll answer 0.
    return bar == SB_HORZ ? start.x * unitX : start.y * unitY;
}

double CWxWnd::GetDpiScale() const
{
    wxWindow* window = m_window.get();
    return window ? window->GetDPIScaleFactor() : 1.0;
}
