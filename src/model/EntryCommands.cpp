/*
 * Implements the commands that every tree entry type shares, and connects a type's registration to
 * the clipboard functions. The menu builders turn (id, text) pairs into one popup.
 * RunSharedEntryCommand maps the three ids from copyCommand on to copy, delete and paste. The
 * registered-type functions derive each child's clipboard format from its class name, collect the
 * entry's child lists, and pass both to InsertChildFromDataObject, DropOntoEntry,
 * PasteEntryFromClipboard or CanInsertEntryFromDataObject. The archive helpers read and write a
 * typed child list as one array object and delete a list's entries one at a time.
 */
#include "model/EntryCommands.h"

#include <memory>
#include <vector>

#include "foundation/desktop/MenuFunctions.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/text/ResourceText.h"
#include "model/EntryClipboard.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Exception.h"
#include "platform/Menu.h"
#include "platform/ObArray.h"
#include "platform/UserInterface.h"

namespace
{
constexpr UINT kStrCannotDelete = 19044;
constexpr UINT kStrReallyDelete = 19045;

// The ranges of the items that some entry types insert at run time; a freshly built menu never holds them.
BOOL IsRunTimeItem(UINT id)
{
    // Each range covers 20 ids, and BuildEntryContextMenu drops any item in them, so passing one
    // has no effect.
    return (id >= 13100 && id <= 13119) || (id >= 13200 && id <= 13219);
}
}  // namespace

void BuildEntryContextMenu(CMenu& menu, const std::vector<std::pair<UINT, const char*>>& items)
{
    menu.RemoveAll();
    auto popup = std::make_unique<CMenu>();
    for (const auto& [id, text] : items)
    {
        if (id == 0)
            popup->AppendMenu(MF_SEPARATOR);
        else if (!IsRunTimeItem(id))
            popup->AppendMenu(MF_STRING | MF_ENABLED, id, text);
    }
    // The menu was emptied first, so calling this again rebuilds the menu instead of adding to it;
    // the popup is moved into the menu.
    menu.AppendSubMenu(std::move(popup), "&Popupmenü");
    TidyMenu(&menu);
}

void BuildSharedContextMenu(CMenu& menu, UINT copyCommand, ContextMenuItems ownItems)
{
    BuildSharedContextMenu(menu, copyCommand, std::vector<std::pair<UINT, const char*>>(ownItems));
}

void BuildSharedContextMenu(CMenu& menu, UINT copyCommand, const std::vector<std::pair<UINT, const char*>>& ownItems)
{
    std::vector<std::pair<UINT, const char*>> items;
    // With copyCommand 500 the shared items are 500 Kopieren, 501 Löschen and 501+1 Einfügen,
    // placed before the type's own items; an own item reusing one of these ids would be run as the
    // shared command.
    if (copyCommand != 0)
        items = {{copyCommand, "Kopieren"}, {copyCommand + 1, "Löschen"}, {copyCommand + 2, "Einfügen"}};
    items.insert(items.end(), ownItems.begin(), ownItems.end());
    BuildEntryContextMenu(menu, items);
}

BOOL RunSharedEntryCommand(CTreeEntry* entry, UINT copyCommand, UINT commandId)
{
    if (copyCommand == 0)
        return FALSE;
    if (commandId == copyCommand)
        entry->CopyToClipboard();
    else if (commandId == copyCommand + 1)
        DeleteEntryWithConfirmation(entry);
    else if (commandId == copyCommand + 2)
        entry->PasteFromClipboard();
    else
        return FALSE;
    // TRUE only means the id was one of the three; the result of the copy, delete or paste is not
    // checked.
    return TRUE;
}

namespace
{
// A child's clipboard format: its class name without the leading C.
const char* ChildFormat(const TreeEntryChild& child)
{
    // "CAsciiTable" gives "AsciiTable"; the pointer is simply advanced by one, so the name needs
    // at least one character.
    return child.className + 1;
}

std::vector<const char*> ChildFormats(const TreeEntryType& type)
{
    std::vector<const char*> formats;
    for (const TreeEntryChild& child : type.children)
        formats.push_back(ChildFormat(child));
    return formats;
}
}  // namespace

