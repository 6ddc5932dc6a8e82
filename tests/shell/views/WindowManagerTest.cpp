// The program's window under a real window manager (openbox), maximised, restored and closed through it
// as a person does with the title bar. Each start is a start of the real program: what a window remembers between
// starts, and what the window manager keeps of it, shows only there. The other GUI tests run without a window
// manager; CTest runs these on a display of their own, where the fixture starts openbox and ends it again.

#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <wx/gdicmn.h>

#include "foundation/system/RegistryKey.h"
#include "shell/RegistryDefaults.h"
#include "shell/views/MainFrame.h"
#include "support/TestProcess.h"

namespace
{
// Waits until the condition holds, checking every few milliseconds, at most some thousand times; whether it holds is
// the caller's to assert.
bool WaitUntil(const std::function<bool()>& condition)
{
    for (int round = 0; round < 3000 && !condition(); ++round)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return condition();
}

// A client of the display such as a pager or wmctrl: it finds windows and asks the window manager to maximise,
// restore and close them.
class WindowManagerClient
{
public:
    WindowManagerClient() : m_display(XOpenDisplay(nullptr)) {}
    ~WindowManagerClient()
    {
        if (m_display)
            XCloseDisplay(m_display);
    }
    WindowManagerClient(const WindowManagerClient&) = delete;
    WindowManagerClient& operator=(const WindowManagerClient&) = delete;

    bool IsOpen() const { return m_display != nullptr; }

    // Whether a window manager that follows the desktop conventions runs on the display.
    bool HasWindowManager() { return !Longs(Root(), "_NET_SUPPORTING_WM_CHECK").empty(); }

    // Removes what a window manager that has ended leaves on the screen's root window, its mark and its work area,
    // so that the next one is seen only once it runs.
    void ForgetWindowManager()
    {
        for (const char* name : {"_NET_SUPPORTING_WM_CHECK", "_NET_WORKAREA"})
            XDeleteProperty(m_display, Root(), Atom(name));
        XSync(m_display, False);
    }

    // The window that the window manager manages for the process; None while it has none.
    Window WindowOf(int pid)
    {
        for (long window : Longs(Root(), "_NET_CLIENT_LIST"))
        {
            const std::vector<long> owner = Longs(static_cast<Window>(window), "_NET_WM_PID");
            if (!owner.empty() && owner[0] == pid)
                return static_cast<Window>(window);
        }
        return None;
    }

    bool IsMaximized(Window window)
    {
        const std::vector<long> state = Longs(window, "_NET_WM_STATE");
        auto holds = [&](const char* name)
        { return std::find(state.begin(), state.end(), static_cast<long>(Atom(name))) != state.end(); };
        return holds("_NET_WM_STATE_MAXIMIZED_VERT") && holds("_NET_WM_STATE_MAXIMIZED_HORZ");
    }

    // The window's width and height with the borders the window manager puts around it.
    std::pair<int, int> OuterSize(Window window)
    {
        XWindowAttributes attributes{};
        XGetWindowAttributes(m_display, window, &attributes);
        std::vector<long> borders = Longs(window, "_NET_FRAME_EXTENTS");
        borders.resize(4, 0);
        return {attributes.width + static_cast<int>(borders[0] + borders[1]),
                attributes.height + static_cast<int>(borders[2] + borders[3])};
    }

    // The part of the screen that windows may take.
    wxRect WorkArea()
    {
        std::vector<long> area = Longs(Root(), "_NET_WORKAREA");
        area.resize(4, 0);
        return wxRect(static_cast<int>(area[0]), static_cast<int>(area[1]), static_cast<int>(area[2]),
                      static_cast<int>(area[3]));
    }

    // The title bar's maximise and restore button.
    void RequestMaximized(Window window, bool maximized)
    {
        // Remove or add the two states, as asked on the user's behalf.
        Send(window, "_NET_WM_STATE",
             {maximized ? 1 : 0, static_cast<long>(Atom("_NET_WM_STATE_MAXIMIZED_VERT")),
              static_cast<long>(Atom("_NET_WM_STATE_MAXIMIZED_HORZ")), 2});
    }

    // The title bar's close button.
    void RequestClose(Window window) { Send(window, "_NET_CLOSE_WINDOW", {0, 2}); }

