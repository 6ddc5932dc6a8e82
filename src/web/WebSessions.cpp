/*
 * Implements the folder of web sessions: its registration, one new-session command, its label, a
 * name field and one child list of sessions.
 */
#include "web/WebSessions.h"

#include "foundation/text/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CWebSessions, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CWebSessions, .typeName = "WebSessions", .image = 19121, .copyCommand = CWebSessions::kCmdCopy,
                    .children = {{"CWebSession", "WebSession"}}, .editorView = "CWebSessions_Dialog");

CWebSessions::~CWebSessions()
{
    // Runs before the member destructors, while m_webSessions still holds its entries.
    DeleteChildLists();
}

std::vector<CTreeEntry::NewChildCommand> CWebSessions::GetNewChildCommands() const
{
    // "WebSession" is the list name from GetChildLists, so the new session goes into
    // m_webSessions.
    return {{kCmdNewWebSession, "Neue Session", "WebSession"}};
}

CString CWebSessions::GetTreeLabel() const
{
    return LoadStr(19136);
}

const EntryFieldList& CWebSessions::GetFields() const
{
    using T = CWebSessions;
    // Built once on the first call and shared by every folder. It holds member pointers, not
    // values.
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "WebSessions", &T::m_nCurrentVersion, &T::m_nStoreVersion, {EntryField::Text("Name", &T::m_strName)});
    return fields;
}

const EntryChildLists& CWebSessions::GetChildLists() const
{
    using T = CWebSessions;
    // The list's name is singular, as the project files have it.
    static const EntryChildLists lists = {EntryChildList::Of("WebSession", "CWebSession", &T::m_webSessions)};
    return lists;
}

CWebSessions* CWebSessions::ReadFromClipboard(COleDataObject* dataObject)
{
    return ReadOwnFormat<CWebSessions>(dataObject);
}