BOOL InsertRegisteredEntryFromDataObject(CTreeEntry* entry, const TreeEntryType& type, COleDataObject* dataObject,
                                         int index)
{
    // The lists are the entry's own members, which live as long as the entry; a paste reaches them by address.
    std::vector<CObArray*> lists;
    // The reserve keeps &lists.back() valid: without it a later push_back could reallocate and
    // leave earlier CClipboardChildList entries pointing into freed storage.
    lists.reserve(type.children.size());
    std::vector<CClipboardChildList> children;
    for (const TreeEntryChild& child : type.children)
    {
        lists.push_back(entry->GetChildList(child.listName));
        children.push_back({ChildFormat(child), child.className, &lists.back()});
    }
    const CString ownFormat = entry->GetTypeName();
    return InsertChildFromDataObject(entry, dataObject, index, children, ownFormat);
}

BOOL DropOntoRegisteredEntry(CTreeEntry* entry, const TreeEntryType& type, COleDataObject* dataObject,
                             CDocument* document)
{
    const CString ownFormat = entry->GetTypeName();
    return DropOntoEntry(entry, dataObject, document, ownFormat, ChildFormats(type));
}

void PasteRegisteredEntryFromClipboard(CTreeEntry* entry, const TreeEntryType& type)
{
    const CString ownFormat = entry->GetTypeName();
    PasteEntryFromClipboard(entry, ownFormat, ChildFormats(type));
}

BOOL CanInsertIntoRegisteredEntry(CTreeEntry* entry, const TreeEntryType& type, COleDataObject* dataObject)
{
    std::vector<std::pair<const char*, const char*>> formatsAndClasses;
    for (const TreeEntryChild& child : type.children)
        formatsAndClasses.emplace_back(ChildFormat(child), child.className);
    const CString ownFormat = entry->GetTypeName();
    // The entry's own format and class come last, so data that also offers a child format is
    // judged as a child first.
    formatsAndClasses.emplace_back(ownFormat, entry->GetRuntimeClass()->m_lpszClassName);
    return CanInsertEntryFromDataObject(entry, dataObject, formatsAndClasses);
}

COleDataSource* CreateRegisteredDataSource(CTreeEntry* entry)
{
    return CreateEntryDataSource(entry, EntryClipboardFormat(entry->GetTypeName()));
}

BOOL DeleteEntryWithConfirmation(CTreeEntry* entry)
{
    IUserInterface& ui = GetUserInterface();
    // Only a busy entry gets the refusal message; an entry in no list or refusing drops is turned
    // away silently, and the question comes only after all three checks pass.
    if (!entry->IsIdle())
        ui.MessageBox(LoadStr(kStrCannotDelete), CString(), MB_OK);
    if (!entry->GetOwnerList() || !entry->IsIdle() || !entry->AcceptsDrop())
        return FALSE;
    if (ui.MessageBox(LoadStr(kStrReallyDelete), CString(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return FALSE;
    return entry->RemoveAndDelete();
}

BOOL IsObjectOfClass(const CObject* object, const char* className)
{
    // An unknown name gives no class and so FALSE, as does a null object.
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return object && cls && object->IsKindOf(cls) ? TRUE : FALSE;
}

void ReadTypedList(CTreeEntry* owner, CArchive& ar, CObArray* list, const char* className, BOOL withLists)
{
    if (!withLists)
        return;
    const CRuntimeClass* entryClass = CRuntimeClass::FromName(className);
    // An unknown class name, or one not derived from CTreeEntry, aborts the read with a badClass
    // archive exception instead of returning.
    if (!entryClass || !entryClass->IsDerivedFrom(RUNTIME_CLASS(CTreeEntry)))
        CArchiveException::Throw(CArchiveException::badClass, ar.m_strFileName);
    std::unique_ptr<CObArray> read(ar.ReadOwnedList(RUNTIME_CLASS(CObArray), entryClass));
    if (!read)
        return;
    // Null elements are skipped; every other one joins the caller's list and gets that list, the
    // owner as parent and the owner's document.
    for (int i = 0; i < read->GetSize(); ++i)
    {
        auto* entry = static_cast<CTreeEntry*>(read->GetAt(i));
        if (!entry)
            continue;
        list->Add(entry);
        entry->SetOwnerList(list);
        entry->SetParent(owner);
        entry->AttachToDocument(owner->FindDocument());
    }
}

void WriteTypedList(CArchive& ar, const CObArray* list, BOOL withLists)
{
    if (withLists)
        ar.WriteObject(list);
}

void DeleteEntriesInOrder(CObArray* list)
{
    for (int i = 0; i < list->GetSize(); ++i)
    {
        // The try lets a CException thrown while deleting one entry be reported while the loop
        // goes on to the next; RemoveAll then clears the stale pointers.
        try
        {
            delete list->GetAt(i);
        }
        catch (const CException& error)
        {
            ReportError(error.GetErrorText(), CString(), 0);
        }
    }
    list->RemoveAll();
}