    // Whether the window manager has told the window its borders.
    bool HasFrameExtents(Window window) { return Longs(window, "_NET_FRAME_EXTENTS").size() == 4; }

    // Lets this client hear what windows ask the window manager for, as the window manager itself does.
    void WatchRequests()
    {
        XSelectInput(m_display, Root(), SubstructureNotifyMask);
        XSync(m_display, False);
    }

    // Lets this client hear of the window's changes of size and state.
    void WatchWindow(Window window)
    {
        XSelectInput(m_display, window, StructureNotifyMask | PropertyChangeMask);
        XSync(m_display, False);
    }

    // Whether the event is a window's request to the window manager, one it sends as a message to the root window.
    bool IsRequest(const XEvent& event, const char* message) const
    {
        return event.type == ClientMessage && event.xclient.message_type == Atom(message);
    }

    // Whether the event tells of a change of the window's state or size.
    bool IsChangeOf(const XEvent& event, Window window) const
    {
        if (event.type == ConfigureNotify)
            return event.xconfigure.window == window;
        if (event.type == PropertyNotify)
            return event.xproperty.window == window && (event.xproperty.atom == Atom("_NET_WM_STATE") ||
                                                        event.xproperty.atom == Atom("_NET_FRAME_EXTENTS"));
        return false;
    }

    // Whether the event is a request to maximise the window (to add or toggle a maximised state), which the window
    // manager carries out a moment later.
    bool IsMaximizeRequest(const XEvent& event, Window window) const
    {
        if (!IsRequest(event, "_NET_WM_STATE") || event.xclient.window != window || event.xclient.data.l[0] == 0)
            return false;
        for (int i : {1, 2})
        {
            const auto state = static_cast<::Atom>(event.xclient.data.l[i]);
            if (state == Atom("_NET_WM_STATE_MAXIMIZED_VERT") || state == Atom("_NET_WM_STATE_MAXIMIZED_HORZ"))
                return true;
        }
        return false;
    }

    // Drops the events heard so far.
    void ForgetEvents() { XSync(m_display, True); }

