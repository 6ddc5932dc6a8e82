// Copy, paste, drop and the context commands of the web entries in an open project.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/containers/ArchiveCopy.h"
#include "model/DataNote.h"
#include "model/EntryClipboard.h"
#include "model/Folder.h"
#include "platform/Clipboard.h"
#include "platform/Menu.h"
#include "platform/UserInterface.h"
#include "support/TestSupport.h"
#include "web/WebFixtures.h"

namespace
{
class WebClipboardTest : public ::testing::Test, public webtest::WebProject
{
protected:
    void SetUp() override
    {
        // The scripted interface takes the place of the global one for the test, and the previous
        // one is kept for restoring.
        m_previousUi = SetUserInterface(&ui);
        ASSERT_TRUE(OpenWebProject());
    }
    void TearDown() override
    {
        CloseProject();
        // Restored after the project is closed, so closing still runs against the scripted
        // interface.
        SetUserInterface(m_previousUi);
    }

    // The labels of the list's entries, in order.
    static std::vector<std::string> Labels(CObArray* list)
    {
        std::vector<std::string> labels;
        for (int i = 0; i < list->GetSize(); ++i)
            labels.emplace_back(static_cast<CTreeEntry*>(list->GetAt(i))->GetTreeLabel().c_str());
        return labels;
    }

