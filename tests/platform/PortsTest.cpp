/*
 * Exercises the platform layer for the clipboard, message boxes and registered window messages.
 * The in-memory clipboard keeps formats by exact name in the order first set. The process-wide
 * clipboard and user interface can each be swapped for another object; the setter returns the one
 * replaced, and passing nullptr restores the default. The headless interface answers with the
 * default button and writes one line per request; the scripted one answers from a queue and
 * records each request. Registered message ids are shared by name, ignoring case, across threads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <thread>

#include "platform/Clipboard.h"
#include "platform/UserInterface.h"
#include "platform/WindowMessages.h"

namespace
{
// Copies the characters without the terminating zero.
std::vector<BYTE> TextBytes(const char* text)
{
    return std::vector<BYTE>(text, text + std::char_traits<char>::length(text));
}
}  // namespace

TEST(MemoryClipboard, FormatsKeepTheirDataAndOrder)
{
    CMemoryClipboard clip;
    EXPECT_FALSE(clip.GetData("Projekt").has_value());
    EXPECT_TRUE(clip.SetData("Projekt", TextBytes("P1")));
    EXPECT_TRUE(clip.SetData("Rich Text Format", TextBytes("{\\rtf1}")));
    EXPECT_TRUE(clip.SetData("FileName", {}));
    // Setting a format again replaces its data but keeps its first place in EnumFormats.
    EXPECT_TRUE(clip.SetData("Projekt", TextBytes("P2")));
    // An empty format name is refused.
    EXPECT_FALSE(clip.SetData("", TextBytes("x")));

    EXPECT_EQ(clip.EnumFormats(), (std::vector<CString>{"Projekt", "Rich Text Format", "FileName"}));
    EXPECT_EQ(clip.GetData("Projekt"), TextBytes("P2"));
    // Empty data is still data of that format.
    EXPECT_TRUE(clip.IsFormatAvailable("FileName"));
    EXPECT_EQ(clip.GetData("FileName"), std::vector<BYTE>());
    // Format names match case-sensitively.
    EXPECT_FALSE(clip.IsFormatAvailable("projekt"));

    clip.Empty();
    EXPECT_TRUE(clip.EnumFormats().empty());
    EXPECT_FALSE(clip.IsFormatAvailable("Projekt"));
}

TEST(MemoryClipboard, ProcessWideClipboardCanBeReplaced)
{
    GetClipboard().SetData("PortsTest", TextBytes("default"));
    CMemoryClipboard mine;
    // Returns the clipboard installed before; nullptr here means the default was in use.
    EXPECT_EQ(SetClipboard(&mine), nullptr);
    // mine starts empty, so the default's data is no longer visible.
    EXPECT_FALSE(GetClipboard().IsFormatAvailable("PortsTest"));
    GetClipboard().SetData("PortsTest", TextBytes("mine"));
    EXPECT_EQ(mine.GetData("PortsTest"), TextBytes("mine"));
    EXPECT_EQ(SetClipboard(nullptr), &mine);
    // The default kept its data while it was replaced.
    EXPECT_EQ(GetClipboard().GetData("PortsTest"), TextBytes("default"));
    // Clears the shared default so this test's data does not reach others.
    GetClipboard().Empty();
}

TEST(HeadlessUserInterface, TakesTheDefaultButton)
{
    struct Case
    {
        UINT type;
        int answer;
    };
    // A default-button flag naming a button the box lacks falls back to the first button: MB_YESNO
    // | MB_DEFBUTTON3 gives IDYES and MB_OK | MB_DEFBUTTON2 gives IDOK. Icon flags do not change
    // the answer.
    const Case cases[] = {
        {MB_OK, IDOK},
        {MB_OK | MB_ICONERROR | MB_DEFBUTTON2, IDOK},
        {MB_OKCANCEL, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, IDNO},
        {MB_YESNO | MB_DEFBUTTON3, IDYES},
        {MB_YESNOCANCEL | MB_ICONWARNING | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_ICONINFORMATION | 0x000F, IDOK},
    };
    std::ostringstream out;
    // Writes its lines to out, keeping them off standard error.
    CHeadlessUserInterface ui(out);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "type 0x" << std::hex << c.type);
        EXPECT_EQ(ui.MessageBox("Text", "Caption", c.type), c.answer);
    }
}

TEST(HeadlessUserInterface, WritesOneClearLinePerMessageToStandardError)
{
    IUserInterface& ui = GetUserInterface();
    testing::internal::CaptureStderr();
    EXPECT_EQ(ui.MessageBox("Datei gespeichert.", "Quorvel", MB_OK | MB_ICONINFORMATION), IDOK);
    EXPECT_EQ(ui.MessageBox("Zeile eins\r\nZeile zwei\tEnde", "Frage", MB_YESNO | MB_DEFBUTTON2), IDNO);
    EXPECT_EQ(ui.MessageBox("Ohne Titel", "", MB_OKCANCEL), IDOK);
    EXPECT_EQ(ui.ReportError("Datei fehlt", "", 1), 1);
    EXPECT_EQ(ui.ReportError("", "Nur Detail", 1), 1);
    EXPECT_EQ(ui.ReportError("Lesefehler", "Zeile 3", 2), 1);
    // The third argument picks the answer when nobody is asked: FALSE answers No.
    EXPECT_FALSE(ui.AskYesNo("Speichern?", "Quorvel", FALSE));
    EXPECT_TRUE(ui.AskYesNo("Weiter?", "", TRUE));
    // Each line is caption, colon, text; a CR LF pair and a tab each become one space, and an
    // empty caption drops the prefix. Boxes with a choice append the chosen button's name, an
    // OK-only box does not. Errors show message and detail in parentheses, or whichever one is not
    // empty.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Quorvel: Datei gespeichert.\n"
              "Frage: Zeile eins Zeile zwei Ende -> Nein\n"
              "Ohne Titel -> OK\n"
              "Fehler: Datei fehlt\n"
              "Fehler: Nur Detail\n"
              "Fehler: Lesefehler (Zeile 3)\n"
              "Quorvel: Speichern? -> Nein\n"
              "Weiter? -> Ja\n");
}

TEST(ScriptedUserInterface, AnswersFromItsQueueAndRecordsRequests)
{
    CScriptedUserInterface ui;
    // Answers are used in the order pushed, so IDCANCEL comes first.
    ui.PushAnswer(IDCANCEL);
    ui.PushAnswer(IDYES);
    EXPECT_EQ(ui.MessageBox("Erste", "T", MB_YESNOCANCEL), IDCANCEL);
    EXPECT_TRUE(ui.AskYesNo("Zweite", "T", FALSE));
    // Queue empty: the default answer, as without a user.
    EXPECT_EQ(ui.MessageBox("Dritte", "T", MB_OKCANCEL | MB_DEFBUTTON2), IDCANCEL);
    // With no queued answer and FALSE as third argument it answers No, recorded below as IDNO.
    EXPECT_FALSE(ui.AskYesNo("Vierte", "T", FALSE));
    // ReportError returns 1 whatever error kind is passed.
    EXPECT_EQ(ui.ReportError("Fehler", "Detail", 7), 1);

    const auto& requests = ui.Requests();
    ASSERT_EQ(requests.size(), 5u);
    EXPECT_EQ(requests[0].kind, CScriptedUserInterface::RequestKind::messageBox);
    EXPECT_EQ(requests[0].type, MB_YESNOCANCEL);
    EXPECT_EQ(requests[1].kind, CScriptedUserInterface::RequestKind::askYesNo);
    EXPECT_EQ(requests[1].text, "Zweite");
    EXPECT_EQ(requests[1].answer, IDYES);
    EXPECT_EQ(requests[3].answer, IDNO);
    EXPECT_EQ(requests[4].kind, CScriptedUserInterface::RequestKind::reportError);
    // ReportError's second argument is recorded in the caption field.
    EXPECT_EQ(requests[4].caption, "Detail");
    EXPECT_EQ(requests[4].errorKind, 7);
}

TEST(ScriptedUserInterface, InstallsAsTheProcessWideInterface)
{
    CScriptedUserInterface scripted;
    EXPECT_EQ(SetUserInterface(&scripted), nullptr);
    GetUserInterface().ReportError("an den Test", "", 1);
    EXPECT_EQ(SetUserInterface(nullptr), &scripted);
    ASSERT_EQ(scripted.Requests().size(), 1u);
    EXPECT_EQ(scripted.Requests()[0].text, "an den Test");
}

TEST(WindowMessages, SameNameSameIdAcrossCaseAndOrder)
{
    // Names new to the process get consecutive ids from kFirstRegisteredMessage upward.
    const UINT first = RegisterWindowMessage("PortsTestEins");
    const UINT second = RegisterWindowMessage("PortsTestZwei");
    EXPECT_GE(first, kFirstRegisteredMessage);
    EXPECT_EQ(second, first + 1);
    // Lookup ignores case, also for non-ASCII letters, and GetRegisteredMessageName returns the
    // spelling of the first registration.
    EXPECT_EQ(RegisterWindowMessage("portstesteins"), first);
    EXPECT_EQ(RegisterWindowMessage("PORTSTESTZWEI"), second);
    EXPECT_EQ(RegisterWindowMessage("PortsTestÄnderung"), RegisterWindowMessage("portsteständerung"));
    EXPECT_EQ(GetRegisteredMessageName(first), "PortsTestEins");
    // Ids with no registration, including 0 and kLastRegisteredMessage, have no name.
    EXPECT_EQ(GetRegisteredMessageName(0), "");
    EXPECT_EQ(GetRegisteredMessageName(kLastRegisteredMessage), "");
    // 0 is the failure result for an empty or null name.
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
    EXPECT_EQ(RegisterWindowMessage(nullptr), 0u);
}

TEST(WindowMessages, ConcurrentRegistrationsAgree)
{
    constexpr int kThreads = 8;
    constexpr int kNames = 40;
    std::vector<std::vector<UINT>> ids(kThreads, std::vector<UINT>(kNames));
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [t, &ids]
            {
                for (int i = 0; i < kNames; ++i)
                {
                    // Every thread walks the names in its own order.
                    const int n = (i * 7 + t * 13) % kNames;
                    CString name;
                    name.Format("PortsTestParallel%d", n);
                    // Odd threads register the lowercase spelling, so the races also cross case
                    // folding.
                    ids[t][n] = RegisterWindowMessage(t % 2 ? name.MakeLower().c_str() : name.c_str());
                }
            });
    for (std::thread& thread : threads)
        thread.join();
    // Each thread must see the same id for each name, whichever thread registered it first.
    for (int t = 1; t < kThreads; ++t)
        EXPECT_EQ(ids[t], ids[0]);
    std::set<UINT> distinct(ids[0].begin(), ids[0].end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(kNames));
    // 40 distinct ids spanning exactly 39 show they were handed out contiguously, with no id
    // skipped or doubled under contention.
    EXPECT_EQ(*distinct.rbegin() - *distinct.begin(), static_cast<UINT>(kNames - 1));
    EXPECT_EQ(distinct.count(0u), 0u);
}
