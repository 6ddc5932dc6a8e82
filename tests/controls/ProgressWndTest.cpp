/*
 * Tests CProgressWnd: its percentage arithmetic, a caption that carries the percentage, message
 * text updates limited in time, the event pump that reports cancelling, modality, the remembered
 * window position and keep-open closing. They also cover RunWithProgressWindow, which runs work on
 * another thread. The fixture shows a main frame and writes -1 for both saved coordinates, so each
 * window starts centred unless a test saves a position. Events are queued with wxPostEvent and
 * only reach their handlers when PeekAndPump or another pump runs. TearDown closes the frame and
 * runs idle processing so its deletion completes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <wx/app.h>
#include <wx/eventfilter.h>
#include <wx/frame.h>

#include "controls/GuiPorts.h"
#include "controls/ProgressWnd.h"
#include "foundation/system/AppProfile.h"

namespace
{
// A progress window on a clock that the test moves by hand.
class ClockedProgressWnd : public CProgressWnd
{
public:
    using CProgressWnd::CProgressWnd;
    // The fake clock starts at 100000 ticks, and the test advances it by hand.
    ULONGLONG now = 100000;

protected:
    // Overriding CurrentTick makes the throttling of SetText depend only on the value of now.
    ULONGLONG CurrentTick() const override { return now; }
};

class ProgressWndTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_main = new wxFrame(nullptr, wxID_ANY, "Hauptfenster", wxPoint(0, 0), wxSize(600, 400));
        m_main->Show();
        // -1 in both "Settings" entries stands for no saved position.
        WriteAppProfileInt("Settings", "X", -1);
        WriteAppProfileInt("Settings", "Y", -1);
    }
    void TearDown() override
    {
        m_main->Close(true);
        wxTheApp->ProcessIdle();
    }

    // The event only reaches the target's handlers once events are pumped.
    static void Post(wxWindow* target, wxEvent& event)
    {
        event.SetEventObject(target);
        wxPostEvent(target, event);
    }

    static wxKeyEvent Escape()
    {
        wxKeyEvent key(wxEVT_CHAR);
        key.m_keyCode = WXK_ESCAPE;
        return key;
    }

    wxFrame* m_main = nullptr;
};
}  // namespace

TEST(ProgressPercentageTest, RoundsAndGuardsEmptyRanges)
{
    struct Case
    {
        int position, lower, upper, percent;
    };
    // Each case is {position, lower, upper, percent}. 1 of 200 is 0.5 % and gives 1, and 199 of
    // 200 is 99.5 % and gives 100, so halves round up. 15 in 10..20 gives 50. The empty range 5..5
    // and the reversed range 10..0 both give 0.
    const Case cases[] = {
        {1, 0, 200, 1}, {0, 0, 200, 0}, {199, 0, 200, 100}, {42, 0, 100, 42},
        {7, 5, 5, 0},   {3, 10, 0, 0},  {15, 10, 20, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CProgressWnd::Percentage(c.position, c.lower, c.upper), c.percent)
            << c.position << " in " << c.lower << ".." << c.upper;
}

TEST_F(ProgressWndTest, CaptionShowsTheTitleWithThePercentage)
{
    CProgressWnd progress(m_main, "Berechne");
    ASSERT_NE(progress.GetWindow(), nullptr);
    EXPECT_TRUE(progress.GetWindow()->IsShown());
    EXPECT_EQ(progress.GetCancelButton()->GetLabel(), "Abbrechen");
    progress.SetRange(0, 100, 1);
    // SetPos returns the previous position, 0. StepIt likewise returns 42 and moves on by the step
    // of 1 to 43.
    EXPECT_EQ(progress.SetPos(42), 0);
    EXPECT_EQ(progress.GetWindow()->GetTitle(), "Berechne [42]");
    EXPECT_EQ(progress.StepIt(), 42);
    EXPECT_EQ(progress.GetWindow()->GetTitle(), "Berechne [43]");
    EXPECT_EQ(progress.GetBar()->GetValue(), 43);

    // An empty range never changes the caption.
    CProgressWnd still(m_main, "Importiere Daten");
    // With the empty range 5..5 the caption keeps the bare title, even for the out-of-range
    // position 300.
    still.SetRange(5, 5, 1);
    still.SetPos(5);
    still.SetPos(300);
    EXPECT_EQ(still.GetWindow()->GetTitle(), "Importiere Daten");
}

TEST_F(ProgressWndTest, WithoutWindowPositionsAreOnlyStored)
{
    // Without a parent there is no window, and the title defaults to "Berechne". Positions and
    // text are still accepted, and the pump reports "not cancelled".
    CProgressWnd progress;
    EXPECT_EQ(progress.GetWindow(), nullptr);
    EXPECT_EQ(progress.GetTitle(), "Berechne");
    progress.SetRange(0, 10, 2);
    EXPECT_EQ(progress.SetPos(3), 0);
    progress.SetText("nichts", TRUE);
    EXPECT_TRUE(progress.PeekAndPump(TRUE));
}

TEST_F(ProgressWndTest, TextUpdatesAreThrottledUnlessForced)
{
    ClockedProgressWnd progress(m_main, "Berechne");
    wxStaticText* line = progress.GetMessageLine();
    // The first text shows at once. "zwei", set only 100 ticks later, is dropped.
    progress.SetText("eins");
    EXPECT_EQ(line->GetLabel(), "eins");
    progress.now += 100;
    progress.SetText("zwei");
    EXPECT_EQ(line->GetLabel(), "eins");
    // Forcing shows the text at once and restarts the interval. 333 ticks after it "fünf" is still
    // dropped, and at 334 ticks "sechs" shows. GetLabelText is compared because the & in this
    // label would otherwise be read as a mnemonic marker.
    progress.SetText("drei & vier", TRUE);
    EXPECT_EQ(line->GetLabelText(), "drei & vier");
    progress.now += 333;
    progress.SetText("fünf");
    EXPECT_EQ(line->GetLabelText(), "drei & vier");
    progress.now += 1;
    progress.SetText("sechs");
    EXPECT_EQ(line->GetLabel(), "sechs");
}

TEST_F(ProgressWndTest, EscapeCancelsOnlyWhenAskedAndOtherWindowsStayInert)
{
    CProgressWnd progress(m_main, "Berechne");
    int clicksInMain = 0;
    m_main->Bind(wxEVT_LEFT_DOWN, [&](wxMouseEvent&) { ++clicksInMain; });

    wxKeyEvent escape = Escape();
    // Both the Escape and the click go to the main window. The pump drops them, so nothing is
    // cancelled and the click handler never runs.
    Post(m_main, escape);
    wxMouseEvent press(wxEVT_LEFT_DOWN);
    Post(m_main, press);
    EXPECT_TRUE(progress.PeekAndPump(FALSE));
    EXPECT_FALSE(progress.IsCancelled());
    EXPECT_EQ(clicksInMain, 0) << "input for other windows is dropped while the operation runs";

    escape = Escape();
    // The Escape is now addressed to the progress window and pumped with TRUE. It cancels the
    // operation and hides the window.
    Post(progress.GetWindow(), escape);
    EXPECT_FALSE(progress.PeekAndPump(TRUE));
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_FALSE(progress.GetWindow()->IsShown());
    progress.SetPos(50);
    EXPECT_FALSE(progress.GetWindow()->IsShown()) << "a cancelled window stays hidden";

    // Outside the pump the main window works as ever.
    wxMouseEvent later(wxEVT_LEFT_DOWN);
    later.SetEventObject(m_main);
    // ProcessEvent delivers the click directly, outside any pump, so it reaches the handler.
    m_main->GetEventHandler()->ProcessEvent(later);
    EXPECT_EQ(clicksInMain, 1);

    // Reset clears the cancelled state, returns the position to 0 and shows the window again.
    progress.Reset();
    EXPECT_FALSE(progress.IsCancelled());
    EXPECT_EQ(progress.GetPos(), 0);
    EXPECT_TRUE(progress.GetWindow()->IsShown());
}

TEST_F(ProgressWndTest, ReleasingTheButtonOverCancelCancels)
{
    CProgressWnd progress(m_main, "Berechne");
    wxButton* cancel = progress.GetCancelButton();
    // Pending events run first, so the window is shown and laid out before the button's size is
    // read.
    for (int i = 0; i < 20; ++i)
        PumpGuiEvents();

    // A release elsewhere in the window does nothing.
    wxMouseEvent outside(wxEVT_LEFT_UP);
    // A release at (2,2) in the progress window's own coordinates, not on the button.
    outside.SetPosition(wxPoint(2, 2));
    Post(progress.GetWindow(), outside);
    EXPECT_TRUE(progress.PeekAndPump(FALSE));

    wxMouseEvent release(wxEVT_LEFT_UP);
    // Mouse positions are relative to the button, so half its width and height is its centre.
    release.SetPosition(wxPoint(cancel->GetSize().GetWidth() / 2, cancel->GetSize().GetHeight() / 2));
    Post(cancel, release);
    EXPECT_FALSE(progress.PeekAndPump(FALSE));
    EXPECT_TRUE(progress.IsCancelled());

    // The button's own click cancels too.
    CProgressWnd second(m_main, "Berechne");
    // A plain button event carrying kCancelButtonId also cancels.
    wxCommandEvent click(wxEVT_BUTTON, CProgressWnd::kCancelButtonId);
    click.SetEventObject(second.GetCancelButton());
    second.GetCancelButton()->GetEventHandler()->ProcessEvent(click);
    EXPECT_TRUE(second.IsCancelled());
}

TEST_F(ProgressWndTest, ModalWindowDisablesTheMainWindowUntilItEnds)
{
    {
        // While modal, the main window is disabled and only the progress window stays enabled.
        // Destroying the progress object enables the main window again.
        CProgressWnd progress(m_main, "Berechne");
        EXPECT_TRUE(progress.MakeModal("Berechne", FALSE));
        EXPECT_FALSE(m_main->IsEnabled());
        EXPECT_TRUE(progress.GetWindow()->IsEnabled());
    }
    EXPECT_TRUE(m_main->IsEnabled());

    CProgressWnd progress(m_main, "Berechne");
    // Cancelling a modal window enables its owner and drops the window at once, so GetWindow
    // returns null afterwards.
    progress.MakeModal("Berechne", FALSE);
    wxKeyEvent escape = Escape();
    Post(progress.GetWindow(), escape);
    progress.PeekAndPump(TRUE);
    EXPECT_TRUE(progress.IsCancelled());
    EXPECT_TRUE(m_main->IsEnabled()) << "a cancelled modal window lets go of its owner at once";
    EXPECT_EQ(progress.GetWindow(), nullptr);
}

TEST_F(ProgressWndTest, PositionIsRestoredOnlyWhenItLiesOnTheScreen)
{
    const wxSize screen = wxGetDisplaySize();
    {
        CProgressWnd progress(m_main, "Berechne");
        const wxPoint centred = progress.GetWindow()->GetPosition();
        // With no saved position the window is centred, so its x is above 0.
        EXPECT_GT(centred.x, 0) << "no saved position: centred";
    }
    WriteAppProfileInt("Settings", "X", 50);
    WriteAppProfileInt("Settings", "Y", 60);
    {
        CProgressWnd progress(m_main, "Berechne");
        EXPECT_EQ(progress.GetWindow()->GetPosition(), wxPoint(50, 60));
    }
    // Destroying the window writes its position back to the profile.
    EXPECT_EQ(GetAppProfileInt("Settings", "X", -1), 50) << "saved again when the window goes";
    // An x equal to the screen width lies just past the right edge, so this saved position is not
    // used.
    WriteAppProfileInt("Settings", "X", screen.GetWidth());
    CProgressWnd progress(m_main, "Berechne");
    EXPECT_NE(progress.GetWindow()->GetPosition(), wxPoint(screen.GetWidth(), 60));
}

TEST_F(ProgressWndTest, KeptOpenWindowWaitsForTheUserAtTheEnd)
{
    // The object is on the heap so that it can be deleted while the Escape is still queued. With
    // keep-open set, the deletion relabels the button and waits for the user. The button object
    // itself survives because the window's destruction is deferred until the events are processed.
    auto* progress = new CProgressWnd(m_main, "Berechne");
    progress->SetKeepOpen(TRUE);
    wxButton* button = progress->GetCancelButton();
    wxKeyEvent escape = Escape();
    Post(progress->GetWindow(), escape);
    // The Escape waiting in the queue is the user closing the window.
    delete progress;
    EXPECT_EQ(button->GetLabel(), wxString::FromUTF8("Schließen"))
        << "still there: windows go when the events are done";
}

namespace
{
// Notes the progress window while events are processed, and whether its cancel button was usable at the last one.
class ProgressWindowWatch : public wxEventFilter
{
public:
    // The filter registers itself globally for its whole lifetime. Copying is deleted so that one
    // object stands for the one registration.
    ProgressWindowWatch() { wxEvtHandler::AddFilter(this); }
    ~ProgressWindowWatch() override { wxEvtHandler::RemoveFilter(this); }
    ProgressWindowWatch(const ProgressWindowWatch&) = delete;
    ProgressWindowWatch& operator=(const ProgressWindowWatch&) = delete;

    // A progress window is recognised by its top-level parent containing both the cancel button id
    // and the bar id. Event_Skip lets every event go on as usual.
    int FilterEvent(wxEvent& event) override
    {
        auto* window = dynamic_cast<wxWindow*>(event.GetEventObject());
        wxWindow* top = window ? wxGetTopLevelParent(window) : nullptr;
        wxWindow* cancel = top ? top->FindWindow(CProgressWnd::kCancelButtonId) : nullptr;
        if (cancel && top->FindWindow(CProgressWnd::kBarId))
        {
            seen = true;
            cancelEnabled = cancel->IsEnabled();
        }
        return Event_Skip;
    }

    bool seen = false;
    bool cancelEnabled = false;
};
}  // namespace

TEST_F(ProgressWndTest, LongWorkRunsOnAWorkerWhileTheWindowsGoOn)
{
    std::thread::id worker;
    // A thread id different from both the empty id and the test's own id shows that the work ran
    // on another thread.
    RunWithProgressWindow([&] { worker = std::this_thread::get_id(); });
    EXPECT_NE(worker, std::thread::id());
    EXPECT_NE(worker, std::this_thread::get_id());
    // An exception thrown by the work reaches the caller.
    EXPECT_THROW(RunWithProgressWindow([] { throw std::runtime_error("kaputt"); }), std::runtime_error);

    // Work that takes its time: events go on meanwhile, under a progress window that offers no cancelling.
    ProgressWindowWatch watch;
    bool handled = false;
    // The queued call can only run if events are processed while the 1200 ms of work goes on. The
    // filter shows that a progress window was seen and that its cancel button was disabled.
    m_main->CallAfter([&] { handled = true; });
    RunWithProgressWindow([] { std::this_thread::sleep_for(std::chrono::milliseconds(1200)); });
    EXPECT_TRUE(handled);
    EXPECT_TRUE(watch.seen);
    EXPECT_FALSE(watch.cancelEnabled);
}
