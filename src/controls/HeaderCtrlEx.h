#pragma once
// CHeaderCtrlEx: the column-heading strip of a CListCtrlEx, extended so that the user can drag a column to
// another position. It hooks itself onto the heading window of the list; while a drag runs, a small triangle
// marks the column boundary where the column would land, and the drop is handed to the list's column-moved
// callback with (source column, drop position).

#include <array>
#include <vector>

#include <wx/listctrl.h>
#include <wx/weakref.h>

#include "platform/Types.h"

class CListCtrlEx;

class CHeaderCtrlEx
{
public:
    using ColumnMovedCallback = void (CListCtrlEx::*)(int source, int dropPosition);

    CHeaderCtrlEx() = default;
    CHeaderCtrlEx(CListCtrlEx* target, ColumnMovedCallback callback);
    ~CHeaderCtrlEx();
    CHeaderCtrlEx(const CHeaderCtrlEx&) = delete;
    CHeaderCtrlEx& operator=(const CHeaderCtrlEx&) = delete;

    void SetColumnMovedCallback(CListCtrlEx* target, ColumnMovedCallback callback);
    // Switches column dragging; the previous setting.
    BOOL EnableColumnDrag(BOOL enable);
    BOOL IsColumnDragEnabled() const { return m_dragEnabled; }

    // Hooks onto the heading window of the list; again after the list made a new heading window.
    void Attach(wxListCtrl* list, wxWindow* headerWindow);
    wxWindow* GetWindow() const { return m_window.get(); }

    // The drag steps, in unscrolled heading coordinates. A press on a column (not on a boundary, where the
    // heading resizes) makes a drag pending; the first move with the button held starts it.
    void OnLButtonDown(int x);
    void OnMouseMove(int x, bool leftButtonDown);
    // Ends a drag; TRUE when the press became a drag (so it is no click).
    BOOL OnLButtonUp();

    BOOL IsDragPending() const { return m_dragPending; }
    BOOL IsDragging() const { return m_dragging; }
    int GetSourceColumn() const { return m_sourceColumn; }
    int GetDropPosition() const { return m_dropPosition; }

    // The column position whose span [sum, sum + width) holds x; 0 for x <= 0, the column count beyond the last.
    static int DropPosition(const std::vector<int>& widths, int x);
    // The drop sign at the column boundary x of a heading of height h, and the rectangle that covers it.
    static std::array<wxPoint, 3> DropSign(int boundaryX, int height);
    static wxRect DropSignRect(int boundaryX, int height);

private:
    void HandleLeftDown(wxMouseEvent& event);
    void HandleMotion(wxMouseEvent& event);
    void HandleLeftUp(wxMouseEvent& event);
    void HandleCaptureLost(wxMouseCaptureLostEvent& event);
    void Detach();
    // The column under x, or -1 when x is on a column boundary or beyond the last column.
    int ColumnAt(int x) const;
    int UnscrolledX(int x) const;
    int BoundaryX(int position) const;
    void DrawDropSign();
    void EraseDropSign();
    void EndDrag();

    BOOL m_dragEnabled = FALSE;
    BOOL m_dragPending = FALSE;
    BOOL m_dragging = FALSE;
    std::vector<int> m_widths;  // captured when a drag starts
    int m_sourceColumn = -1;
    int m_dropPosition = -1;
    std::array<int, 4> m_dropSignRect{};  // left, top, right, bottom of the sign last drawn; all 0 for none
    ColumnMovedCallback m_callback = nullptr;
    CListCtrlEx* m_target = nullptr;
    wxListCtrl* m_list = nullptr;
    wxWeakRef<wxWindow> m_window;
};
