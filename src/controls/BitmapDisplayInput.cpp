// The interaction of the picture preview window: mouse, wheel, keys and the 10 ms timer that drives the
// held-button zooms and the idle tour of the tags.

#include <wx/utils.h>

#include "controls/BitmapDisplay.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"

namespace
{
// The zoom factor for a held button: each step multiplies the scale by it when zooming in and
// divides by it when zooming out.
constexpr double kZoomStep = 1.08;

// Orders the corners so that left ≤ right and top ≤ bottom, whichever corner the rectangle was
// given from.
CRect Normalized(const CRect& r)
{
    return CRect(std::min(r.left, r.right), std::min(r.top, r.bottom), std::max(r.left, r.right),
                 std::max(r.top, r.bottom));
}

// The test is half-open: the right and bottom edges lie outside, so (10, 10) is not in (0, 0, 10,
// 10).
bool Holds(const CRect& r, int x, int y)
{
    const CRect n = Normalized(r);
    return x >= n.left && x < n.right && y >= n.top && y < n.bottom;
}
}  // namespace

void CBitmapDisplay::BindEvents()
{
    // A left press also takes the keyboard focus, so space and the arrow keys reach OnKeyDown.
    Bind(wxEVT_LEFT_DOWN,
         [this](wxMouseEvent& e)
         {
             SetFocus();
             OnLButtonDown(CPoint(e.GetX(), e.GetY()), wxGetKeyState(WXK_CONTROL));
         });
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { OnLButtonUp(CPoint(e.GetX(), e.GetY())); });
    Bind(wxEVT_RIGHT_DOWN,
         [this](wxMouseEvent& e)
         {
             SetFocus();
             OnRButtonDown(CPoint(e.GetX(), e.GetY()));
         });
    Bind(wxEVT_RIGHT_UP, [this](wxMouseEvent& e) { OnRButtonUp(CPoint(e.GetX(), e.GetY())); });
    Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { OnMouseMove(CPoint(e.GetX(), e.GetY())); });
    Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { OnMouseWheel(e.GetWheelRotation()); });
    // An empty handler is still needed, because wxWidgets expects a window that captures the mouse
    // to handle a lost capture.
    Bind(wxEVT_MOUSE_CAPTURE_LOST, [](wxMouseCaptureLostEvent&) {});
    Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimerStep(); });
    Bind(wxEVT_KEY_DOWN,
         [this](wxKeyEvent& e)
         {
             // Keys that OnKeyDown does not use are skipped on to the default handling.
             if (!OnKeyDown(e.GetKeyCode()))
                 e.Skip();
         });
}

void CBitmapDisplay::StartTimer()
{
    // Stopping first restarts the 10 ms period from now.
    m_timer.Stop();
    m_nTimerInterval = 10;
    m_timer.Start(m_nTimerInterval);
}

void CBitmapDisplay::StartTimerArrow()
{
    SetCursorShape(wxCURSOR_ARROW);
    StartTimer();
}

void CBitmapDisplay::StopTimer()
{
    if (m_nTimerInterval > 0)
        m_timer.Stop();
}

void CBitmapDisplay::SetCursorShape(wxStockCursor cursor)
{
    SetCursor(wxCursor(cursor));
}

void CBitmapDisplay::CaptureMouse(BOOL capture)
{
    // The checks keep the capture from being taken twice or released while not held.
    if (capture && !HasCapture())
        wxWindow::CaptureMouse();
    else if (!capture && HasCapture())
        ReleaseMouse();
}

// Mode 1 is idle, and a left press acts only then. With Ctrl held, a new tag starts at the
// pointer. Otherwise the press waits in mode 7, where moving turns it into panning (mode 6) and
// holding past the deadline turns it into zooming in (mode 8).
void CBitmapDisplay::OnLButtonDown(const CPoint& point, BOOL ctrlHeld)
{
    if (m_nMode != 1)
        return;
    if (ctrlHeld)
    {
        if (m_pPhotoObject)
        {
            m_pPhotoObject->BeginTag(m_strPath);
            m_pCurrentTag = m_pPhotoObject->GetNewTag();
            // The tag anchor is kept in picture coordinates, whereas the plain press below keeps
            // screen coordinates for panning and zooming.
            m_nAnchorX = ScreenToPictureX(point.x);
            m_nAnchorY = ScreenToPictureY(point.y);
            if (m_pCurrentTag)
            {
                m_tags.clear();
                m_pPhotoObject->FillTags(m_tags);
            }
        }
        // No timer runs while a tag is drawn, so the tour cannot move the view under the pointer.
        StopTimer();
        m_nMode = 2;
        return;
    }
    m_nAnchorX = point.x;
    m_nAnchorY = point.y;
    // A press held for 300 ticks of Now() without moving starts the zoom.
    m_pressDeadline = Now() + 300;
    // The capture keeps move and release events coming even from outside the window.
    CaptureMouse(TRUE);
    StartTimer();
    m_nMode = 7;
}

