/*
 * Implements the progress window as a wxFrame owned by CProgressWnd, plus two helpers that wait
 * for long work without freezing the windows. The operation drives SetRange, SetPos and SetText
 * and calls PeekAndPump. For one pass of ProcessPendingGuiEvents, PeekAndPump installs an
 * EventFilter that hands each user-input event to FilterPumpedEvent. That function turns Escape or
 * a release over the cancel button into OnCancelButton and drops input meant for other windows.
 * Cancelling hides the window; when the window is modal, cancelling also destroys it and enables
 * again the owner that MakeModal disabled. CProgressAfterDelay and RunWithProgressWindow make a
 * window without cancelling only after kQuietWait milliseconds, and pump at most every
 * kPumpInterval.
 */
#include "controls/ProgressWnd.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <system_error>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "controls/GuiPorts.h"
#include "controls/WindowFunctions.h"
#include "controls/WxConvert.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/MessagePump.h"
#include "foundation/system/AppProfile.h"
#include "foundation/text/ResourceText.h"

namespace
{
// Default client width handed to LayoutControls; the frame is first made at this size before the
// layout sets the real client size.
constexpr int kDefaultWidth = 390;
constexpr int kDefaultHeight = 130;
// Text resources loaded through LoadStr: the default title, the cancel caption, and the caption
// the button takes when the window is kept open at the end.
constexpr UINT kTitleTextId = 19020;
constexpr UINT kCancelTextId = 19021;
constexpr UINT kCloseTextId = 19022;

// wxSystemSettings::GetMetric answers -1 for a metric it does not know; any value of 0 or less
// falls back to 2 pixels here.
int EdgeMetric(wxSystemMetric metric)
{
    const int value = wxSystemSettings::GetMetric(metric);
    return value > 0 ? value : 2;
}
}  // namespace

// Routes every event processed during PeekAndPump through the window's own filter.
class CProgressWnd::EventFilter : public wxEventFilter
{
public:
    // The filter is registered for exactly as long as this object lives, so PeekAndPump keeps it
    // on its stack and input is filtered only during its pass.
    EventFilter(CProgressWnd& owner, BOOL cancelOnEscape) : m_owner(owner), m_cancelOnEscape(cancelOnEscape)
    {
        wxEvtHandler::AddFilter(this);
    }
    ~EventFilter() override { wxEvtHandler::RemoveFilter(this); }
    EventFilter(const EventFilter&) = delete;
    EventFilter& operator=(const EventFilter&) = delete;

    int FilterEvent(wxEvent& event) override { return m_owner.FilterPumpedEvent(event, m_cancelOnEscape); }

private:
    CProgressWnd& m_owner;
    BOOL m_cancelOnEscape;
};

// Only loads the title and cancel caption from the resources; no window exists until
// CreateProgressWindow.
CProgressWnd::CProgressWnd() : m_title(LoadStr(kTitleTextId)), m_cancelCaption(LoadStr(kCancelTextId)) {}

CProgressWnd::CProgressWnd(wxWindow* owner, const char* title, BOOL smooth) : CProgressWnd()
{
    if (title)
        m_title = title;
    CreateProgressWindow(owner, title, smooth);
}

// With keep-open set and the operation not cancelled, the button becomes a close button and the
// loop pumps until the user cancels, or until the frame is gone (m_window is a weak reference and
// turns null). The 5 ms sleep keeps the loop from spinning.
CProgressWnd::~CProgressWnd()
{
    if (m_keepOpen && m_window && !m_cancelled)
    {
        m_cancel->SetLabel(WxFromCString(LoadStr(kCloseTextId)));
        Show();
        while (m_window && !m_cancelled)
        {
            PeekAndPump(TRUE);
            if (!m_cancelled)
                wxMilliSleep(5);
        }
    }
    DestroyWindow();
}

ULONGLONG CProgressWnd::CurrentTick() const
{
    return GetTickCount64();
}

