#pragma once
// A project document holding a session server with a folder of users and a folder of sessions, for the tests of
// the web entries.

#include "model/ModelFixtures.h"
#include "model/Projekt.h"
#include "model/XML_Quorvel_Dokument.h"
#include "web/AddChild.h"
#include "web/SessionServer.h"
#include "web/WebSession.h"
#include "web/WebSessions.h"
#include "web/WebUser.h"
#include "web/WebUsers.h"

namespace webtest
{
class WebProject : public modeltest::ClipboardProject
{
public:
    // FALSE when the document could not be made; CloseProject is due either way.
    BOOL OpenWebProject()
    {
        if (!OpenProject())
            return FALSE;
        server = new CSessionServer;
        server->SetName("Server");
        CObArray* list = document->GetProjekt()->GetFolders();
        server->AddToList(&list, document->GetProjekt(), FALSE);
        users = AddChild<CWebUsers>(server->GetWebUsers(), server);
        users->SetName("Benutzer");
        sessions = AddChild<CWebSessions>(server->GetWebSessions(), server);
        sessions->SetName("Sitzungen");
        view.hints.clear();
        return TRUE;
    }

    CWebUser* AddUser(const CString& login, const CString& password = "")
    {
        auto* user = AddChild<CWebUser>(users->GetWebUsers(), users);
        user->SetAnmeldename(login);
        user->SetPasswort(password);
        // The user announces the login name it entered the tree with.
        user->OnInserted();
        return user;
    }

    CWebSession* AddSession(const CString& user, const CString& document = "")
    {
        auto* session = AddChild<CWebSession>(sessions->GetWebSessions(), sessions);
        session->SetBenutzer(user);
        session->SetDokument(document);
        return session;
    }

    CSessionServer* server = nullptr;
    CWebUsers* users = nullptr;
    CWebSessions* sessions = nullptr;
};
}  // namespace webtest
