/*
 * An owner-drawn button whose colours follow its selected and hot states. Its adaptor exposes it
 * to a button group through IButtonGroupItem, and it keeps a registry of named objects. A press
 * followed by a release inside the button sends wxEVT_BUTTON under its own id.
 */
#include "controls/GroupButton.h"

#include <wx/dcbuffer.h>

#include "controls/ControlIds.h"
#include "foundation/numbers/NumberFormat.h"
#include "layout/ColorTable.h"

CInterface* CGroupButton::CAdaptor::QueryInterface(int id)
{
    // Without an owner the adaptor answers nothing; otherwise the owner's answer is cast to
    // CInterface, giving null when it is not one.
    return m_pOwner ? dynamic_cast<CInterface*>(m_pOwner->QueryInterface(id)) : nullptr;
}

CGroupButton::CGroupButton() : m_adaptor(this)
{
    Bind(wxEVT_PAINT, &CGroupButton::OnPaint, this);
    Bind(wxEVT_MOTION, &CGroupButton::OnMouseMove, this);
    Bind(wxEVT_LEFT_DOWN, &CGroupButton::OnLeftDown, this);
    Bind(wxEVT_LEFT_UP, &CGroupButton::OnLeftUp, this);
    Bind(wxEVT_MOUSE_CAPTURE_LOST, &CGroupButton::OnCaptureLost, this);
}

CGroupButton::~CGroupButton()
{
    // Capture is released here so the window is not destroyed while still holding the mouse.
    if (HasCapture())
        ReleaseMouse();
}

BOOL CGroupButton::Create(wxWindow* parent, int controlId)
{
    if (!wxControl::Create(parent, WxIdFromControlId(controlId), wxDefaultPosition, wxSize(0, 0), wxBORDER_NONE,
                           wxDefaultValidator, ControlIdName(controlId)))
        return FALSE;
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetLabel("xxx");
    return TRUE;
}

CObject* CGroupButton::QueryInterface(int id)
{
    // An object registered under the id's text takes precedence over the built-in adaptor.
    if (CObject* named = LookupNamed(IntStr(id, 0)))
        return named;
    if (id == IButtonGroupItem::InterfaceId())
    {
        // The member adaptor is returned each time, with its owner reset to this button.
        m_adaptor.SetOwner(this);
        return &m_adaptor;
    }
    return nullptr;
}

IButtonGroupItem* CGroupButton::CreateInterface(int id)
{
    // Unlike QueryInterface, this makes a new adaptor on every call, separate from the member one.
    return id == IButtonGroupItem::InterfaceId() ? new CAdaptor(this) : nullptr;
}

BOOL CGroupButton::RemoveNamed(const CString& name, BOOL deleteObject)
{
    return m_named.Remove(name, deleteObject);
}

BOOL CGroupButton::RemoveFirstNamed(BOOL deleteObject)
{
    return m_named.RemoveFirst(deleteObject);
}

void CGroupButton::GetNames(CStringArray& names) const
{
    m_named.GetNames(names);
}

void CGroupButton::ForEachNamed(const std::function<void(CObject* object, const CString& name)>& callback) const
{
    m_named.ForEach(callback);
}

void CGroupButton::GetStateColors(COLORREF& background, COLORREF& text) const
{
    // Selection takes precedence over hover: background role 3, 4 or 2, and text role 7 for
    // selected or hot, 5 otherwise.
    if (m_adaptor.IsSelected())
    {
        background = GetRoleColor(3);
        text = GetRoleColor(7);
    }
    else if (m_adaptor.IsHot())
    {
        background = GetRoleColor(4);
        text = GetRoleColor(7);
    }
    else
    {
        background = GetRoleColor(2);
        text = GetRoleColor(5);
    }
}

void CGroupButton::OnMouseMove(wxMouseEvent& event)
{
    // The hover state replaces the default handling of the move.
    m_adaptor.TrackHover(event.GetX(), event.GetY());
}

void CGroupButton::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    DrawItem(dc, wxRect(wxPoint(0, 0), GetClientSize()));
}

void CGroupButton::OnLeftDown(wxMouseEvent&)
{
    m_pressed = true;
    SetFocus();
}

void CGroupButton::OnLeftUp(wxMouseEvent& event)
{
    // A click requires an earlier press and a release inside the client area; releasing at (−1, 5)
    // sends nothing.
    const bool click = m_pressed && wxRect(GetClientSize()).Contains(event.GetPosition());
    m_pressed = false;
    if (!click)
        return;
    wxCommandEvent command(wxEVT_BUTTON, GetId());
    command.SetEventObject(this);
    // ProcessWindowEvent runs this button's own handlers first, then passes the command event up
    // to its parents.
    ProcessWindowEvent(command);
}

void CGroupButton::OnCaptureLost(wxMouseCaptureLostEvent&)
{
    // Losing capture clears both the hover and the press, so a later release sends no click.
    m_adaptor.SetHot(0);
    m_pressed = false;
    Refresh();
}