    // Waits for the events this client watches until one of them is wanted, or the time is up; true when one was.
    bool WaitForEvent(const std::function<bool(const XEvent&)>& wanted, std::chrono::milliseconds time)
    {
        const auto end = std::chrono::steady_clock::now() + time;
        for (;;)
        {
            while (XPending(m_display) > 0)
            {
                XEvent event;
                XNextEvent(m_display, &event);
                if (wanted(event))
                    return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
            if (left.count() <= 0)
                return false;
            pollfd connection{ConnectionNumber(m_display), POLLIN, 0};
            poll(&connection, 1, static_cast<int>(left.count()));
        }
    }

    // Dragging the window's edge until it has this outer size.
    void RequestOuterSize(Window window, const wxSize& size)
    {
        std::vector<long> borders = Longs(window, "_NET_FRAME_EXTENTS");
        borders.resize(4, 0);
        // The width and height flags, asked on the user's behalf; the size is the window's own, without the borders.
        Send(window, "_NET_MOVERESIZE_WINDOW",
             {(1 << 10) | (1 << 11) | (2 << 12), 0, 0, size.x - borders[0] - borders[1],
              size.y - borders[2] - borders[3]});
    }

private:
    Window Root() const { return DefaultRootWindow(m_display); }
    ::Atom Atom(const char* name) const { return XInternAtom(m_display, name, False); }

    // A property of 32-bit items (windows, atoms, numbers); empty when the window has none.
    std::vector<long> Longs(Window window, const char* name)
    {
        ::Atom type = None;
        int format = 0;
        unsigned long count = 0, left = 0;
        unsigned char* data = nullptr;
        std::vector<long> values;
        if (XGetWindowProperty(m_display, window, Atom(name), 0, 1024, False, AnyPropertyType, &type, &format, &count,
                               &left, &data) == Success &&
            format == 32)
            values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
        if (data)
            XFree(data);
        return values;
    }

    void Send(Window window, const char* message, const std::vector<long>& data)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = Atom(message);
        event.xclient.format = 32;
        for (size_t i = 0; i < data.size() && i < 5; ++i)
            event.xclient.data.l[i] = data[i];
        XSendEvent(m_display, Root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
        XFlush(m_display);
    }

    Display* m_display;
};

class WindowManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_wm.IsOpen());
        ASSERT_FALSE(m_wm.HasWindowManager()) << "these tests bring their own window manager";
        m_openbox = std::make_unique<qvtest::StartedProgram>(
            qvtest::StartProgram("/usr/bin/openbox", {"--sm-disable"}, m_home.Path(),
                                 {"XDG_CONFIG_HOME=" + (m_home / "wm-config").string(),
                                  "XDG_CACHE_HOME=" + (m_home / "wm-cache").string()}));
        ASSERT_GT(m_openbox->Pid(), 0) << "openbox (Debian package openbox) is needed";
        // The window manager says that it runs before it has told the part of the screen that windows may take.
        ASSERT_TRUE(WaitUntil(
            [this] { return m_openbox->HasEnded() || (m_wm.HasWindowManager() && !m_wm.WorkArea().IsEmpty()); }));
        ASSERT_FALSE(m_openbox->HasEnded()) << m_openbox->Wait().err;
    }

    void TearDown() override
    {
        if (m_program && m_program->Pid() > 0)
        {
            kill(m_program->Pid(), SIGTERM);
            m_program->Wait();
        }
        if (m_openbox && m_openbox->Pid() > 0)
        {
            // A window manager that a test stopped ends only once it runs again.
            kill(m_openbox->Pid(), SIGCONT);
            kill(m_openbox->Pid(), SIGTERM);
            m_openbox->Wait();
            m_wm.ForgetWindowManager();
        }
    }

    // Starts the program, with the settings of this test, and waits until the window manager shows its
    // window.
    Window Start()
    {
        StartProgram();
        return ShownWindow();
    }

    void StartProgram()
    {
        m_program = std::make_unique<qvtest::StartedProgram>(
            qvtest::StartProgram(QUORVEL_EXE, {}, m_home.Path(), {"ASAN_OPTIONS=detect_leaks=0", "NO_AT_BRIDGE=1"}));
    }

    // Waits until the window manager shows the program's window.
    Window ShownWindow()
    {
        // The window counts as shown once it has a size a person can work in: until it knows the window manager's
        // borders, the toolkit keeps it at a few pixels.
        Window window = None;
        const bool shown = WaitUntil(
            [&]
            {
                window = m_wm.WindowOf(m_program->Pid());
                return (window != None && m_wm.OuterSize(window).first > 100 && m_wm.OuterSize(window).second > 100) ||
                       m_program->HasEnded();
            });
        EXPECT_TRUE(shown && window != None) << "no window";
        return window;
    }

    // Closes the window with the title bar's button and waits until the program has ended.
    void Close(Window window)
    {
        m_wm.RequestClose(window);
        ASSERT_TRUE(WaitUntil([this] { return m_program->HasEnded(); })) << "the program did not end";
        const qvtest::ProcessResult result = m_program->Wait();
        m_program.reset();
        EXPECT_EQ(result.exitCode, 0) << result.err;
        // The drawing library's report of a region of negative size, which passes by every log handler.
        EXPECT_EQ(result.err.find("*** BUG ***"), std::string::npos) << result.err;
    }

    // Waits until the window manager has settled the window in this state and outer size. It changes the state, the
    // window's size and its borders one after the other, and a client that looks in between sees a mix of them: a
    // maximised window of its normal size, or one wider than the screen. No mix is as small as the toolkit's
    // placeholder, which a window restored to it shows, if only for a moment, before the toolkit sizes it again.
    ::testing::AssertionResult Settles(Window window, bool maximized, const wxSize& size)
    {
        const std::pair<int, int> expected(size.x, size.y);
        std::pair<int, int> seen, smallest = expected;
        const bool settled = WaitUntil(
            [&]
            {
                seen = m_wm.OuterSize(window);
                smallest =
                    std::min(smallest, seen, [](auto& a, auto& b) { return a.first * a.second < b.first * b.second; });
                return m_wm.IsMaximized(window) == maximized && seen == expected;
            });
        if (settled && smallest.first > 100 && smallest.second > 100)
            return ::testing::AssertionSuccess();
        ::testing::AssertionResult failure = ::testing::AssertionFailure();
        failure << "expected " << (maximized ? "maximised" : "normal") << " at " << size.x << " x " << size.y;
        if (!settled)
            failure << ", the window is " << (m_wm.IsMaximized(window) ? "maximised" : "normal") << " at " << seen.first
                    << " x " << seen.second;
        else
            failure << ", on the way the window was " << smallest.first << " x " << smallest.second;
        return failure;
    }

    // Whether the window keeps this state and outer size: the test watches the window's changes and the program's
    // requests to the window manager for kStayWatch, and fails at the first change that leaves them or at a request
    // to maximise the window. What the program does in answer to what the window manager told it last comes within
    // moments, on a busy machine within seconds.
    ::testing::AssertionResult Stays(Window window, bool maximized, const wxSize& size)
    {
        const std::pair<int, int> expected(size.x, size.y);
        std::string failure;
        auto leaves = [&]
        {
            const std::pair<int, int> seen = m_wm.OuterSize(window);
            if (m_wm.IsMaximized(window) == maximized && seen == expected)
                return false;
            failure = std::string("the window became ") + (m_wm.IsMaximized(window) ? "maximised" : "normal") + " at " +
                      std::to_string(seen.first) + " x " + std::to_string(seen.second);
            return true;
        };
        m_wm.WatchRequests();
        m_wm.WatchWindow(window);
        // What was heard before, this test's own requests among it, shows in the window's state now.
        m_wm.ForgetEvents();
        const bool left = leaves() || m_wm.WaitForEvent(
                                          [&](const XEvent& event)
                                          {
                                              if (!maximized && m_wm.IsMaximizeRequest(event, window))
                                              {
                                                  failure = "the program asked to maximise the window";
                                                  return true;
                                              }
                                              return m_wm.IsChangeOf(event, window) && leaves();
                                          },
                                          kStayWatch);
        if (left)
            return ::testing::AssertionFailure() << failure;
        return ::testing::AssertionSuccess();
    }

    // Maximises or restores the window with the title bar's button and waits until it has the size it should have.
    void SetMaximized(Window window, bool maximized, const wxSize& size)
    {
        m_wm.RequestMaximized(window, maximized);
        EXPECT_TRUE(Settles(window, maximized, size)) << (maximized ? "maximising" : "restoring");
    }

    // Writes the window's placement into the program's settings, in the settings folder it shares with this test,
    // under the program's own name: the show command (1 normal, 3 maximised) and the normal rectangle's left, top,
    // right and bottom edge.
    static void StorePlacement(int showCommand, const int (&edges)[4])
    {
        const char* const names[4] = {"rcNormalPositionLeft", "rcNormalPositionTop", "rcNormalPositionRight",
                                      "rcNormalPositionBottom"};
        const CString section =
            "Software\\Quorvel 1.9\\" + CString(std::filesystem::path(QUORVEL_EXE).stem().string()) + "\\MainFrame";
        CRegistryKey settings(HKEY_CURRENT_USER, section, 3);
        settings.SetDword("showCmd", showCommand);
        for (int i = 0; i < 4; ++i)
            settings.SetDword(names[i], edges[i]);
    }

    // How long Stays watches the window: long enough for the program's answer on a busy machine.
    static constexpr std::chrono::seconds kStayWatch{5};
    // Bounds a wait for the program or the window manager that would otherwise hang.
    static constexpr std::chrono::seconds kHang{60};

    qvtest::TempDir m_home;
    WindowManagerClient m_wm;
    std::unique_ptr<qvtest::StartedProgram> m_openbox;
    std::unique_ptr<qvtest::StartedProgram> m_program;
};