// A second call leaves the existing window alone and returns TRUE. When the frame cannot be made,
// m_window stays null, and every method that checks it then does nothing.
BOOL CProgressWnd::CreateProgressWindow(wxWindow* owner, const char* title, BOOL smooth)
{
    if (m_window)
        return TRUE;
    if (title)
        m_title = title;
    if (!owner && wxTheApp)
        owner = wxTheApp->GetTopWindow();
    // A caption without a close box: the operation ends the window, the user only cancels.
    const long style =
        wxCAPTION | wxSTAY_ON_TOP | wxFRAME_NO_TASKBAR | wxFRAME_TOOL_WINDOW | (owner ? wxFRAME_FLOAT_ON_PARENT : 0);
    auto* window = new wxFrame();
    if (!window->Create(owner, wxID_ANY, WxFromCString(m_title), wxPoint(0, 0), wxSize(kDefaultWidth, kDefaultHeight),
                        style))
    {
        delete window;
        return FALSE;
    }
    m_window = window;
    m_window->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    m_window->SetCursor(wxCursor(wxCURSOR_ARROWWAIT));
    SetMessageFont(m_window);
    m_message = new wxStaticText(m_window, kMessageId, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    // The gauge gets a range of at least 1, so an empty or reversed range still gives a valid bar.
    m_bar = new wxGauge(m_window, kBarId, std::max(1, m_upper - m_lower), wxDefaultPosition, wxDefaultSize,
                        wxGA_HORIZONTAL | (smooth ? wxGA_SMOOTH : 0));
    m_cancel = new wxButton(m_window, kCancelButtonId, WxFromCString(m_cancelCaption));
    SetMessageFont(m_message);
    SetMessageFont(m_cancel);
    // DestroyWindow unbinds both handlers, so neither of them can reach this object after the
    // window is taken down.
    m_cancel->Bind(wxEVT_BUTTON, &CProgressWnd::OnCancelEvent, this);
    m_window->Bind(wxEVT_CLOSE_WINDOW, &CProgressWnd::OnCloseEvent, this);

    LayoutControls(m_lines, kDefaultWidth);
    if (m_savePosition)
        RestorePosition();
    else
        m_window->CentreOnParent();
    Show();
    return TRUE;
}

void CProgressWnd::LayoutControls(int lines, int width)
{
    if (!m_window)
        return;
    wxString lineText = "M";
    for (int i = 1; i < lines; ++i)
        lineText += "\nM";
    int lineWidth = 0;
    int textHeight = 0;
    m_message->GetTextExtent(lineText, &lineWidth, &textHeight);
    // The height is at least lines × the character height, for fonts whose measured extent comes
    // out smaller.
    const wxRect text(10, 10, width, std::max(textHeight, lines * m_message->GetCharHeight()));

    int captionWidth = 0;
    int captionHeight = 0;
    // Two spaces of padding widen the caption's measured extent before the edge margins are added.
    m_cancel->GetTextExtent(WxFromCString(m_cancelCaption + "  "), &captionWidth, &captionHeight);
    const int edgeX = EdgeMetric(wxSYS_EDGE_X);
    const int edgeY = EdgeMetric(wxSYS_EDGE_Y);
    // The desktop's buttons need room for their own frame; the button never gets less than that.
    const wxSize best = m_cancel->GetBestSize();
    const wxSize buttonSize(std::max(captionWidth + 4 * edgeX, best.GetWidth()),
                            std::max(captionHeight + 3 * edgeY, best.GetHeight()));
    const wxRect button(text.GetRight() + 1 - buttonSize.GetWidth(), text.GetBottom() + 1 + 10, buttonSize.GetWidth(),
                        buttonSize.GetHeight());
    const wxRect bar(text.GetLeft(), button.GetTop() + edgeY, button.GetLeft() - 10 - text.GetLeft(),
                     button.GetHeight() - 2 * edgeY);

    m_window->SetClientSize(text.GetWidth() + 20, text.GetHeight() + button.GetHeight() + 30);
    m_bar->SetSize(bar);
    m_cancel->SetSize(button);
    m_message->SetSize(text);
}

// Without a window nothing is stored, not even the range, so the range must be set after the
// window exists.
void CProgressWnd::SetRange(int lower, int upper, int step)
{
    if (!m_window)
        return;
    m_lower = lower;
    m_upper = upper;
    m_step = step;
    m_bar->SetRange(std::max(1, upper - lower));
}

// Computed in double so that (position − lower) × 100 cannot overflow int. Example: position 25,
// range 0..200 gives 12.5 + 0.5 = 13.0, truncated to 13.
int CProgressWnd::Percentage(int position, int lower, int upper)
{
    if (lower >= upper)
        return 0;
    return static_cast<int>((static_cast<double>(position) - lower) * 100.0 / (static_cast<double>(upper) - lower) +
                            0.5);
}

// The caption is rewritten only when the rounded percentage changes. Because m_lastPercent starts
// at 0, the caption keeps the bare title until the percentage first leaves 0.
int CProgressWnd::SetPos(int position)
{
    if (!m_window)
        return m_position;
    Show();
    const int previous = m_position;
    m_position = position;
    const int percent = Percentage(position, m_lower, m_upper);
    if (percent != m_lastPercent)
    {
        m_lastPercent = percent;
        CString caption;
        caption.Format("%s [%s]", m_title.c_str(), IntToStr(percent).c_str());
        m_window->SetTitle(WxFromCString(caption));
    }
    // The bar counts from 0; positions outside the range show an empty or a full bar.
    m_bar->SetValue(std::clamp(position - m_lower, 0, m_bar->GetRange()));
    return previous;
}

int CProgressWnd::StepIt()
{
    Show();
    return SetPos(m_position + m_step);
}

int CProgressWnd::AdvancePos(int delta)
{
    Show();
    return SetPos(m_position + delta);
}

int CProgressWnd::SetStep(int step)
{
    const int previous = m_step;
    m_step = step;
    return previous;
}

// The interval is checked before the window. A dropped text leaves m_lastTextTick unchanged.
// Example: last text at 1000 ms, a call at 1300 gives 300 ≤ 333 and is dropped; a call at 1334 is
// shown. Refresh, Update and PumpMessages make the text appear even when the operation does not
// pump.
void CProgressWnd::SetText(const char* text, BOOL force)
{
    const ULONGLONG now = CurrentTick();
    if (!force && now - m_lastTextTick <= kTextInterval)
        return;
    if (!m_window)
        return;
    m_message->SetLabelText(wxString::FromUTF8(text ? text : ""));
    m_message->Refresh();
    m_message->Update();
    PumpMessages();
    m_lastTextTick = now;
}

void CProgressWnd::Show()
{
    // A cancelled window stays hidden until Reset.
    if (!m_window || m_cancelled || m_window->IsShown())
        return;
    // Showing without activating leaves the keyboard focus in the window the user was working in.
    m_window->ShowWithoutActivating();
    PumpMessages();
    // PumpMessages may destroy the frame, which nulls the weak reference, so it is checked again.
    if (m_window)
    {
        m_window->Refresh();
        m_window->Update();
    }
}

void CProgressWnd::Hide()
{
    if (m_window && m_window->IsShown())
        m_window->Hide();
}

void CProgressWnd::Reset()
{
    m_cancelled = 0;
    SetText("", FALSE);
    SetPos(0);
    // SetPos leaves m_position untouched when there is no window; this line zeroes it in that case
    // too.
    m_position = 0;
    if (m_window)
        m_window->Update();
}

// Walks up the parents and stops at the first top-level window. A dialog whose parent is the
// progress frame therefore counts as a foreign window, and a null window is never the window's
// own.
bool CProgressWnd::IsOwnWindow(const wxWindow* window) const
{
    for (; window; window = window->GetParent())
    {
        if (window == m_window.get())
            return true;
        if (window->IsTopLevel())
            return false;
    }
    return false;
}

int CProgressWnd::FilterPumpedEvent(wxEvent& event, BOOL cancelOnEscape)
{
    if (m_cancelled || !m_window)
        return wxEventFilter::Event_Skip;
    // Only user input is looked at; everything else (painting, timers, sizes) goes on for every window.
    if (event.GetEventCategory() != wxEVT_CATEGORY_USER_INPUT)
        return wxEventFilter::Event_Skip;
    const wxEventType type = event.GetEventType();
    // A disabled cancel button means the operation cannot be stopped: neither Escape nor a click cancels it.
    const bool cancellable = m_cancel && m_cancel->IsEnabled();
    if (cancellable && cancelOnEscape && (type == wxEVT_CHAR || type == wxEVT_CHAR_HOOK) &&
        static_cast<wxKeyEvent&>(event).GetKeyCode() == WXK_ESCAPE)
    {
        OnCancelButton();
        return wxEventFilter::Event_Processed;
    }
    // Input whose event object is not a window gives a null target, which IsOwnWindow rejects, so
    // that input is dropped below.
    auto* target = wxDynamicCast(event.GetEventObject(), wxWindow);
    // The release is tested against the button's screen rectangle before the button sees it.
    // Returning Processed keeps the button's own wxEVT_BUTTON from firing, so a click cancels
    // once.
    if (type == wxEVT_LEFT_UP && target && cancellable)
    {
        const wxPoint screen = target->ClientToScreen(static_cast<wxMouseEvent&>(event).GetPosition());
        if (m_cancel->GetScreenRect().Contains(screen))
        {
            OnCancelButton();
            return wxEventFilter::Event_Processed;
        }
    }
    if (IsOwnWindow(target))
        return wxEventFilter::Event_Skip;
    // Input for the other windows is dropped, which keeps them inert while the operation runs.
    return wxEventFilter::Event_Processed;
}

// A modal window pulls the focus back to its cancel button whenever the focus lies elsewhere. Once
// the operation is cancelled, no further events are processed here, and the result is FALSE.
BOOL CProgressWnd::PeekAndPump(BOOL cancelOnEscape)
{
    if (m_modal && m_window)
    {
        const wxWindow* focus = wxWindow::FindFocus();
        if (!IsOwnWindow(focus))
            m_cancel->SetFocus();
    }
    if (!m_cancelled)
    {
        EventFilter filter(*this, cancelOnEscape);
        ProcessPendingGuiEvents();
    }
    return m_cancelled ? FALSE : TRUE;
}

// Climbs from the owner to the highest ancestor that is still enabled, disables it and records it
// so that DestroyWindow can enable it again. An ancestor that is already disabled, or already
// recorded, is left alone. The progress frame itself is enabled afterwards.
BOOL CProgressWnd::MakeModal(const char* title, BOOL smooth)
{
    if (!m_window && !CreateProgressWindow(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, title, smooth))
        return FALSE;
    wxWindow* owner = m_window->GetParent();
    if (owner)
    {
        while (owner->GetParent() && owner->GetParent()->IsEnabled())
            owner = owner->GetParent();
        if (owner->IsEnabled() && owner != m_disabledOwner.get())
        {
            owner->Disable();
            m_disabledOwner = owner;
        }
    }
    m_window->Enable();
    m_modal = 1;
    return TRUE;
}

void CProgressWnd::WaitForClose(const CString& text)
{
    SetText(text, FALSE);
    PumpMessages();
    // Ends when the user cancels or closes the window, or when the frame is destroyed from
    // elsewhere; the 5 ms sleep keeps the loop from spinning.
    while (m_window && !m_cancelled)
    {
        PeekAndPump(TRUE);
        if (!m_cancelled)
            wxMilliSleep(5);
    }
}

// The position is saved while the frame still exists. A window that is not modal is only hidden,
// and Show refuses to bring it back until Reset clears m_cancelled. Raising the main window brings
// it back to the front after the progress window disappears.
void CProgressWnd::OnCancelButton()
{
    if (m_savePosition)
        SavePosition();
    m_cancelled = 1;
    Hide();
    // A modal window is closed for good at once; its owner works again.
    if (m_modal)
        DestroyWindow();
    if (wxWindow* main = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        main->Raise();
}

void CProgressWnd::OnCancelEvent(wxCommandEvent& /*event*/)
{
    OnCancelButton();
}

void CProgressWnd::OnCloseEvent(wxCloseEvent& event)
{
    // The window belongs to this object: closing it from outside cancels the operation instead.
    if (event.CanVeto())
        event.Veto();
    // When the close cannot be vetoed, wx destroys the frame anyway and the weak m_window turns
    // null.
    if (!m_cancelled)
        OnCancelButton();
}

// Only the top-left corner is checked against the display size. The -1 defaults, meaning nothing
// was stored, fail the check and centre the window.
void CProgressWnd::RestorePosition()
{
    if (!m_window)
        return;
    const int x = GetAppProfileInt("Settings", "X", -1);
    const int y = GetAppProfileInt("Settings", "Y", -1);
    const wxSize screen = wxGetDisplaySize();
    if (x >= 0 && x < screen.GetWidth() && y >= 0 && y < screen.GetHeight())
        m_window->Move(x, y);
    else
        m_window->CentreOnParent();
}

void CProgressWnd::SavePosition()
{
    if (!m_window)
        return;
    const wxPoint position = m_window->GetPosition();
    WriteAppProfileInt("Settings", "X", position.x);
    WriteAppProfileInt("Settings", "Y", position.y);
}

// The owner is enabled first and the handlers are unbound, so no event reaches this object
// afterwards. Destroy of a top-level window is deferred by wx, so Hide takes the frame off screen
// at once. The child pointers are cleared because the children go with the frame.
void CProgressWnd::DestroyWindow()
{
    if (!m_window)
        return;
    if (m_savePosition)
        SavePosition();
    if (wxWindow* owner = m_disabledOwner.get())
        owner->Enable();
    m_disabledOwner = nullptr;
    m_cancel->Unbind(wxEVT_BUTTON, &CProgressWnd::OnCancelEvent, this);
    m_window->Unbind(wxEVT_CLOSE_WINDOW, &CProgressWnd::OnCloseEvent, this);
    m_window->Hide();
    m_window->Destroy();
    m_window = nullptr;
    m_message = nullptr;
    m_bar = nullptr;
    m_cancel = nullptr;
}

// --- waiting without freezing -----------------------------------------------------------------------------

namespace
{
// Milliseconds before any window appears, and the least time in milliseconds between two pumps.
constexpr ULONGLONG kQuietWait = 500;
constexpr ULONGLONG kPumpInterval = 40;

// The progress window of work that cannot be stopped.
std::unique_ptr<CProgressWnd> NewUncancellableProgressWnd(int total)
{
    auto window = std::make_unique<CProgressWnd>(nullptr, nullptr, TRUE);
    if (window->GetCancelButton())
        window->GetCancelButton()->Disable();
    window->SetRange(0, std::max(1, total), 1);
    return window;
}
}  // namespace

CProgressAfterDelay::CProgressAfterDelay(int total) : m_start(GetTickCount64()), m_total(total) {}

CProgressAfterDelay::~CProgressAfterDelay() = default;

// Example: done 512 reads the clock and done 513 returns at once, so the loop must pass through
// multiples of 256. The window appears at the first such step 500 ms after construction. Because
// m_lastPump starts at 0, the first pump follows that step immediately.
void CProgressAfterDelay::Step(int done)
{
    // The clock is read every few hundred steps only.
    if (done % 256 != 0)
        return;
    const ULONGLONG now = GetTickCount64();
    if (!m_window)
    {
        if (now - m_start < kQuietWait)
            return;
        m_window = NewUncancellableProgressWnd(m_total);
    }
    if (now - m_lastPump < kPumpInterval)
        return;
    m_lastPump = now;
    m_window->SetPos(done);
    m_window->PeekAndPump(FALSE);
}

void RunWithProgressWindow(const std::function<void()>& work)
{
    std::future<void> done;
    try
    {
        // std::async with launch::async throws std::system_error when no thread can be started.
        // Capturing work by reference holds because this function waits for the result.
        done = std::async(std::launch::async, [&work] { work(); });
    }
    catch (const std::system_error&)
    {
        // No thread to be had: the work runs here, with the windows standing still meanwhile.
        work();
        return;
    }
    if (done.wait_for(std::chrono::milliseconds(kQuietWait)) != std::future_status::ready)
    {
        // With an unknown length, the range is 1 and Pulse makes the gauge move back and forth.
        // The window goes out of scope before done.get(), so it is closed before any exception
        // from the work is rethrown.
        std::unique_ptr<CProgressWnd> window = NewUncancellableProgressWnd(1);
        while (done.wait_for(std::chrono::milliseconds(kPumpInterval)) != std::future_status::ready)
        {
            // How long the work takes is unknown: the bar only shows that it goes on.
            if (window->GetBar())
                window->GetBar()->Pulse();
            window->PeekAndPump(FALSE);
        }
    }
    done.get();
}
