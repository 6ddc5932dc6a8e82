// The editor views of the web entries: layout, masking, the exchange of the log-out time and the last access,
// reloads, and the session's user list.
#include <gtest/gtest.h>

#include <wx/combobox.h>
#include <wx/frame.h>

#include <string>
#include <vector>

#include "controls/NotifyChangeEdit.h"
#include "controls/WxConvert.h"
#include "foundation/dates/DateFormat.h"
#include "foundation/text/ResourceText.h"
#include "model/Projekt.h"
#include "platform/WindowMessages.h"
#include "support/FormViewFixture.h"
#include "support/ScreenShot.h"
#include "web/AddChild.h"
#include "web/SessionServer.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"
#include "web/views/WebFolderViews.h"
#include "web/views/WebSession_Dialog.h"
#include "web/views/WebUser_Dialog.h"

namespace
{
// Fixture: a document named "Web" in a 640 by 360 frame, holding a server named "Intranet" with
// empty users and sessions folders. Each test adds its own entries and opens their views.
class WebViewsTest : public ::testing::Test, public qvtest::FormViewFixture
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(OpenDocument("Web", wxSize(640, 360)));
        CProjekt* project = document->GetProjekt();
        server = webtest::AddChild<CSessionServer>(project->GetFolders(), project);
        server->SetName("Intranet");
        users = webtest::AddChild<CWebUsers>(server->GetWebUsers(), server);
        sessions = webtest::AddChild<CWebSessions>(server->GetWebSessions(), server);
    }
    void TearDown() override { CloseDocument(); }

    // Appends a user with the given login, calling OnInserted after the login is set, as the tree
    // test does.
    CWebUser* AddUser(const CString& login)
    {
        auto* user = webtest::AddChild<CWebUser>(users->GetWebUsers(), users);
        user->SetAnmeldename(login);
        user->OnInserted();
        return user;
    }

    // Opens a view of type TView at 600 by 320. If it fails, the failure names the entry's form
    // view class and the result is null, so callers assert before using it.
    template <typename TView>
    TView* Show(CTreeEntry* entry)
    {
        auto* view = OpenView<TView>(entry, wxSize(600, 320));
        EXPECT_NE(view, nullptr) << entry->GetFormViewClass().str();
        return view;
    }

    // Returns null, with a failure naming the id, when the control is missing or is not a
    // CNotifyChangeEdit.
    static CNotifyChangeEdit* Edit(CTreeFormView* view, int id)
    {
        auto* edit = dynamic_cast<CNotifyChangeEdit*>(view->GetDlgItem(id));
        EXPECT_NE(edit, nullptr) << id;
        return edit;
    }

    // Copies the list in display order as UTF-8 strings, so a whole list can be compared with
    // string literals.
    static std::vector<std::string> Items(wxComboBox* combo)
    {
        std::vector<std::string> items;
        for (unsigned i = 0; i < combo->GetCount(); ++i)
            items.push_back(combo->GetString(i).utf8_string());
        return items;
    }

    CSessionServer* server = nullptr;
    CWebUsers* users = nullptr;
    CWebSessions* sessions = nullptr;
};

