/*
 * Runs column dragging as a small state machine, driven by mouse handlers bound on the heading
 * window. A press inside a column makes a drag pending. The first move with the button held starts
 * the drag, capturing the mouse and taking a snapshot of the widths; later moves shift the drop
 * sign. The release then reports the move to the callback or delivers the held-back column click.
 * EndDrag and the capture-lost handler return the shared flags, widths and sign rectangle to idle,
 * and every pointer x is unscrolled before any column arithmetic.
 */
#include "controls/HeaderCtrlEx.h"

#include "controls/ListCtrlEx.h"

namespace
{
// How close to a column boundary a press counts as grabbing the boundary (the heading then resizes).
constexpr int kBoundaryGrip = 3;
}  // namespace

CHeaderCtrlEx::CHeaderCtrlEx(CListCtrlEx* target, ColumnMovedCallback callback) : m_callback(callback), m_target(target)
{
}

CHeaderCtrlEx::~CHeaderCtrlEx()
{
    // Unbinds the handlers so the heading window cannot call into a destroyed object; the weak
    // reference is null if the window has already gone.
    Detach();
}

void CHeaderCtrlEx::SetColumnMovedCallback(CListCtrlEx* target, ColumnMovedCallback callback)
{
    m_target = target;
    m_callback = callback;
}

BOOL CHeaderCtrlEx::EnableColumnDrag(BOOL enable)
{
    const BOOL previous = m_dragEnabled;
    m_dragEnabled = enable ? TRUE : FALSE;
    // Turning dragging off in the middle of a drag ends it, so neither the capture nor the sign is
    // left behind.
    if (!m_dragEnabled && (m_dragPending || m_dragging))
        EndDrag();
    return previous;
}

void CHeaderCtrlEx::Attach(wxListCtrl* list, wxWindow* headerWindow)
{
    // Same list and window: binding again would deliver each event twice.
    if (m_window.get() == headerWindow && m_list == list)
        return;
    Detach();
    m_list = list;
    m_window = headerWindow;
    if (!headerWindow)
        return;
    headerWindow->Bind(wxEVT_LEFT_DOWN, &CHeaderCtrlEx::HandleLeftDown, this);
    headerWindow->Bind(wxEVT_MOTION, &CHeaderCtrlEx::HandleMotion, this);
    headerWindow->Bind(wxEVT_LEFT_UP, &CHeaderCtrlEx::HandleLeftUp, this);
    headerWindow->Bind(wxEVT_MOUSE_CAPTURE_LOST, &CHeaderCtrlEx::HandleCaptureLost, this);
}

void CHeaderCtrlEx::Detach()
{
    if (wxWindow* window = m_window.get())
    {
        if (window->HasCapture())
            window->ReleaseMouse();
        window->Unbind(wxEVT_LEFT_DOWN, &CHeaderCtrlEx::HandleLeftDown, this);
        window->Unbind(wxEVT_MOTION, &CHeaderCtrlEx::HandleMotion, this);
        window->Unbind(wxEVT_LEFT_UP, &CHeaderCtrlEx::HandleLeftUp, this);
        window->Unbind(wxEVT_MOUSE_CAPTURE_LOST, &CHeaderCtrlEx::HandleCaptureLost, this);
    }
    m_window = nullptr;
    m_list = nullptr;
}

// Example with widths {100, 80, 50}: x = 120 lies in [100, 180) and gives 1, while x = 250 lies
// past 230 and gives 3. A position is the column whose left edge the sign marks.
int CHeaderCtrlEx::DropPosition(const std::vector<int>& widths, int x)
{
    if (x <= 0)
        return 0;
    int sum = 0;
    for (std::size_t i = 0; i < widths.size(); ++i)
    {
        if (x >= sum && x < sum + widths[i])
            return static_cast<int>(i);
        sum += widths[i];
    }
    return static_cast<int>(widths.size());
}