void CBitmapDisplay::OnLButtonUp(const CPoint& point)
{
    (void)point;
    switch (m_nMode)
    {
        case 2:
            // Restarting the idle time makes the tour wait its full pause after a tag is drawn.
            m_lastEventTick = Now();
            if (m_pPhotoObject)
                m_pPhotoObject->EndTag();
            StartTimerArrow();
            m_nMode = 1;
            break;
        case 6:
            CaptureMouse(FALSE);
            StartTimerArrow();
            m_nMode = 1;
            break;
        case 7:
        case 8:
            // A release in mode 7 is a plain click: it ends the press without panning or zooming.
            CaptureMouse(FALSE);
            StopTimer();
            StartTimerArrow();
            m_nMode = 1;
            break;
        default:
            break;
    }
}

void CBitmapDisplay::OnRButtonDown(const CPoint& point)
{
    switch (m_nMode)
    {
        case 1:
            // A right press in idle mode keeps its anchor in picture coordinates. Released within
            // 300 ticks it toggles the fit (mode 9); held longer it zooms out around that point
            // (mode 10).
            m_nAnchorX = ScreenToPictureX(point.x);
            m_nAnchorY = ScreenToPictureY(point.y);
            m_lastEventTick = Now();
            StartTimer();
            m_nMode = 9;
            break;
        case 6:
            CaptureMouse(FALSE);
            StartTimerArrow();
            m_nMode = 1;
            break;
        case 8:
            // A right press while the left-button zoom runs resets the view to scale 1 with no
            // pan.
            m_dScale = 1.0;
            m_nPanX = 0;
            m_nPanY = 0;
            Refresh();
            m_lastEventTick = Now();
            CaptureMouse(FALSE);
            StopTimer();
            StartTimerArrow();
            m_nMode = 1;
            break;
        case 9:
            // A second right press while the first is still waiting shows a message box and leaves
            // the mode as it is.
            GetUserInterface().MessageBox("geht nicht", "Quorvel", MB_OK);
            break;
        default:
            break;
    }
}

void CBitmapDisplay::OnRButtonUp(const CPoint& point)
{
    (void)point;
    if (m_nMode == 9)
    {
        // The right button was released before the 300-tick wait ran out, so the short click
        // toggles the fit.
        ToggleFit();
        StopTimer();
        StartTimerArrow();
        m_nMode = 1;
    }
    else if (m_nMode == 10)
    {
        StopTimer();
        StartTimerArrow();
        m_nMode = 1;
    }
}

void CBitmapDisplay::OnMouseMove(const CPoint& point)
{
    switch (m_nMode)
    {
        case 1:
        {
            // Every move while idle restarts the idle time, so the tour and the automatic advance
            // wait while the pointer moves.
            m_lastEventTick = Now();
            if (!m_nHover)
                break;
            const int x = ScreenToPictureX(point.x);
            const int y = ScreenToPictureY(point.y);
            CRect r;
            // The current tag stays while the pointer is inside it. Otherwise the first tag in
            // m_tags that contains the pointer becomes current, and the window repaints only when
            // the choice changes.
            if (m_pCurrentTag)
            {
                m_pCurrentTag->GetRect(r);
                if (!Holds(r, x, y))
                {
                    m_pCurrentTag = nullptr;
                    Refresh();
                }
            }
            if (!m_pCurrentTag)
                for (CFotoKennzeichnung* tag : m_tags)
                {
                    tag->GetRect(r);
                    if (Holds(r, x, y))
                    {
                        m_pCurrentTag = tag;
                        Refresh();
                        break;
                    }
                }
            break;
        }
        case 2:
            // The dragged tag spans from the anchor to the pointer in picture coordinates; Holds
            // normalizes it if the drag went up or to the left.
            if (m_pCurrentTag)
                m_pCurrentTag->SetRect(m_nAnchorX, m_nAnchorY, ScreenToPictureX(point.x), ScreenToPictureY(point.y));
            Refresh();
            break;
        case 3:
            // A move during the tour's approach cuts it short: the view returns home in five steps
            // (mode 5) instead of ten.
            SetUpReturn();
            StartTimer();
            m_nMode = 5;
            break;
        case 4:
            // During the return the targets are already home, so only the number of steps changes.
            StartTimer();
            m_nMode = 5;
            break;
        case 6:
            if (point.x != m_nAnchorX || point.y != m_nAnchorY)
            {
                // The pan moves by the pointer's motion in picture units times 8. At scale 2, a
                // 3-pixel move gives int(1.5) = 1, so the pan grows by 8.
                m_nPanX += static_cast<int>((point.x - m_nAnchorX) / m_dScale) * 8;
                m_nPanY += static_cast<int>((point.y - m_nAnchorY) / m_dScale) * 8;
                m_nAnchorX = point.x;
                m_nAnchorY = point.y;
                Refresh();
                m_pressDeadline = Now() + 9999;
            }
            break;
        case 7:
            // Moving before the hold deadline makes the press a drag-pan with a cross cursor; the
            // timer stops so the zoom cannot start.
            StopTimer();
            SetCursorShape(wxCURSOR_CROSS);
            m_nMode = 6;
            break;
        default:
            break;
    }
}