TEST_F(WebViewsTest, EveryEntryShowsItsViewWithItsCaptionAndRows)
{
    CWebUser* user = AddUser("aberg");
    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    struct Case
    {
        CTreeEntry* entry;
        UINT titleId;
        std::vector<std::pair<int, const char*>> labels;
    };
    // Each case gives an entry, the text id of its view title, and its label ids with their texts;
    // each label's field has the id one below the label.
    const Case cases[] = {
        {server, 19139, {{1001, "Name"}}},
        {users, 19114, {{1001, "Name"}}},
        {sessions, 19123, {{1001, "Name"}}},
        {user,
         19107,
         {{1001, "Nachname"},
          {1003, "Vorname"},
          {1005, "Anmeldename"},
          {1007, "Passwort"},
          {1009, "Automatisch ausloggen"}}},
        {session, 19131, {{1001, "Dokument"}, {1003, "Sessionkennung"}, {1005, "Benutzer"}, {1007, "Letzter Zugriff"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.entry->GetTypeName().str());
        auto* view = Show<CTreeFormView>(c.entry);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetTitle(), LoadStr(c.titleId));
        EXPECT_EQ(view->GetEditedEntry(), c.entry);
        // The labels are 140 wide, or all as wide as the longest text needs; none is cut off.
        int top = 39;
        const int width = view->GetDlgItem(c.labels.front().first)->GetSize().GetWidth();
        EXPECT_GE(width, 140);
        for (const auto& [id, text] : c.labels)
        {
            wxWindow* label = view->GetDlgItem(id);
            ASSERT_NE(label, nullptr) << id;
            EXPECT_EQ(label->GetLabel().utf8_string(), text);
            EXPECT_EQ(label->GetRect(), wxRect(8, top, width, 20)) << text;
            // A label text narrower than the shared width shows that no label is cut off.
            EXPECT_LT(label->GetTextExtent(label->GetLabel()).GetWidth(), width) << text;
            wxWindow* field = view->GetDlgItem(id - 1);
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->GetPosition(), wxPoint(8 + width, top)) << text;
            top += 20;
        }
        CloseView(view);
    }
    auto* userView = Show<CWebUser_Dialog>(user);
    // The log-out field has a fixed width of 60, whatever the label width.
    EXPECT_EQ(userView->GetDlgItem(CWebUser_Dialog::kAusloggenEdit)->GetSize().GetWidth(), 60);
    EXPECT_EQ(Edit(userView, CWebUser_Dialog::kAnmeldenameEdit)->GetValue(), "aberg");
    auto* nameView = Show<CSessionServer_Dialog>(server);
    EXPECT_EQ(Edit(nameView, CSessionServer_Dialog::kNameEdit)->GetValue(), "Intranet");
}

TEST_F(WebViewsTest, PasswordAndSessionKeyAreMasked)
{
    CWebUser* user = AddUser("aberg");
    user->SetPasswort("Geheim-4711");
    auto* view = Show<CWebUser_Dialog>(user);
    CNotifyChangeEdit* password = Edit(view, CWebUser_Dialog::kPasswortEdit);
    ASSERT_NE(password, nullptr);
    EXPECT_TRUE(password->HasFlag(wxTE_PASSWORD));
    // The mask changes only what is shown; the exchange still reads and writes the real value.
    EXPECT_EQ(password->GetValue(), "Geheim-4711") << "masked for the eye, kept for the exchange";
    for (int id : {CWebUser_Dialog::kNachnameEdit, CWebUser_Dialog::kVornameEdit, CWebUser_Dialog::kAnmeldenameEdit,
                   CWebUser_Dialog::kAusloggenEdit})
        EXPECT_FALSE(Edit(view, id)->HasFlag(wxTE_PASSWORD)) << id;
    qvtest::SaveWindowShot(frame, "web_user_view");

    password->ChangeValue("Neu-0815");
    // ExchangeData(TRUE) moves the control values into the entry and returns true when it
    // succeeds.
    EXPECT_TRUE(view->ExchangeData(TRUE));
    EXPECT_EQ(user->GetPasswort(), "Neu-0815");
    CloseView(view);

    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    session->SetSessionkennung("Schluessel");
    auto* sessionView = Show<CWebSession_Dialog>(session);
    EXPECT_TRUE(Edit(sessionView, CWebSession_Dialog::kSessionkennungEdit)->HasFlag(wxTE_PASSWORD));
    EXPECT_FALSE(Edit(sessionView, CWebSession_Dialog::kDokumentEdit)->HasFlag(wxTE_PASSWORD));
    qvtest::SaveWindowShot(frame, "web_session_view");
}

TEST_F(WebViewsTest, LogOutTimeIsCompletedAsTypedAndATimeThatDoesNotReadChangesNothing)
{
    struct Case
    {
        const char* typed;
        const char* stored;
    };
    // Digits are completed to hours and minutes: "7" becomes "07:00", and "730" and "0730" become
    // "07:30". Empty clears the value. Text that does not read as a time, such as "12345", "25" or
    // "99:99", leaves the stored "0:15" as it is.
    const Case cases[] = {
        {"7", "07:00"}, {"730", "07:30"},  {"0730", "07:30"}, {"17:45", "17:45"},
        {"", ""},       {"12345", "0:15"}, {"25", "0:15"},    {"99:99", "0:15"},
    };
    for (const Case& c : cases)
    {
        CWebUser* user = AddUser("u");
        user->SetAutomatischAusloggen("0:15");
        auto* view = Show<CWebUser_Dialog>(user);
        CNotifyChangeEdit* edit = Edit(view, CWebUser_Dialog::kAusloggenEdit);
        // The stored "0:15" is shown zero-padded as "00:15".
        EXPECT_EQ(edit->GetValue(), "00:15");
        edit->ChangeValue(c.typed);
        view->ExchangeData(TRUE);
        EXPECT_EQ(user->GetAutomatischAusloggen(), c.stored) << "typed '" << c.typed << "'";
        // The view counts as modified exactly when the stored value differs from "0:15", so
        // clearing the field is a change.
        EXPECT_EQ(view->IsModified(), CString(c.stored) != "0:15") << "typed '" << c.typed << "'";
        CloseView(view);
    }
}

