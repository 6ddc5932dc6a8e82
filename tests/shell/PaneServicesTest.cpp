/*
 * Checks the free functions that pass messages, network log lines and version info on to the three
 * global pointers theMessagePane, theNetworkLogPane and theVersionPane. One recording class
 * implements all three interfaces and writes each call as a short text, so a single vector shows
 * both order and arguments. The first test needs all pointers null at its start and sets them back
 * to null at its end; the other tests check how error keys are told apart and how version dates
 * are written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/dates/DateLocale.h"
#include "model/DataNote.h"
#include "shell/PaneServices.h"

namespace
{
// Records what reaches the panes.
class CRecordingPanes : public IMessagePane, public INetworkLogPane, public IVersionPane
{
public:
    void AddMessage(const CString& key, const CString& text, CTreeEntry* entry) override
    {
        // The " entry" suffix marks a non-null entry, so the expected list shows which calls
        // carried one.
        calls.push_back("add " + key + " " + text + (entry ? " entry" : ""));
    }
    void RemoveMessages(const CString& key, CTreeEntry* entry) override
    {
        calls.push_back("remove " + key + (entry ? " entry" : ""));
    }
    void ClearMessages() override { calls.push_back("clear"); }
    void AddLine(const CString& text) override { calls.push_back("line " + text); }
    void AddEntry(const CString& name, const CString& detail) override
    {
        calls.push_back("entry " + name + " " + detail);
    }
    bool IsPaneShown() const override { return shown; }
    void ShowEntry(CTreeEntry*, const CDataNote* note) override { calls.push_back(note ? "version note" : "version"); }

    std::vector<CString> calls;
    bool shown = true;
};

void CallEveryOperation(CTreeEntry* entry)
{
    ShowMessage("K", "T");
    ShowEntryMessage("K", "T", entry);
    RemoveMessages("K");
    RemoveEntryMessages("K", entry);
    ClearMessages();
    AddNetworkLine("L");
    AddNetworkEntry("N", "D");
    CDataNote note;
    ShowVersionInfo(entry, &note);
}

TEST(PaneServices, OperationsWithoutPanesDoNothingAndReachPanesOnceSet)
{
    // These asserts need every earlier test to have left the panes unset; with all three null,
    // every operation must simply return.
    ASSERT_EQ(theMessagePane, nullptr);
    ASSERT_EQ(theNetworkLogPane, nullptr);
    ASSERT_EQ(theVersionPane, nullptr);
    CallEveryOperation(nullptr);

    CRecordingPanes panes;
    theMessagePane = &panes;
    theNetworkLogPane = &panes;
    theVersionPane = &panes;
    // The recorder only tests the entry against null and never dereferences it.
    auto* someEntry = reinterpret_cast<CTreeEntry*>(&panes);
    CallEveryOperation(someEntry);
    const std::vector<CString> expected = {"add K T", "add K T entry", "remove K",  "remove K entry",
                                           "clear",   "line L",        "entry N D", "version note"};
    EXPECT_EQ(panes.calls, expected);

    // Named network entries are only logged while the pane can be seen; plain lines always.
    panes.calls.clear();
    panes.shown = false;
    AddNetworkEntry("N", "D");
    AddNetworkLine("L");
    EXPECT_EQ(panes.calls, std::vector<CString>{"line L"});

    // Set back to null so later runs of the first asserts still hold.
    theMessagePane = nullptr;
    theNetworkLogPane = nullptr;
    theVersionPane = nullptr;
}

TEST(PaneServices, ErrorKeysHaveThreeOrMoreCharactersAndAreNotSer)
{
    const struct
    {
        const char* key;
        bool error;
    } cases[] = {{"", false},   {"-", false},  {"SER", false}, {"AB", false}, {"ÄÖ", false},
                 {"ABC", true}, {"ÄÖÜ", true}, {"SERX", true}, {"ser", true}, {"---", true}};
    // The cases show the rule: a key of three or more characters is an error key unless it is
    // exactly upper-case SER, so lower-case ser still counts.
    for (const auto& c : cases)
        EXPECT_EQ(IsErrorMessageKey(c.key), c.error) << c.key;
}

TEST(PaneServices, VersionDateTextIsEmptyForNullAndMarksInvalidDates)
{
    COleDateTime nullDate;
    nullDate.SetStatus(COleDateTime::null);
    EXPECT_EQ(VersionDateText(nullDate), "");
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ(VersionDateText(invalid), kInvalidDateTimeText);
    // A date with the hour 14 must not contain "14", since the text holds only the date.
    const CString date = VersionDateText(COleDateTime(2024, 3, 7, 14, 30, 0));
    EXPECT_NE(date.Find("2024"), -1);
    EXPECT_EQ(date.Find("14"), -1) << "the time part is left out";
}
}  // namespace
