/*
 * Implements the session server entry: its registration with the tree factory, two new-folder
 * commands, its label, a name field and two child lists that hold its user and session folders.
 * The field and list tables are function-local statics, built once on the first call and shared by
 * every server, so they hold member pointers rather than values.
 */
#include "web/SessionServer.h"

#include "foundation/text/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CSessionServer, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CSessionServer, .typeName = "SessionServer", .image = 19137,
                    .copyCommand = CSessionServer::kCmdCopy,
                    .children = {{"CWebUsers", "WebUsers"}, {"CWebSessions", "WebSessions"}},
                    .editorView = "CSessionServer_Dialog");

CSessionServer::~CSessionServer()
{
    // Runs before the member destructors, while both CObArray lists still hold their entries.
    DeleteChildLists();
}

std::vector<CTreeEntry::NewChildCommand> CSessionServer::GetNewChildCommands() const
{
    // The last value of each command is a list name from GetChildLists, which picks the list the
    // new folder goes into.
    return {{kCmdNewWebUsers, "Neuer Ordner Benutzer", "WebUsers"},
            {kCmdNewWebSessions, "Neuer Ordner für Sessions", "WebSessions"}};
}

CString CSessionServer::GetTreeLabel() const
{
    return LoadStr(19104);
}

const EntryFieldList& CSessionServer::GetFields() const
{
    using T = CSessionServer;
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "SessionServer", &T::m_nCurrentVersion, &T::m_nStoreVersion, {EntryField::Text("Name", &T::m_strName)});
    return fields;
}

const EntryChildLists& CSessionServer::GetChildLists() const
{
    using T = CSessionServer;
    // Neither list travels in the archive form, and a project file has always been free to put any type into them.
    static const EntryChildLists lists = {
        EntryChildList::Of("WebUsers", "CWebUsers", &T::m_webUsers).TakesAnyTypeFromXml(),
        EntryChildList::Of("WebSessions", "CWebSessions", &T::m_webSessions).TakesAnyTypeFromXml(),
    };
    return lists;
}

CSessionServer* CSessionServer::ReadFromClipboard(COleDataObject* dataObject)
{
    return ReadOwnFormat<CSessionServer>(dataObject);
}
