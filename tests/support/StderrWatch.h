#pragma once
// Reads the test process's own standard error for the reports that libraries below the toolkit write there
// directly, past GLib's log handlers: pixman's "*** BUG ***" for a region of negative size, say. Everything written to
// standard error still reaches it, forwarded by a small child process that outlives a crash of this one, so that a
// sanitizer's last report is never lost.

#include <string>
#include <vector>

namespace qvtest
{
class StderrWatch
{
public:
    StderrWatch() = default;
    // Stops watching.
    ~StderrWatch();
    StderrWatch(const StderrWatch&) = delete;
    StderrWatch& operator=(const StderrWatch&) = delete;

    // Starts watching; call it while the process has a single thread, before the toolkit starts. False when it
    // could not start: standard error then stays as it was.
    bool Start();
    // The reports written since the last call, each as one line; everything written before the call has been read.
    std::vector<std::string> TakeReports();
    // Gives standard error back; the child process forwards what is left and ends.
    void Stop();
    // Whether the watch runs and answers: false before Start, after Stop, or once the forwarder has gone.
    bool IsRunning() const { return m_replies >= 0; }

private:
    int m_savedStderr = -1;
    int m_replies = -1;
};

// The watch over the GUI test program's own standard error, which its main starts. Each test's reports fail it at its
// end; a test that provokes what would make a report takes them here and asserts on them itself.
StderrWatch& GuiTestStderrWatch();
}  // namespace qvtest