void CBitmapDisplay::OnMouseWheel(int delta)
{
    if (m_nMode != 1)
        return;
    // The wheel scrolls vertically, and the pan is held at 0 or below: from -50, a rotation of 120
    // would give 70, which is clamped to 0.
    m_nPanY += delta;
    if (m_nPanY > 0)
        m_nPanY = 0;
    Refresh();
}

BOOL CBitmapDisplay::OnKeyDown(int keyCode)
{
    if (m_nMode != 1)
        return FALSE;
    const char* message = nullptr;
    // Space toggles the fit. Down and up are passed to the main window as menu commands whose id
    // is the message number registered for the string.
    if (keyCode == WXK_SPACE)
    {
        ToggleFit();
        return TRUE;
    }
    if (keyCode == WXK_DOWN)
        message = "KESTOSELECTNEXT";
    else if (keyCode == WXK_UP)
        message = "KESTOSELECTPREV";
    if (!message)
        return FALSE;
    if (wxWindow* main = GetMainWindow())
    {
        wxCommandEvent command(wxEVT_MENU, static_cast<int>(RegisterWindowMessage(message)));
        command.SetEventObject(this);
        main->GetEventHandler()->ProcessEvent(command);
    }
    return TRUE;
}

void CBitmapDisplay::SetUpTour()
{
    // Start and target begin equal to the current view, so without a usable tag the animation
    // steps leave the view where it is.
    m_dStartScale = m_dScale;
    m_dTargetScale = m_dScale;
    m_nStartPanX = m_nTargetPanX = m_nPanX;
    m_nStartPanY = m_nTargetPanY = m_nPanY;
    m_nAnimationStep = 0;
    if (!m_pCurrentTag)
        return;
    CRect r;
    m_pCurrentTag->GetRect(r);
    const CRect n = Normalized(r);
    // A tag without area would give an endless scale: the view then stays where it is.
    if (n.Width() <= 0 || n.Height() <= 0)
        return;
    // This is the scale that fits the tag into the view: a view of 800 × 600 and a tag of 200 ×
    // 100 give min(4, 6) = 4.
    m_dTargetScale =
        std::min(static_cast<double>(m_nViewWidth) / n.Width(), static_cast<double>(m_nViewHeight) / n.Height());
    if (m_dTargetScale <= 0)
    {
        m_dTargetScale = m_dScale;
        return;
    }
    // A pan of minus the tag's corner puts that corner at the view's top left, because Draw places
    // the picture at pan × scale.
    m_nTargetPanX = -n.left;
    m_nTargetPanY = -n.top;
}

void CBitmapDisplay::SetUpReturn()
{
    m_dStartScale = m_dScale;
    m_dTargetScale = m_dHomeScale;
    m_nStartPanX = m_nPanX;
    m_nStartPanY = m_nPanY;
    m_nTargetPanX = 0;
    m_nTargetPanY = 0;
    m_nAnimationStep = 0;
}

void CBitmapDisplay::AnimationStep(int steps)
{
    // Restarting the idle time here makes the 30-tick spacing count from this step.
    m_lastEventTick = Now();
    ++m_nAnimationStep;
    // The steps are linear: from scale 1 to 4 in 10 steps, step 3 gives 1 + 0.3 × 3 = 1.9. The
    // pans move the same way, truncated to whole numbers.
    m_dScale = m_dStartScale + (m_dTargetScale - m_dStartScale) / steps * m_nAnimationStep;
    m_nPanX =
        static_cast<int>(m_nStartPanX + static_cast<double>(m_nTargetPanX - m_nStartPanX) / steps * m_nAnimationStep);
    m_nPanY =
        static_cast<int>(m_nStartPanY + static_cast<double>(m_nTargetPanY - m_nStartPanY) / steps * m_nAnimationStep);
    // Only the 10-step tour asks for blurring, once the scale drops below 1 and only while
    // m_nBlurred is unset.
    if (steps == 10 && m_dScale < 1 && !m_nBlurred)
        QueueBlur();
    Refresh();
}

