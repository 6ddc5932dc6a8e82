// The web entries in a project window: their items, their editor views and their creation commands.
#include <gtest/gtest.h>

#include <vector>

#include "controls/NotifyChangeEdit.h"
#include "controls/WxConvert.h"
#include "model/CurrentEntry.h"
#include "model/Projekt.h"
#include "shell/views/ProjectWindowFixture.h"
#include "shell/views/ProjectWindowMessages.h"
#include "web/AddChild.h"
#include "web/SessionServer.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"
#include "web/views/WebUser_Dialog.h"

namespace
{
// Fixture: a web server holding a users folder with one user and a sessions folder with one
// session whose user is that user's login. All entries are added before OpenWindow so the window
// builds its items from them.
class WebProjectTreeTest : public projecttest::ProjectWindowFixture
{
protected:
    void SetUp() override
    {
        OpenDocument();
        CProjekt* project = document->GetProjekt();
        server = webtest::AddChild<CSessionServer>(project->GetFolders(), project);
        users = webtest::AddChild<CWebUsers>(server->GetWebUsers(), server);
        user = webtest::AddChild<CWebUser>(users->GetWebUsers(), users);
        user->SetAnmeldename("aberg");
        // Called only after the login is set, as for an entry that has just been inserted.
        user->OnInserted();
        sessions = webtest::AddChild<CWebSessions>(server->GetWebSessions(), server);
        session = webtest::AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
        session->SetBenutzer("aberg");
        session->SetDokument("index.html");
        OpenWindow();
        // Expands the three folders so the user and session items are present before the tests
        // look them up.
        for (CTreeEntry* entry : std::vector<CTreeEntry*>{server, users, sessions})
            tree->Expand(Item(entry));
    }
    void TearDown() override { CloseWindow(); }

    // Reads the tree text of the entry's item and converts it to CString so it compares with
    // string literals.
    CString Label(CTreeEntry* entry) { return CStringFromWx(tree->GetItemText(Item(entry))); }

    CSessionServer* server = nullptr;
    CWebUsers* users = nullptr;
    CWebUser* user = nullptr;
    CWebSessions* sessions = nullptr;
    CWebSession* session = nullptr;
};

TEST_F(WebProjectTreeTest, EntriesShowTheirLabelsAndViews)
{
    EXPECT_EQ(Label(server), "Web-Server");
    EXPECT_EQ(Label(users), "Ordner Benutzer");
    EXPECT_EQ(Label(user), "aberg");
    EXPECT_EQ(Label(sessions), "Sessions");
    // The session label joins user and document with a hyphen: "aberg" and "index.html" give
    // "aberg-index.html".
    EXPECT_EQ(Label(session), "aberg-index.html");

    // Selecting an item puts that entry's editor view in the right pane, bound to the entry.
    tree->SelectItem(Item(user));
    auto* view = dynamic_cast<CWebUser_Dialog*>(tree->GetRightPane());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetTreeEntry(), user);
    auto* login = dynamic_cast<CNotifyChangeEdit*>(view->GetDlgItem(CWebUser_Dialog::kAnmeldenameEdit));
    ASSERT_NE(login, nullptr);

    // Typing renames the item at once; leaving the user tells the sessions the new login name.
    login->ChangeValue("bberg");
    // The window handles the Modified message and reports it as handled; while the user is still
    // being edited, its label shows the new login after "-> ".
    EXPECT_TRUE(window->OnCommand(ProjectMessage::Modified()));
    EXPECT_EQ(Label(user), "-> bberg");
    // Selecting another item leaves the user, and only then does the session's user follow the new
    // login.
    tree->SelectItem(Item(session));
    EXPECT_EQ(session->GetBenutzer(), "bberg");
    EXPECT_TRUE(document->IsModified());
}

TEST_F(WebProjectTreeTest, CreationCommandsAddAndSelectTheNewEntry)
{
    tree->SelectItem(Item(users));
    // The command runs on the folder: the new user goes in after the fixture's one at index 1,
    // becomes the current entry, and has its view shown.
    users->OnContextCommand(CWebUsers::kCmdNewWebUser);
    ASSERT_EQ(users->GetWebUsers()->GetSize(), 2);
    auto* created = static_cast<CTreeEntry*>(users->GetWebUsers()->GetAt(1));
    EXPECT_TRUE(Item(created).IsOk());
    EXPECT_EQ(theCurrentEntry, created);
    EXPECT_NE(dynamic_cast<CWebUser_Dialog*>(tree->GetRightPane()), nullptr);

    // The server gets a second sessions folder, and the first one keeps its tree item.
    server->OnContextCommand(CSessionServer::kCmdNewWebSessions);
    ASSERT_EQ(server->GetWebSessions()->GetSize(), 2);
    EXPECT_TRUE(Item(static_cast<CTreeEntry*>(server->GetWebSessions()->GetAt(0))).IsOk());
}
}  // namespace