TEST_F(WebViewsTest, ShowingAnEntryChangesNothing)
{
    CWebUser* user = AddUser("neu");
    auto* view = Show<CWebUser_Dialog>(user);
    // A new user's stored "1:00" is shown as "01:00". Exchanging with no edits must not mark the
    // view, because the two differ only in format.
    EXPECT_EQ(Edit(view, CWebUser_Dialog::kAusloggenEdit)->GetValue(), "01:00");
    view->ExchangeData(TRUE);
    EXPECT_FALSE(view->IsModified()) << "1:00 and 01:00 are the same time";
    EXPECT_EQ(user->GetAutomatischAusloggen(), "1:00");

    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    auto* sessionView = Show<CWebSession_Dialog>(session);
    sessionView->ExchangeData(TRUE);
    // The session's last access was never set, so an exchange with no edits leaves it unset and
    // the view unmodified.
    EXPECT_FALSE(sessionView->IsModified()) << "an unset last access stays unset";
}

TEST_F(WebViewsTest, LastAccessIsShownAndTakenAsDateAndTime)
{
    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    const COleDateTime access(2024, 3, 1, 14, 5, 9);
    session->SetLetzterZugriff(access);
    auto* view = Show<CWebSession_Dialog>(session);
    CNotifyChangeEdit* edit = Edit(view, CWebSession_Dialog::kLetzterZugriffEdit);
    // The last access is shown in the DateTimeToString format, and reading the same text back is
    // no change.
    EXPECT_EQ(CStringFromWx(edit->GetValue()), DateTimeToString(access));
    view->ExchangeData(TRUE);
    EXPECT_FALSE(view->IsModified());

    const COleDateTime later(2024, 3, 2, 8, 0, 0);
    edit->ChangeValue(WxFromCString(DateTimeToString(later)));
    view->ExchangeData(TRUE);
    EXPECT_EQ(session->GetLetzterZugriff(), later);
    EXPECT_TRUE(view->IsModified());

    // An empty field stores an invalid date time, that is, no last access.
    edit->ChangeValue("");
    view->ExchangeData(TRUE);
    EXPECT_EQ(session->GetLetzterZugriff().GetStatus(), COleDateTime::invalid);
}

TEST_F(WebViewsTest, AReloadKeepsAValueChangedElsewhereAndWhatTheUserTyped)
{
    CWebUser* user = AddUser("aberg");
    user->SetNachname("Berg");
    user->SetVorname("Anna");
    auto* view = Show<CWebUser_Dialog>(user);
    // Set by name elsewhere: no hint reaches the view.
    ASSERT_TRUE(user->SetProperty("Nachname", "Neuberg"));
    Edit(view, CWebUser_Dialog::kVornameEdit)->ChangeValue("Anne");
    // The view stores and shows its entry again, as it does after most document hints.
    view->StoreAndExchange();
    EXPECT_EQ(user->GetNachname(), "Neuberg");
    EXPECT_EQ(user->GetVorname(), "Anne");
    EXPECT_EQ(Edit(view, CWebUser_Dialog::kNachnameEdit)->GetValue(), "Neuberg");
    EXPECT_EQ(Edit(view, CWebUser_Dialog::kVornameEdit)->GetValue(), "Anne");
    // A later exchange keeps the new Nachname, since the edit now shows it.
    view->ExchangeData(TRUE);
    EXPECT_EQ(user->GetNachname(), "Neuberg");
}