    // Collects the questions and messages the code asks, and gives back the answers pushed with
    // PushAnswer.
    CScriptedUserInterface ui;

private:
    IUserInterface* m_previousUi = nullptr;
};

TEST_F(WebClipboardTest, PastedUsersGoBehindTheTargetUserOrFirstIntoTheFolder)
{
    CWebUser* anna = AddUser("anna");
    AddUser("bert");
    anna->CopyToClipboard();
    // Pasting on a user puts the copy right behind it, giving anna, anna, bert.
    anna->PasteFromClipboard();
    EXPECT_EQ(Labels(users->GetWebUsers()), (std::vector<std::string>{"anna", "anna", "bert"}));
    // Pasting on the folder puts the copy first.
    users->PasteFromClipboard();
    EXPECT_EQ(Labels(users->GetWebUsers()), (std::vector<std::string>{"anna", "anna", "anna", "bert"}));
    auto* pasted = static_cast<CWebUser*>(users->GetWebUsers()->GetAt(0));
    EXPECT_NE(pasted, anna);
    EXPECT_EQ(pasted->GetParent(), users);
    ASSERT_NE(pasted->GetDataNote(), nullptr);
    // The copy's data note id differs from the original's.
    EXPECT_NE(pasted->GetDataNote()->GetId(), anna->GetDataNote()->GetId()) << "a pasted copy gets its own id";
    EXPECT_TRUE(document->IsModified());

    // A user goes into user folders only.
    sessions->PasteFromClipboard();
    server->PasteFromClipboard();
    EXPECT_EQ(sessions->GetWebSessions()->GetSize(), 0);
    // The server still holds only its one user folder.
    EXPECT_EQ(server->GetWebUsers()->GetSize(), 1);
    CWebSession* session = AddSession("anna");
    session->PasteFromClipboard();
    EXPECT_EQ(sessions->GetWebSessions()->GetSize(), 1);
}

TEST_F(WebClipboardTest, ACopiedUserFolderArrivesEmptyAndASessionFolderWithItsSessions)
{
    AddUser("anna");
    AddUser("bert");
    AddUser("carl");
    users->CopyToClipboard();
    // The copied folder arrives first on the server, keeps its name and brings none of its three
    // users.
    server->PasteFromClipboard();
    ASSERT_EQ(server->GetWebUsers()->GetSize(), 2);
    auto* copy = static_cast<CWebUsers*>(server->GetWebUsers()->GetAt(0));
    EXPECT_NE(copy, users);
    EXPECT_EQ(copy->GetName(), "Benutzer");
    EXPECT_FALSE(copy->HasWebUsers());
    EXPECT_EQ(users->GetWebUsers()->GetSize(), 3);

    AddSession("anna", "a.html");
    // The spaces in " bert " stay as they are and show up in the copied session's label.
    AddSession(" bert ", "b.html");
    sessions->CopyToClipboard();
    server->PasteFromClipboard();
    ASSERT_EQ(server->GetWebSessions()->GetSize(), 2);
    auto* sessionCopy = static_cast<CWebSessions*>(server->GetWebSessions()->GetAt(0));
    // A session folder's copy, unlike a user folder's, brings its sessions along in their order.
    EXPECT_EQ(Labels(sessionCopy->GetWebSessions()), (std::vector<std::string>{"anna-a.html", " bert -b.html"}));
}

TEST_F(WebClipboardTest, ASessionServerIsPastedNowhere)
{
    server->CopyToClipboard();
    // The server copy is offered to every entry, the project included, and none of them takes it.
    for (CTreeEntry* target : std::vector<CTreeEntry*>{server, users, sessions, a, document->GetProjekt()})
        target->PasteFromClipboard();
    // The project keeps its three folders and the server keeps one folder of each kind.
    EXPECT_EQ(document->GetProjekt()->GetFolders()->GetSize(), 3);
    EXPECT_EQ(server->GetWebUsers()->GetSize(), 1);
    EXPECT_EQ(server->GetWebSessions()->GetSize(), 1);
}

TEST_F(WebClipboardTest, DataSourceHoldsTheArchiveFormUnderTheTypesFormatOnly)
{
    AddSession("anna");
    std::unique_ptr<COleDataSource> source(sessions->CreateDataSource());
    ASSERT_NE(source, nullptr);
    const std::vector<CString> formats = source->GetBlocks().EnumFormats();
    // Exactly one format is offered, named after the type, and it holds the same bytes as
    // serializing the entry.
    ASSERT_EQ(formats.size(), 1u);
    EXPECT_EQ(formats.front(), "WebSessions");
    EXPECT_EQ(*source->GetBlocks().GetData("WebSessions"), SerializeToBytes(*sessions, ""));

    // A block that claims another version pastes nothing.
    std::vector<BYTE> bytes = SerializeToBytes(*AddUser("x"), "");
    // Changing the first byte makes the block claim another version.
    bytes[0] = 2;
    COleDataSource foreign;
    foreign.CacheGlobalData(EntryClipboardFormat("WebUser"), bytes);
    COleDataObject data;
    data.Attach(&foreign.GetBlocks());
    // Read straight from a data object, the altered block yields no entry.
    EXPECT_EQ(CWebUser::ReadFromClipboard(&data), nullptr);
    foreign.SetClipboard();
    const int before = users->GetWebUsers()->GetSize();
    // Put on the clipboard and pasted, it adds no user either.
    users->PasteFromClipboard();
    EXPECT_EQ(users->GetWebUsers()->GetSize(), before);
}

TEST_F(WebClipboardTest, MovingAUserFolderKeepsItsUsersAndTheirIds)
{
    CWebUser* anna = AddUser("anna");
    AddUser("bert");
    auto* second = webtest::AddChild<CWebUsers>(server->GetWebUsers(), server);
    second->SetName("Zweiter");
    const int folderId = users->GetDataNote()->GetId();
    const int annaId = anna->GetDataNote()->GetId();

    std::unique_ptr<COleDataSource> source(users->CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    // Dropping the users folder onto the second folder moves it to just behind that folder.
    ASSERT_TRUE(MoveEntryByDrop(users, second, &data, document));
    ASSERT_EQ(server->GetWebUsers()->GetSize(), 2);
    auto* moved = static_cast<CWebUsers*>(server->GetWebUsers()->GetAt(1));
    EXPECT_EQ(moved->GetName(), "Benutzer");
    EXPECT_EQ(Labels(moved->GetWebUsers()), (std::vector<std::string>{"anna", "bert"}));
    EXPECT_EQ(moved->GetDataNote()->GetId(), folderId);
    auto* movedAnna = static_cast<CWebUser*>(moved->GetWebUsers()->GetAt(0));
    // The moved entries are the same objects, with the parent, the owner list and the ids all
    // updated, so lookups by id still find them.
    EXPECT_EQ(movedAnna, anna) << "the users themselves move";
    EXPECT_EQ(movedAnna->GetParent(), moved);
    EXPECT_EQ(movedAnna->GetOwnerList(), moved->GetWebUsers());
    EXPECT_EQ(movedAnna->GetDataNote()->GetId(), annaId);
    EXPECT_EQ(document->FindEntryById(annaId), movedAnna);
    EXPECT_EQ(document->FindEntryById(folderId), moved);

    // Copied by a drop, a folder still arrives empty.
    std::unique_ptr<COleDataSource> again(moved->CreateDataSource());
    COleDataObject copyData;
    copyData.Attach(&again->GetBlocks());
    // A copy dropped on the server goes first and, like a pasted one, holds no users.
    ASSERT_TRUE(CopyEntryByDrop(server, &copyData, DROPEFFECT_COPY, document));
    ASSERT_EQ(server->GetWebUsers()->GetSize(), 3);
    EXPECT_FALSE(static_cast<CWebUsers*>(server->GetWebUsers()->GetAt(0))->HasWebUsers());
}

TEST_F(WebClipboardTest, ADropThatPlacesNothingKeepsTheMovedEntry)
{
    CWebUser* anna = AddUser("anna");
    std::unique_ptr<COleDataSource> source(anna->CreateDataSource());
    COleDataObject data;
    data.Attach(&source->GetBlocks());
    // A session folder takes no user.
    EXPECT_FALSE(MoveEntryByDrop(anna, sessions, &data, document));
    EXPECT_EQ(users->GetWebUsers()->GetSize(), 1);
    EXPECT_EQ(users->GetWebUsers()->GetAt(0), anna);
    EXPECT_TRUE(IsLiveTreeEntry(anna));
}

TEST_F(WebClipboardTest, CreationCommandsPutNewEntriesInTheirPlaces)
{
    users->OnContextCommand(CWebUsers::kCmdNewWebUser);
    users->OnContextCommand(CWebUsers::kCmdNewWebUser);
    ASSERT_EQ(users->GetWebUsers()->GetSize(), 2);
    for (int i = 0; i < 2; ++i)
    {
        auto* user = dynamic_cast<CWebUser*>(users->GetWebUsers()->GetAt(i));
        ASSERT_NE(user, nullptr);
        // A new user starts with the automatic logout at "1:00".
        EXPECT_EQ(user->GetAutomatischAusloggen(), "1:00");
    }
    const int firstId = static_cast<CTreeEntry*>(users->GetWebUsers()->GetAt(0))->GetDataNote()->GetId();
    EXPECT_LT(firstId, static_cast<CTreeEntry*>(users->GetWebUsers()->GetAt(1))->GetDataNote()->GetId())
        << "new users go to the end in the order they were made";

    sessions->OnContextCommand(CWebSessions::kCmdNewWebSession);
    CObject* first = sessions->GetWebSessions()->GetAt(0);
    sessions->OnContextCommand(CWebSessions::kCmdNewWebSession);
    ASSERT_EQ(sessions->GetWebSessions()->GetSize(), 2);
    // Each new session is inserted at the front, so the first one made moves to index 1.
    EXPECT_EQ(sessions->GetWebSessions()->GetAt(1), first) << "a new session goes first";
    auto* session = dynamic_cast<CWebSession*>(first);
    ASSERT_NE(session, nullptr);
    // A new session has never been accessed, so its last access date is invalid.
    EXPECT_EQ(session->GetLetzterZugriff().GetStatus(), COleDateTime::invalid);

    server->OnContextCommand(CSessionServer::kCmdNewWebUsers);
    server->OnContextCommand(CSessionServer::kCmdNewWebSessions);
    ASSERT_EQ(server->GetWebUsers()->GetSize(), 2);
    // The server's new folders also go first, which pushes the existing users folder to index 1.
    EXPECT_EQ(server->GetWebUsers()->GetAt(1), users);
    EXPECT_NE(dynamic_cast<CWebUsers*>(server->GetWebUsers()->GetAt(0)), nullptr);
    ASSERT_EQ(server->GetWebSessions()->GetSize(), 2);
    EXPECT_NE(dynamic_cast<CWebSessions*>(server->GetWebSessions()->GetAt(0)), nullptr);
}

TEST_F(WebClipboardTest, ContextMenusHoldTheSharedAndTheCreationCommands)
{
    struct Case
    {
        CTreeEntry* entry;
        std::vector<std::string> items;
    };
    CWebUser* user = AddUser("anna");
    CWebSession* session = AddSession("anna");
    const Case cases[] = {
        {server, {"Kopieren", "Löschen", "Einfügen", "Neuer Ordner Benutzer", "Neuer Ordner für Sessions"}},
        {users, {"Kopieren", "Löschen", "Einfügen", "Neuer Benutzer"}},
        {user, {"Kopieren", "Löschen", "Einfügen"}},
        {sessions, {"Kopieren", "Löschen", "Einfügen", "Neue Session"}},
        {session, {"Kopieren", "Löschen", "Einfügen"}},
    };
    for (const Case& c : cases)
    {
        CMenu* menu = c.entry->LoadContextMenu();
        ASSERT_NE(menu, nullptr);
        CMenu* popup = menu->GetSubMenu(0);
        ASSERT_NE(popup, nullptr);
        std::vector<std::string> items;
        for (int i = 0; i < popup->GetMenuItemCount(); ++i)
        {
            CString text;
            popup->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            items.emplace_back(text.c_str());
        }
        // The type name tells which entry's menu differs.
        EXPECT_EQ(items, c.items) << c.entry->GetTypeName();
    }
    // Each type has its own copy command id.
    EXPECT_EQ(server->GetCopyCommandId(), 19141u);
    EXPECT_EQ(users->GetCopyCommandId(), 19116u);
    EXPECT_EQ(user->GetCopyCommandId(), 19109u);
    EXPECT_EQ(sessions->GetCopyCommandId(), 19125u);
    EXPECT_EQ(session->GetCopyCommandId(), 19133u);
}

TEST_F(WebClipboardTest, DeletingAsksFirstAndTakesTheChildrenAlong)
{
    CWebUser* anna = AddUser("anna");
    // The pushed answer is given to the confirmation question; with No nothing is deleted.
    ui.PushAnswer(IDNO);
    // The command right after copy is the one that deletes here.
    anna->OnContextCommand(CWebUser::kCmdCopy + 1);
    EXPECT_EQ(users->GetWebUsers()->GetSize(), 1);
    ASSERT_FALSE(ui.Requests().empty());
    EXPECT_EQ(ui.Requests().back().text, "Eintrag wirklich löschen?");

    ui.PushAnswer(IDYES);
    // With Yes the folder is deleted, and its user goes with it and is no longer live.
    users->OnContextCommand(CWebUsers::kCmdCopy + 1);
    EXPECT_EQ(server->GetWebUsers()->GetSize(), 0);
    EXPECT_FALSE(IsLiveTreeEntry(anna));
}
}  // namespace

namespace
{
TEST_F(WebClipboardTest, AProjectFileKeepsTheServerWithItsFoldersUsersAndSessions)
{
    CWebUser* user = AddUser("aberg", "pw");
    user->SetProperty("Ist Andminstrator", "1");
    AddSession("aberg", "index.html");
    const CString xml = document->BuildProjectXml();
    // The project XML must contain the server's folder element.
    EXPECT_NE(xml.Find("<Folder TypeOf=\"SessionServer\">"), -1) << xml.str();

    qvtest::TempDir folder;
    const std::string path = (folder / "web.quorv").string();
    ASSERT_TRUE(document->OnSaveDocument(CString(path)));
    CXML_Quorvel_Dokument loaded;
    // The loaded document is added to the template for the test and removed again at the end.
    docTemplate.AddDocument(&loaded);
    ASSERT_TRUE(loaded.OnOpenDocument(CString(path)));
    // Rebuilt from the saved file, the XML matches the original exactly.
    EXPECT_EQ(loaded.BuildProjectXml(), xml);
    CObArray* folders = loaded.GetProjekt()->GetFolders();
    ASSERT_EQ(folders->GetSize(), 3);
    // The server is the third folder of the loaded project.
    auto* server = dynamic_cast<CSessionServer*>(folders->GetAt(2));
    ASSERT_NE(server, nullptr);
    auto* readUsers = static_cast<CWebUsers*>(server->GetWebUsers()->GetAt(0));
    auto* readUser = static_cast<CWebUser*>(readUsers->GetWebUsers()->GetAt(0));
    // The password survives saving and loading.
    EXPECT_EQ(readUser->GetPasswort(), "pw");
    EXPECT_TRUE(IsLiveTreeEntry(readUser));
    docTemplate.RemoveDocument(&loaded);
}
}  // namespace
