/*
 * Checks the event log: entries added through AddEvent, AddMessage and AddEventAt get a time and a
 * type, stay in the order they were added, and each one is passed to whatever listener theLogPane
 * points at. The fixture swaps theLogPane for a recording listener in SetUp and puts the previous
 * pointer back in TearDown, so a test that sets it to null leaves no trace. Further tests cover
 * out-of-range indexes, insertion, removal with and without deleting, and ForEach seeing events
 * added during its walk.
 */
#include <gtest/gtest.h>

#include <vector>

#include "shell/LogEvent.h"
#include "shell/LogListener.h"
#include "shell/LogManager.h"

namespace
{
struct RecordingListener : ILogListener
{
    // Holds the raw pointers exactly as the log passed them, so tests can compare them by identity
    // with GetAt; the listener owns none of them.
    std::vector<CLogEvent*> events;
    void OnLogEvent(CLogEvent* event) override { events.push_back(event); }
};

// Points theLogPane at a listener for one test and restores it afterwards.
class LogManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // theLogPane is shared global state, so the old value is saved here and put back in
        // TearDown before any other test runs.
        m_previousPane = theLogPane;
        theLogPane = &listener;
    }
    void TearDown() override { theLogPane = m_previousPane; }

    CLogManager log;
    RecordingListener listener;

private:
    ILogListener* m_previousPane = nullptr;
};
}  // namespace

TEST_F(LogManagerTest, EventsAreStampedKeptInOrderAndHandedToThePane)
{
    // The two clock reads bracket both adds, so each stamp must lie between them; comparing as
    // DATE works because a DATE is a plain number of days.
    const COleDateTime before = COleDateTime::GetCurrentTime();
    log.AddEvent("Export", " Datei a.txt erstellt.");
    log.AddMessage("Programm gestartet");
    const COleDateTime after = COleDateTime::GetCurrentTime();

    ASSERT_EQ(log.GetCount(), 2);
    EXPECT_EQ(log.GetAt(0)->GetType(), "Export");
    EXPECT_EQ(log.GetAt(0)->GetDescription(), " Datei a.txt erstellt.");
    // AddMessage leaves the type empty, unlike AddEvent.
    EXPECT_EQ(log.GetAt(1)->GetType(), "");
    EXPECT_EQ(log.GetAt(1)->GetDescription(), "Programm gestartet");
    for (int i = 0; i < 2; ++i)
    {
        const COleDateTime time = log.GetAt(i)->GetTime();
        EXPECT_EQ(time.GetStatus(), COleDateTime::valid);
        EXPECT_GE(static_cast<DATE>(time), static_cast<DATE>(before));
        EXPECT_LE(static_cast<DATE>(time), static_cast<DATE>(after));
    }
    ASSERT_EQ(listener.events.size(), 2u);
    EXPECT_EQ(listener.events[0], log.GetAt(0));
    EXPECT_EQ(listener.events[1], log.GetAt(1));
}

TEST_F(LogManagerTest, AddEventAtKeepsTheGivenTime)
{
    const COleDateTime time(2022, 3, 5, 10, 11, 12);
    log.AddEventAt(time, "T", "d");
    ASSERT_EQ(log.GetCount(), 1);
    EXPECT_EQ(static_cast<DATE>(log.GetAt(0)->GetTime()), static_cast<DATE>(time));
}

TEST_F(LogManagerTest, EventsAreKeptWithoutAPane)
{
    // Only TearDown, which restores the saved pointer, undoes this null.
    theLogPane = nullptr;
    log.AddMessage("x");
    ASSERT_EQ(log.GetCount(), 1);
    EXPECT_EQ(log.GetAt(0)->GetDescription(), "x");
}

TEST(LogEventTest, StartsEmptyWithAnInvalidTime)
{
    CLogEvent event;
    EXPECT_EQ(event.GetDescription(), "");
    EXPECT_EQ(event.GetType(), "");
    EXPECT_EQ(event.GetTime().GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(static_cast<DATE>(event.GetTime()), 0.0);
}

TEST_F(LogManagerTest, OutOfRangeAccessChangesNothing)
{
    log.AddMessage("a");
    EXPECT_EQ(log.GetAt(-1), nullptr);
    EXPECT_EQ(log.GetAt(log.GetCount()), nullptr);
    // GetCount is one past the last index, so it must fail just like -1.
    EXPECT_FALSE(log.RemoveAt(log.GetCount(), TRUE));
    EXPECT_FALSE(log.RemoveAt(-1, TRUE));
    CLogEvent stranger;
    EXPECT_FALSE(log.Remove(&stranger, FALSE));
    EXPECT_EQ(log.GetCount(), 1);
}

TEST_F(LogManagerTest, InsertRemoveAndRemoveAll)
{
    auto* a = new CLogEvent;
    auto* b = new CLogEvent;
    auto* c = new CLogEvent;
    log.Append(a);
    log.InsertAt(0, b);   // before a
    log.InsertAt(99, c);  // past the end appends
    ASSERT_EQ(log.GetCount(), 3);
    EXPECT_EQ(log.GetAt(0), b);
    EXPECT_EQ(log.GetAt(1), a);
    EXPECT_EQ(log.GetAt(2), c);

    EXPECT_TRUE(log.Remove(a, TRUE));
    EXPECT_TRUE(log.RemoveAt(0, FALSE));  // b stays alive
    ASSERT_EQ(log.GetCount(), 1);
    EXPECT_EQ(log.GetAt(0), c);
    // RemoveAt with FALSE leaves b to the test, so the test deletes it; a and c are removed with
    // TRUE.
    delete b;

    log.RemoveAll(TRUE);
    EXPECT_EQ(log.GetCount(), 0);
}

TEST_F(LogManagerTest, ForEachVisitsEventsAddedDuringTheWalk)
{
    log.AddMessage("first");
    std::vector<CString> seen;
    log.ForEach(
        [&](CLogEvent* event)
        {
            seen.push_back(event->GetDescription());
            // Adding only on the first visit keeps the walk finite; seeing "added" shows ForEach
            // checks the count at each step rather than walking a fixed copy.
            if (seen.size() == 1)
                log.AddMessage("added");
        });
    EXPECT_EQ(seen, (std::vector<CString>{"first", "added"}));
}
