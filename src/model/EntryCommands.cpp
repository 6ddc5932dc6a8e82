#include "model/EntryCommands.h"

#include <memory>

#include "foundation/MenuFunctions.h"
#include "foundation/ResourceText.h"
#include "foundation/ShellServices.h"
#include "model/TreeDocument.h"
#include "model/TreeEntry.h"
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
    return (id >= 13100 && id <= 13119) || (id >= 13200 && id <= 13219);
}
}  // namespace

void BuildEntryContextMenu(CMenu& menu, std::initializer_list<std::pair<UINT, const char*>> items)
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
    menu.AppendSubMenu(std::move(popup), "&Popupmenü");
    TidyMenu(&menu);
}

BOOL DeleteEntryWithConfirmation(CTreeEntry* entry)
{
    IUserInterface& ui = GetUserInterface();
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
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    return object && cls && object->IsKindOf(cls) ? TRUE : FALSE;
}

void ReadTypedList(CTreeEntry* owner, CArchive& ar, CObArray* list, const char* className, BOOL withLists)
{
    if (!withLists)
        return;
    const CRuntimeClass* entryClass = CRuntimeClass::FromName(className);
    if (!entryClass || !entryClass->IsDerivedFrom(RUNTIME_CLASS(CTreeEntry)))
        CArchiveException::Throw(CArchiveException::badClass, ar.m_strFileName);
    std::unique_ptr<CObArray> read(ar.ReadOwnedList(RUNTIME_CLASS(CObArray), entryClass));
    if (!read)
        return;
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

CTreeEntry* PreviousShownChildIn(std::initializer_list<CObArray*> lists, const CTreeEntry* child)
{
    CTreeEntry* lastShown = nullptr;
    for (CObArray* list : lists)
    {
        for (int i = 0; i < list->GetSize(); ++i)
        {
            CTreeEntry* entry = DynamicDownCast<CTreeEntry>(list->GetAt(i));
            if (!entry)
                continue;
            if (entry == child)
                return lastShown;
            if (entry->IsShownInTree())
                lastShown = entry;
        }
    }
    return lastShown;
}
