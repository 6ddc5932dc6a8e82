#include "web/WebUsers.h"

#include "foundation/text/ResourceText.h"
#include "model/NewChildEntry.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CWebUsers, CTreeEntry, 1)
REGISTER_TREE_ENTRY(CWebUsers, .typeName = "WebUsers", .image = 19112, .copyCommand = CWebUsers::kCmdCopy,
                    .children = {{"CWebUser", "WebUsers"}}, .editorView = "CWebUsers_Dialog");

namespace
{
// The list holds users, though it bears the folder's own type name.
const char* const kUserList = "WebUsers";
}  // namespace

CWebUsers::~CWebUsers()
{
    DeleteChildLists();
}

std::vector<CTreeEntry::NewChildCommand> CWebUsers::GetNewChildCommands() const
{
    return {{kCmdNewWebUser, "Neuer Benutzer", kUserList}};
}

int CWebUsers::OnContextCommand(UINT commandId)
{
    if (commandId != kCmdNewWebUser)
        return CWebEntry::OnContextCommand(commandId);
    // The list's name is the folder's type name, so the new entry is named by its own type. New users go to the
    // end of the list, in the order they were made; pasted ones go first.
    CObArray* list = &m_webUsers;
    NewChildEntry scope(this, &list, "WebUser", TRUE);
    scope.SetSelect(1);
    return 0;
}

CString CWebUsers::GetTreeLabel() const
{
    return LoadStr(19120);
}

const EntryFieldList& CWebUsers::GetFields() const
{
    using T = CWebUsers;
    static const EntryFieldList fields = EntryFieldList::ForEntry(
        "WebUsers", &T::m_nCurrentVersion, &T::m_nStoreVersion, {EntryField::Text("Name", &T::m_strName)});
    return fields;
}

const EntryChildLists& CWebUsers::GetChildLists() const
{
    using T = CWebUsers;
    // The list does not travel in the archive form, and a project file keeps nested user folders in it.
    static const EntryChildLists lists = {
        EntryChildList::Of(kUserList, "CWebUser", &T::m_webUsers).TakesAnyTypeFromXml()};
    return lists;
}

CWebUsers* CWebUsers::ReadFromClipboard(COleDataObject* dataObject)
{
    return ReadOwnFormat<CWebUsers>(dataObject);
}