std::array<wxPoint, 3> CHeaderCtrlEx::DropSign(int boundaryX, int height)
{
    // The tip sits on the bottom edge and the base crosses the middle: for height 20 the tip is
    // (b, 20) and the base runs from (b - 5, 10) to (b + 5, 10).
    return {wxPoint(boundaryX, height), wxPoint(boundaryX - height / 4, height / 2),
            wxPoint(boundaryX + height / 4, height / 2)};
}

wxRect CHeaderCtrlEx::DropSignRect(int boundaryX, int height)
{
    // One pixel of margin around the triangle: for height 20 the rectangle runs from (b - 6, 9) to
    // (b + 6, 21).
    const int left = boundaryX - height / 4 - 1;
    const int top = height - height / 2 - 1;
    const int right = boundaryX + height / 4 + 1;
    const int bottom = height + 1;
    return wxRect(wxPoint(left, top), wxSize(right - left, bottom - top));
}

int CHeaderCtrlEx::UnscrolledX(int x) const
{
    int unscrolled = x;
    // Widths add up from the first column, so a scrolled heading's window x is shifted back first;
    // without a list, x is used as it is.
    if (m_list)
        m_list->CalcUnscrolledPosition(x, 0, &unscrolled, nullptr);
    return unscrolled;
}

int CHeaderCtrlEx::ColumnAt(int x) const
{
    if (!m_list)
        return -1;
    int sum = 0;
    for (int column = 0; column < m_list->GetColumnCount(); ++column)
    {
        const int width = m_list->GetColumnWidth(column);
        if (x >= sum && x < sum + width)
        {
            // A press within kBoundaryGrip pixels of either edge is left to the heading's
            // resizing. For a column of width 100 starting at 0, x = 1 and x = 98 give -1, and x =
            // 50 gives 0.
            const bool onBoundary = x < sum + kBoundaryGrip || x >= sum + width - kBoundaryGrip;
            return onBoundary ? -1 : column;
        }
        sum += width;
    }
    return -1;
}

int CHeaderCtrlEx::BoundaryX(int position) const
{
    int sum = 0;
    // Sums the widths taken when the drag started, not the live ones.
    for (int i = 0; i < position && i < static_cast<int>(m_widths.size()); ++i)
        sum += m_widths[i];
    return sum;
}

void CHeaderCtrlEx::OnLButtonDown(int x)
{
    if (!m_dragEnabled)
        return;
    const int column = ColumnAt(x);
    // Nothing is made pending for a boundary, so the press goes on to the heading's resize.
    if (column < 0)
        return;
    m_sourceColumn = column;
    m_dragPending = TRUE;
}

void CHeaderCtrlEx::OnMouseMove(int x, bool leftButtonDown)
{
    if (!leftButtonDown)
    {
        // A move with the button up means the release was missed, so the drag is dropped without
        // reporting a move.
        if (m_dragPending || m_dragging)
            EndDrag();
        return;
    }
    if (m_dragPending && !m_dragging)
    {
        // The first held move only starts the drag. The capture keeps moves from outside the strip
        // coming, the snapshot fixes the geometry, and starting at the source column draws no sign
        // until the pointer reaches another position.
        m_dragging = TRUE;
        if (wxWindow* window = m_window.get(); window && !window->HasCapture())
            window->CaptureMouse();
        m_widths.clear();
        if (m_list)
        {
            for (int column = 0; column < m_list->GetColumnCount(); ++column)
                m_widths.push_back(m_list->GetColumnWidth(column));
        }
        m_dropPosition = m_sourceColumn;
        return;
    }
    if (!m_dragging)
        return;
    const int position = DropPosition(m_widths, x);
    if (position == m_dropPosition)
        return;
    m_dropPosition = position;
    // Erase first, so that only one sign is visible at a time.
    EraseDropSign();
    DrawDropSign();
}