// A start that opens maximised, then restored: the window takes the size that the settings hold from the last time
// it was closed in its normal size, or the first start's size when they hold none.
TEST_F(WindowManagerTest, AWindowThatStartedMaximisedRestoresToItsNormalSize)
{
    struct Case
    {
        const char* name;
        // The normal rectangle in the settings: left, top, right and bottom edge.
        int stored[4];
        // The window's size with its borders; none for the first start's size.
        std::optional<wxSize> normal;
    };
    const Case cases[] = {
        {"the settings of a first start",
         {kDefaultFramePlacement[0], kDefaultFramePlacement[1], kDefaultFramePlacement[2], kDefaultFramePlacement[3]},
         std::nullopt},
        {"a stored size", {100, 80, 860, 620}, wxSize(760, 540)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StorePlacement(1, c.stored);

        const wxSize normal = c.normal.value_or(CMainFrame::FirstPlacement(m_wm.WorkArea()).GetSize());
        const wxSize whole = m_wm.WorkArea().GetSize();
        Window window = Start();
        ASSERT_NE(window, None);
        EXPECT_TRUE(Settles(window, false, normal)) << "the first start";
        SetMaximized(window, true, whole);
        Close(window);

        window = Start();
        ASSERT_NE(window, None);
        ASSERT_TRUE(Settles(window, true, whole)) << "the window did not open maximised";
        SetMaximized(window, false, normal);
        Close(window);
    }
}

// A window closed maximised whose normal size is larger than the screen, as one brought from a larger screen is: it
// opens maximised and restores to the first start's size, inside the screen. Maximising belongs to the start alone:
// a later resize to the stored size leaves the window normal.
TEST_F(WindowManagerTest, AStoredSizeLargerThanTheScreenOpensMaximisedAndRestoresInsideIt)
{
    const int stored[4] = {100, 80, 1600, 1280};
    const wxSize storedSize(stored[2] - stored[0], stored[3] - stored[1]);
    const wxSize whole = m_wm.WorkArea().GetSize();
    ASSERT_TRUE(storedSize.x > whole.x && storedSize.y > whole.y) << "the screen is larger than the stored size";
    StorePlacement(3, stored);
    Window window = Start();
    ASSERT_NE(window, None);
    ASSERT_TRUE(Settles(window, true, whole)) << "the window did not open maximised";
    SetMaximized(window, false, CMainFrame::FirstPlacement(m_wm.WorkArea()).GetSize());

    m_wm.RequestOuterSize(window, storedSize);
    ASSERT_TRUE(Settles(window, false, storedSize)) << "resizing";
    EXPECT_TRUE(Stays(window, false, storedSize)) << "after resizing to the stored size";
    Close(window);
}

// How long the window manager stands still after the show in the test of a late placement: by far longer than it
// takes to place a window at other times.
constexpr std::chrono::seconds kLatePlacement{3};

// A window closed maximised opens maximised even when the window manager places it late, as on a busy machine or
// behind a remote display: the window manager tells the new window its borders, then stands still until seconds after
// the program has shown the window. Restored, the window has its stored size.
TEST_F(WindowManagerTest, AWindowClosedMaximisedOpensMaximisedWhenTheWindowManagerPlacesItLate)
{
    const int stored[4] = {100, 80, 860, 620};
    StorePlacement(3, stored);
    const wxSize whole = m_wm.WorkArea().GetSize();
    m_wm.WatchRequests();
    StartProgram();
    // The toolkit asks for the borders as it makes the window, and asks to be placed only after the program has shown
    // it, which takes the program far longer than it takes this test to stop the window manager once it has answered.
    Window made = None;
    ASSERT_TRUE(m_wm.WaitForEvent(
        [&](const XEvent& event)
        {
            if (m_wm.IsRequest(event, "_NET_REQUEST_FRAME_EXTENTS"))
                made = event.xclient.window;
            return made != None;
        },
        kHang))
        << "the program made no window";
    m_wm.WatchWindow(made);
    ASSERT_TRUE(m_wm.HasFrameExtents(made) || m_wm.WaitForEvent(
                                                  [&](const XEvent& event) {
                                                      return event.type == PropertyNotify &&
                                                             event.xproperty.window == made &&
                                                             m_wm.HasFrameExtents(made);
                                                  },
                                                  kHang))
        << "the window manager did not tell the borders";
    ASSERT_EQ(kill(m_openbox->Pid(), SIGSTOP), 0);
    std::this_thread::sleep_for(kLatePlacement);
    ASSERT_EQ(kill(m_openbox->Pid(), SIGCONT), 0);

    Window window = ShownWindow();
    ASSERT_NE(window, None);
    ASSERT_TRUE(Settles(window, true, whole)) << "the window did not open maximised";
    SetMaximized(window, false, wxSize(stored[2] - stored[0], stored[3] - stored[1]));
    Close(window);
}
}  // namespace
