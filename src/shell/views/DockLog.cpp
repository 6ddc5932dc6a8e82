/*
 * Implements the log pane. Create builds a grey panel holding a CLogCtrl, placed by a vertical
 * layout that fills the client area. Each event from the log arrives through OnLogEvent and goes
 * to AddRow, which appends and shows a row and then emits the pane's signal. A size event
 * rearranges the layout over the client area, and painting only clears the background.
 */
#include "shell/views/DockLog.h"

#include <wx/dcclient.h>

#include "controls/LayoutWindows.h"
#include "controls/WindowFunctions.h"
#include "controls/WxConvert.h"
#include "controls/WxDC.h"
#include "controls/WxWnd.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/text/ResourceText.h"
#include "shell/LogEvent.h"
#include "shell/LogManager.h"
#include "shell/LogSignalParameter.h"
#include "shell/views/LogCtrl.h"

// The comparison goes through ILogListener* because theLogPane holds the interface pointer, and
// with two base classes that address can differ from this.
CDockLog::~CDockLog()
{
    // The log outlives the pane: it must not hand events to a pane that is gone.
    if (theLogPane == static_cast<ILogListener*>(this))
        theLogPane = nullptr;
}

bool CDockLog::Create(wxWindow* parent, wxWindowID id)
{
    if (!wxPanel::Create(parent, id, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, "Historie"))
        return false;
    SetBackgroundColour(ToWxColour(0xF0F0F0));
    m_pList = new CLogCtrl;
    if (!m_pList->Create(this, kListId))
        return false;
    m_layout.AddItem(NewLayoutWnd(m_pList, 140, 9999, 140, 9999, kLayoutPlain, 1.0, 1.0));
    Bind(wxEVT_SIZE, &CDockLog::OnSize, this);
    Bind(wxEVT_PAINT, &CDockLog::OnPaint, this);
    return true;
}

CString CDockLog::FormatTime(const COleDateTime& time)
{
    return FormatDateTime(time);
}

void CDockLog::OnLogEvent(CLogEvent* event)
{
    if (event)
        AddRow(event->GetTime(), event->GetType(), event->GetDescription());
}

void CDockLog::AddRow(const COleDateTime& time, const CString& type, const CString& description)
{
    if (m_pList)
    {
        const wxString shown = WxFromCString(FormatTime(time));
        const long row = m_pList->InsertItem(m_pList->GetItemCount(), shown);
        // Only the time and type columns are fitted to the new text; the description column keeps
        // its width.
        m_pList->FitColumn(0, shown);
        const wxString shownType = WxFromCString(type);
        m_pList->FitColumn(1, shownType);
        m_pList->SetItem(row, 1, shownType);
        m_pList->SetItem(row, 2, WxFromCString(description));
        m_pList->SetItemData(row, 0);
        m_pList->EnsureVisible(row);
    }
    // The signal is emitted even when m_pList is null, so listeners still see every event before
    // the list exists.
    CLogSignalParameter parameter(description, type, time);
    m_signal.Emit(SignalArgument(&parameter));
}

void CDockLog::RefreshColumnCaptions()
{
    // A list without columns has no captions to set.
    if (!m_pList || m_pList->GetColumnCount() < 1)
        return;
    const UINT ids[] = {5092, 5093, 5094};
    // The loop also stops at the list's column count, so a list with fewer than three columns is
    // never indexed past its end; columns 0 to 2 take strings 5092 to 5094.
    for (int column = 0; column < 3 && column < m_pList->GetColumnCount(); ++column)
    {
        const CString caption = LoadStr(ids[column]);
        if (caption.IsEmpty())
            continue;
        wxListItem item;
        // Only the text mask is set, so SetColumn changes the caption and leaves the column's
        // other attributes alone.
        item.SetMask(wxLIST_MASK_TEXT);
        item.SetText(WxFromCString(caption));
        m_pList->SetColumn(column, item);
    }
}

void CDockLog::OnSize(wxSizeEvent& event)
{
    // Skip lets the default size handling still run after the layout.
    event.Skip();
    m_bSized = TRUE;
    const wxSize client = GetClientSize();
    CWxWnd window(this);
    // The layout is arranged over the whole client area, from 0,0 to its width and height.
    m_layout.Arrange(&window, 0, 0, client.GetWidth(), client.GetHeight());
    // The children are invalidated so they repaint at their new places.
    InvalidateWithChildren(this);
}

void CDockLog::OnPaint(wxPaintEvent& /*event*/)
{
    wxPaintDC dc(this);
    dc.SetBackground(wxBrush(ToWxColour(0xF0F0F0)));
    dc.Clear();
}