void CBitmapDisplay::OnTimerStep()
{
    const ULONGLONG now = Now();
    switch (m_nMode)
    {
        case 1:
            if (m_tags.empty())
            {
                // When idle with no tags, the picture advances after 5000 idle ticks, provided
                // m_nAdvanceWithoutTags is set.
                if (m_nAdvanceWithoutTags && TickPassed(m_lastEventTick, 5000))
                {
                    m_lastEventTick = now;
                    if (m_pPhotoObject)
                        m_pPhotoObject->Advance();
                }
            }
            // Without the tour flag the window stays idle: there is no tour to animate towards.
            else if (m_nTour && TickPassed(m_lastEventTick, 3000))
            {
                m_lastEventTick = now;
                // The tour visits m_tags in order. A current tag that is not in the list restarts
                // the tour at the first tag. After the last tag, the current tag is cleared and
                // the picture advanced, and the window stays in mode 1.
                auto current = std::find(m_tags.begin(), m_tags.end(), m_pCurrentTag);
                if (!m_pCurrentTag || current == m_tags.end())
                    m_pCurrentTag = m_tags.front();
                else if (current + 1 == m_tags.end())
                {
                    m_pCurrentTag = nullptr;
                    if (m_pPhotoObject)
                        m_pPhotoObject->Advance();
                    Refresh();
                    return;
                }
                else
                    m_pCurrentTag = *(current + 1);
                Refresh();
                SetUpTour();
                StartTimer();
                m_nMode = 3;
            }
            break;
        case 3:
        case 4:
            // Ten steps at least 30 ticks apart, then a pause of 3000 ticks after the last step
            // before the next phase.
            if (m_nAnimationStep < 10)
            {
                if (TickPassed(m_lastEventTick, 30))
                    AnimationStep(10);
            }
            else if (TickPassed(m_lastEventTick, 3000))
            {
                if (m_nMode == 3)
                {
                    // Snapping to the exact target drops any rounding left by the steps, so the
                    // return starts from there.
                    m_dScale = m_dTargetScale;
                    m_nPanX = m_nTargetPanX;
                    m_nPanY = m_nTargetPanY;
                    Refresh();
                    SetUpReturn();
                    StartTimer();
                    m_nMode = 4;
                }
                else
                {
                    Refresh();
                    m_lastEventTick = now;
                    StartTimerArrow();
                    m_nMode = 1;
                }
            }
            break;
        case 5:
            if (TickPassed(m_lastEventTick, 30))
            {
                // Five steps of the shortened return, then back to idle after one more 30-tick
                // wait.
                if (m_nAnimationStep < 5)
                    AnimationStep(5);
                else
                {
                    Refresh();
                    m_lastEventTick = now;
                    StopTimer();
                    StartTimerArrow();
                    m_nMode = 1;
                }
            }
            break;
        case 7:
            if (now > m_pressDeadline)
            {
                // From here on, m_lastEventTick holds the time of the next zoom step; the first
                // step comes 80 ticks later.
                m_lastEventTick = now + 80;
                StartTimer();
                m_nMode = 8;
            }
            break;
        case 8:
            if (now > m_pressDeadline && now > m_lastEventTick)
            {
                m_lastEventTick = now + 30;
                const double old = m_dScale;
                m_dScale = old * kZoomStep;
                // The screen anchor a keeps showing the same picture point: pan' = a / s' + pan -
                // a / s. With s going from 1 to 1.08, a = 108 and pan 0, this gives pan' = 100 -
                // 108 = -8.
                m_nPanX = static_cast<int>(m_nAnchorX / m_dScale + m_nPanX - m_nAnchorX / old);
                m_nPanY = static_cast<int>(m_nAnchorY / m_dScale + m_nPanY - m_nAnchorY / old);
                if (m_dScale < 1 && !m_nBlurred)
                    QueueBlur();
                Refresh();
            }
            break;
        case 9:
            // A right button held for 300 ticks starts the zoom out; a release before then becomes
            // the fit toggle in OnRButtonUp.
            if (TickPassed(m_lastEventTick, 300))
            {
                m_lastEventTick = now + 30;
                StartTimer();
                m_nMode = 10;
            }
            break;
        case 10:
            if (now > m_lastEventTick)
            {
                m_lastEventTick = now + 30;
                const double old = m_dScale;
                m_dScale = old / kZoomStep;
                // The screen position (a + pan) × s of picture point a stays the same. Going from
                // scale 1.08 to 1 with a = 100 and pan 0 gives pan' = 108 - 100 = 8.
                m_nPanX = static_cast<int>((m_nPanX + m_nAnchorX) * (old / m_dScale) - m_nAnchorX);
                m_nPanY = static_cast<int>((m_nPanY + m_nAnchorY) * (old / m_dScale) - m_nAnchorY);
                if (m_dScale < 1 && !m_nBlurred)
                    QueueBlur();
                Refresh();
            }
            break;
        default:
            break;
    }
}