TEST_F(WebViewsTest, UserListOffersTheLoginNamesAndNarrowsThemWhileTyping)
{
    AddUser("Schmeier");
    AddUser(" Meier ");
    AddUser("Zander");
    AddUser("Meier");
    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    auto* view = Show<CWebSession_Dialog>(session);
    auto* combo = dynamic_cast<wxComboBox*>(view->GetDlgItem(CWebSession_Dialog::kBenutzerCombo));
    ASSERT_NE(combo, nullptr);
    // The full list trims the logins, merges duplicates and sorts them, so " Meier " and "Meier"
    // appear once as "Meier".
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Meier", "Schmeier", "Zander"}));

    combo->SetValue("mei");
    // Typing narrows the list to the logins that contain the text, ignoring case. These appear
    // untrimmed and in folder order, and the typed text is kept.
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Schmeier", " Meier ", "Meier"}));
    EXPECT_EQ(combo->GetValue(), "mei") << "the typed text stays";
    combo->SetValue("");
    // With the text empty, opening the list offers every login untrimmed and in folder order;
    // index 2 is then "Zander".
    view->OnBenutzerDropDown();
    EXPECT_EQ(Items(combo), (std::vector<std::string>{"Schmeier", " Meier ", "Zander", "Meier"}));
    qvtest::SaveWindowShot(frame, "web_session_users");

    // A name chosen from the list reaches the session at once, and the project window hears of it.
    const int updateDocument = static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT"));
    int updates = 0;
    frame->Bind(
        wxEVT_MENU, [&](wxCommandEvent&) { ++updates; }, updateDocument);
    combo->SetSelection(2);
    wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
    chosen.SetEventObject(combo);
    chosen.SetInt(2);
    // The event is handled at once and sets the session's user; the notice to the window is only
    // posted.
    combo->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(session->GetBenutzer(), "Zander");
    EXPECT_TRUE(view->IsModified());
    // The posted notice is delivered only here, so the count reads 1 only after this call.
    wxTheApp->ProcessPendingEvents();
    EXPECT_EQ(updates, 1);

    // A typed name reaches it when the combo box loses the focus, and the document counts as modified.
    document->SetModifiedFlag(FALSE);
    view->SetModified(FALSE);
    combo->ChangeValue("Meier");
    wxFocusEvent left(wxEVT_KILL_FOCUS, combo->GetId());
    left.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(left);
    EXPECT_EQ(session->GetBenutzer(), "Meier");
    EXPECT_TRUE(view->IsModified());
    EXPECT_TRUE(document->IsModified());
    document->SetModifiedFlag(FALSE);
    // Losing the focus again with the same text writes nothing, so the document stays unmodified.
    combo->GetEventHandler()->ProcessEvent(left);
    EXPECT_FALSE(document->IsModified()) << "an unchanged user is no change";
}

TEST_F(WebViewsTest, TheFirstNameChosenRightAfterOpeningCounts)
{
    AddUser("Anna");
    AddUser("Bert");
    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    auto* view = Show<CWebSession_Dialog>(session);
    auto* combo = dynamic_cast<wxComboBox*>(view->GetDlgItem(CWebSession_Dialog::kBenutzerCombo));
    ASSERT_NE(combo, nullptr);
    // This is the first choice after the view opens, and the event carries no SetInt index; the
    // selection still reaches the session and marks the view.
    combo->SetSelection(0);
    wxCommandEvent chosen(wxEVT_COMBOBOX, combo->GetId());
    chosen.SetEventObject(combo);
    combo->GetEventHandler()->ProcessEvent(chosen);
    EXPECT_EQ(session->GetBenutzer(), "Anna");
    EXPECT_TRUE(view->IsModified());
}

TEST_F(WebViewsTest, DisabledViewsAreReadOnly)
{
    auto* session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
    auto* view = Show<CWebSession_Dialog>(session);
    // Disabling makes the edits read-only, rather than disabled, and disables the combo box;
    // enabling restores both.
    view->EnableControls(FALSE);
    EXPECT_FALSE(Edit(view, CWebSession_Dialog::kDokumentEdit)->IsEditable());
    EXPECT_FALSE(Edit(view, CWebSession_Dialog::kLetzterZugriffEdit)->IsEditable());
    EXPECT_FALSE(view->GetDlgItem(CWebSession_Dialog::kBenutzerCombo)->IsEnabled());
    view->EnableControls(TRUE);
    EXPECT_TRUE(Edit(view, CWebSession_Dialog::kDokumentEdit)->IsEditable());
    EXPECT_TRUE(view->GetDlgItem(CWebSession_Dialog::kBenutzerCombo)->IsEnabled());
}
}  // namespace