BOOL CHeaderCtrlEx::OnLButtonUp()
{
    if (!m_dragging)
    {
        m_dragPending = FALSE;
        return FALSE;
    }
    const int source = m_sourceColumn;
    const int drop = m_dropPosition;
    EndDrag();
    // Dropping a column on either of its own boundaries leaves it where it is.
    if (drop != source && drop != source + 1 && m_target && m_callback)
        (m_target->*m_callback)(source, drop);
    return TRUE;
}

void CHeaderCtrlEx::EndDrag()
{
    if (wxWindow* window = m_window.get(); window && window->HasCapture())
        window->ReleaseMouse();
    EraseDropSign();
    m_widths.clear();
    m_dragPending = FALSE;
    m_dragging = FALSE;
    if (wxWindow* window = m_window.get())
        window->Refresh();
}

void CHeaderCtrlEx::DrawDropSign()
{
    wxWindow* window = m_window.get();
    if (!window || !m_list)
        return;
    const int height = window->GetClientSize().GetHeight();
    int boundary = 0;
    // BoundaryX is unscrolled, but the sign is drawn in window coordinates.
    m_list->CalcScrolledPosition(BoundaryX(m_dropPosition), 0, &boundary, nullptr);
    const wxRect rect = DropSignRect(boundary, height);
    m_dropSignRect = {rect.GetLeft(), rect.GetTop(), rect.GetRight() + 1, rect.GetBottom() + 1};
    const std::array<wxPoint, 3> sign = DropSign(boundary, height);
    wxClientDC dc(window);
    dc.SetBrush(*wxBLACK_BRUSH);
    dc.SetPen(*wxBLACK_PEN);
    dc.DrawPolygon(static_cast<int>(sign.size()), sign.data());
}

void CHeaderCtrlEx::EraseDropSign()
{
    const auto& r = m_dropSignRect;
    if (r[0] == 0 && r[1] == 0 && r[2] == 0 && r[3] == 0)
        return;
    if (wxWindow* window = m_window.get())
    {
        const wxRect rect(wxPoint(r[0], r[1]), wxSize(r[2] - r[0], r[3] - r[1]));
        // Repainting at once keeps a later paint from wiping out the new sign that DrawDropSign
        // then draws through a client DC.
        window->Refresh(true, &rect);
        window->Update();
    }
    m_dropSignRect = {};
}

void CHeaderCtrlEx::HandleLeftDown(wxMouseEvent& event)
{
    if (!m_dragEnabled)
    {
        event.Skip();
        return;
    }
    OnLButtonDown(UnscrolledX(event.GetX()));
    // The heading itself counts a press as a click at once; with dragging on, the click waits for the release
    // so that a drag does not sort. A press on a boundary still goes to the heading, which resizes.
    if (!m_dragPending)
        event.Skip();
}

void CHeaderCtrlEx::HandleMotion(wxMouseEvent& event)
{
    if (m_dragPending || m_dragging)
        OnMouseMove(UnscrolledX(event.GetX()), event.LeftIsDown());
    if (!m_dragging)
        event.Skip();
}

void CHeaderCtrlEx::HandleLeftUp(wxMouseEvent& event)
{
    // Read before OnLButtonUp clears the pending flag.
    const BOOL pending = m_dragPending;
    const int column = m_sourceColumn;
    if (OnLButtonUp())
        return;
    if (pending && m_list)
    {
        // A press that never became a drag was held back from the heading, so its column click is
        // sent to the list here instead.
        wxListEvent click(wxEVT_LIST_COL_CLICK, m_list->GetId());
        click.SetEventObject(m_list);
        click.SetColumn(column);
        m_list->GetEventHandler()->ProcessEvent(click);
        return;
    }
    event.Skip();
}

void CHeaderCtrlEx::HandleCaptureLost(wxMouseCaptureLostEvent& /*event*/)
{
    // The capture is already gone, so the state is reset without releasing it and without
    // reporting any move.
    m_dragging = FALSE;
    m_dragPending = FALSE;
    EraseDropSign();
    m_widths.clear();
}
