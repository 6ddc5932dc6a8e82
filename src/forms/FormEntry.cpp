/*
 * Implements the behaviour that form layout entries share, driven by two per-type hooks. Rules()
 * supplies the clipboard, drop, menu and command tables, and ListSlot() exposes the child list
 * pointers that GetChildLists() declares. The XML and archive paths, deletion, the visitor walks
 * and the tree checks all go list by list through those slots, so a subclass that declares a list
 * must also answer its name in ListSlot. Archive loading needs SerializeHead first, then
 * SerializeDataNote before any SerializeDataNoteAgain.
 */
#include "forms/FormEntry.h"

#include <tinyxml2.h>

#include <algorithm>
#include <memory>

#include "forms/FormClipboard.h"
#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "model/DataNote.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/SaveAll.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"
#include "platform/Exception.h"
#include "platform/Menu.h"

IMPLEMENT_DYNAMIC(CFormEntry, CTreeEntry)

namespace
{
// Walks one child list against its current size; a child that raises ends the walk of this list only.
template <typename Visit>
void WalkList(CObArray* list, Visit visit)
{
    if (!list)
        return;
    try
    {
        for (int i = 0; i < list->GetSize(); ++i)
        {
            if (CTreeEntry* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
                visit(child);
        }
    }
    catch (const CException&)
    {
    }
}
}  // namespace

// Scans the inclusive ranges in turn; a single id is stored as a range with equal ends, so {2003,
// 2003} matches only 2003, while 13004 falls inside {13003, 13007}.
BOOL FormRules::Enables(UINT commandId) const
{
    for (const auto& [first, last] : enabled)
    {
        if (commandId >= first && commandId <= last)
            return TRUE;
    }
    return FALSE;
}

// Every drawing element gets the same rules and only ownFormat differs, so a paste puts an entry
// of the own format behind this one and any of the five element formats into it.
FormRules ElementRules(FormFormat ownFormat)
{
    using F = FormFormat;
    FormRules rules;
    // Each format adds one insert step, one paste format and one drop step, and two trials: the
    // document step before the format's own trial, so trials ends with ten entries.
    for (F format : {F::Text, F::Line, F::Bitmap, F::Group, F::Settings})
    {
        rules.insert.push_back({format});
        rules.trials.push_back(kFormDocumentStep);
        rules.trials.push_back(Trial(format));
        rules.pasteList.push_back(format);
        rules.drop.push_back({format});
    }
    rules.ownFormat = ownFormat;
    rules.menu = {{CFormEntry::kCmdCopy, "&Kopieren"},
                  {CFormEntry::kCmdDelete, "&Löschen"},
                  {CFormEntry::kCmdPaste, "&Einfügen"}};
    // These are the three shared commands plus five ranges of five ids each; kCmdPrint (13001)
    // lies in none of them, so Enables answers FALSE for it.
    rules.enabled = {{2000, 2001}, {2003, 2003}, {13003, 13007}, {13103, 13107}, {13203, 13207}, {13303, 13307}};
    // A drawing element's creation commands create nothing.
    rules.noEffect = {13003, 13004, 13005, 13006, 13007};
    return rules;
}

// The base rules are empty: Enables is FALSE for every id, the menu has no items and paste does
// nothing.
const FormRules& CFormEntry::Rules() const
{
    static const FormRules none;
    return none;
}

BOOL CFormEntry::InsertFromDataObject(COleDataObject* dataObject, int index)
{
    return InsertFormEntryFromDataObject(this, dataObject, index, Rules().insert);
}

BOOL CFormEntry::CanInsertFromDataObject(COleDataObject* dataObject, int)
{
    return CanInsertFormEntry(this, dataObject, Rules().trials);
}

void CFormEntry::PasteFromClipboard()
{
    // The paste does nothing when the type lists no paste formats, as with the base rules.
    if (!Rules().pasteList.empty())
        PasteFormEntryFromClipboard(this, Rules().ownFormat, Rules().pasteList);
}

BOOL CFormEntry::DropDataObject(COleDataObject* dataObject, DROPEFFECT, CDocument* document)
{
    return DropOntoFormEntry(this, dataObject, document, Rules().drop);
}

// For example, "Formular_Bitmap" becomes "Formular Bitmap".
CString CFormEntry::GetDisplayTypeName() const
{
    CString name = GetTypeName();
    name.Replace('_', ' ');
    return name;
}

void CFormEntry::EnsureDataNote()
{
    // This is taken before the base call so that the name is set only on a note this call created;
    // a note that already existed keeps its type name.
    const BOOL hadNote = GetDataNote() != nullptr;
    CTreeEntry::EnsureDataNote();
    if (!hadNote && GetDataNote())
        GetDataNote()->SetTypeName(GetDisplayTypeName());
}

CString CFormEntry::GetHelpPage() const
{
    // The name comes from the runtime class, so CFormular_Bitmap gives "FormCFormular_Bitmap.htm".
    return CString("Form") + GetRuntimeClass()->m_lpszClassName + ".htm";
}

// --- XML form -----------------------------------------------------------------------------------------------

BOOL CFormEntry::WriteXml(tinyxml2::XMLNode* parent, const CString& elementName)
{
    // The element is filled completely and is attached to the parent only at the end; each child
    // becomes a sub-element named after its list, which is the name ReadXml searches for.
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement(elementName);
    element->SetAttribute("TypeOf", GetTypeName().c_str());
    GetFields().WriteXml(element, *this);
    for (const EntryChildList& list : GetChildLists())
    {
        WalkList(*ListSlot(list.GetName()),
                 [&](CTreeEntry* child) { child->WriteXml(element, CString(list.GetName())); });
    }
    parent->InsertEndChild(element);
    return TRUE;
}

BOOL CFormEntry::ReadXml(tinyxml2::XMLElement* element)
{
    if (!element)
        return FALSE;
    // A note is made only when the attribute is present and non-empty; StrToInt gives its id.
    if (const char* id = element->Attribute("iID"); id && *id)
    {
        auto* note = new CDataNote;
        note->SetId(StrToInt(id));
        SetDataNote(note);
    }
    GetFields().ReadXml(element, *this);
    for (const EntryChildList& list : GetChildLists())
    {
        CObArray** slot = ListSlot(list.GetName());
        // Only child elements named after this list are taken, in document order.
        for (tinyxml2::XMLElement* child = element->FirstChildElement(list.GetName()); child;
             child = child->NextSiblingElement(list.GetName()))
        {
            const char* typeOf = child->Attribute("TypeOf");
            // A missing TypeOf passes an empty name to the factory; a null result skips that
            // element.
            CTreeEntry* entry = CreateTreeEntry(typeOf ? CString(typeOf) : CString());
            if (!entry)
                continue;
            // The child reads its own subtree before it is attached and appended, so its children
            // are in place when it joins this entry.
            entry->ReadXml(child);
            entry->AttachToDocument(FindDocument());
            entry->OnAfterInsert();
            // The child is appended rather than put in front, which keeps the document order.
            entry->AddToList(slot, this, TRUE);
        }
    }
    return TRUE;
}

// --- archive form -------------------------------------------------------------------------------------------

int CFormEntry::SerializeHead(CArchive& ar, int& storeVersion, std::initializer_list<int> knownVersions)
{
    // The base part and then the version int come first in both directions, and loading must
    // mirror this order.
    CTreeEntry::Serialize(ar);
    if (ar.IsStoring())
    {
        ar << storeVersion;
        return storeVersion;
    }
    int version = 0;
    ar >> version;
    // A full archive clears the entry, lists and note included, before the rest is read into it.
    if (WithLists(ar))
        ResetToDefaults();
    // Nothing tells how long an entry of an unknown version is, so everything after it would be read out of step.
    if (std::find(knownVersions.begin(), knownVersions.end(), version) == knownVersions.end())
        CArchiveException::Throw(CArchiveException::badSchema, ar.m_strFileName);
    // With the flag at 1 the version read is the one written back: a bitmap read as version 1 is
    // stored as 1 again instead of its default 2.
    if (theNoUpdateFlag == 1)
        storeVersion = version;
    return version;
}

void CFormEntry::SerializeDataNote(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteObject(GetDataNote());
    else
        SetDataNote(static_cast<CDataNote*>(ar.ReadOwnedObject(RUNTIME_CLASS(CDataNote))));
}

// Loading goes through ReadReferenceTo with the note already set, so this must follow
// SerializeDataNote in the same archive.
void CFormEntry::SerializeDataNoteAgain(CArchive& ar)
{
    if (ar.IsStoring())
        ar.WriteObject(GetDataNote());
    else
        ar.ReadReferenceTo(GetDataNote());
}

// WithLists(ar) goes to both WriteList and ReadList, and both directions walk the declared lists
// in the same order.
void CFormEntry::SerializeLists(CArchive& ar)
{
    for (const EntryChildList& list : GetChildLists())
    {
        if (ar.IsStoring())
            WriteList(ar, ListSlot(list.GetName()), WithLists(ar));
        else
            ReadList(ar, ListSlot(list.GetName()), WithLists(ar));
    }
}

// --- child lists --------------------------------------------------------------------------------------------

void CFormEntry::DeleteLists()
{
    for (const EntryChildList& list : GetChildLists())
    {
        CObArray** slot = ListSlot(list.GetName());
        // A list that was never asked for is still null and is skipped.
        if (!*slot)
            continue;
        DeleteEntriesInOrder(*slot);
        // The slot is nulled so that a second call skips it and GetChildList creates a fresh list.
        delete *slot;
        *slot = nullptr;
    }
}

void CFormEntry::ResetFormEntry()
{
    DeleteLists();
    GetFields().ResetToDefaults(*this);
    SetDataNote(nullptr);
}

CObArray* CFormEntry::GetChildList(const CString& listName)
{
    // The same array comes back on later calls because it is kept in the slot.
    CObArray** slot = ListSlot(listName);
    if (!slot)
        return nullptr;
    if (!*slot)
        *slot = new CObArray;
    return *slot;
}

BOOL CFormEntry::HasShownChildren()
{
    // A child already found by HasChildren(FALSE) answers at once; otherwise the lists are
    // scanned, and null lists are passed over.
    if (HasChildren(FALSE))
        return TRUE;
    for (const EntryChildList& list : GetChildLists())
    {
        CObArray* children = *ListSlot(list.GetName());
        for (int i = 0; children && i < children->GetSize(); ++i)
        {
            auto* child = DynamicDownCast<CTreeEntry>(children->GetAt(i));
            if (child && child->IsShownInTree())
                return TRUE;
        }
    }
    return FALSE;
}

// --- visitors -------------------------------------------------------------------------------------------

BOOL CFormEntry::AcceptSpider(CSpider* visitor)
{
    // When the shared checks refuse the visitor, the entry and its children are skipped but TRUE
    // is still returned.
    if (!AcceptSpiderCommon(visitor))
        return TRUE;
    if (AsVisitor<CSaveAll>(visitor))
    {
        if (CTreeDocument* document = FindDocument())
            document->OnEntrySaved(this);
    }
    // Children are visited before the entry (post-order), and VisitEntry runs only if the visitor
    // is still active after OnVisit.
    for (const EntryChildList& list : GetChildLists())
        WalkList(*ListSlot(list.GetName()), [visitor](CTreeEntry* child) { child->AcceptSpider(visitor); });
    visitor->OnVisit();
    if (visitor->IsActive())
        visitor->VisitEntry(this);
    return TRUE;
}

BOOL CFormEntry::SpiderChildren(CSpider* visitor)
{
    // This is the same child walk as in AcceptSpider, without the shared checks, the save notice
    // and the visit of this entry.
    for (const EntryChildList& list : GetChildLists())
        WalkList(*ListSlot(list.GetName()), [visitor](CTreeEntry* child) { child->AcceptSpider(visitor); });
    visitor->OnVisit();
    return TRUE;
}

// --- context menu and commands ------------------------------------------------------------------------------

CMenu* CFormEntry::LoadContextMenu()
{
    CMenu* menu = SharedMenu();
    if (!menu)
        return nullptr;
    // Rebuilt on every display: an item added for one display must not reach the next.
    BuildEntryContextMenu(*menu, Rules().menu);
    // The type's additions go into the first popup after the shared items are built.
    if (CMenu* popup = menu->GetSubMenu(0))
        CompleteMenu(*popup);
    return menu;
}

BOOL CFormEntry::OnUpdateContextCommand(UINT commandId, CCmdUI*)
{
    return Rules().Enables(commandId);
}

int CFormEntry::OnContextCommand(UINT commandId)
{
    // Other ids go to the type's handlers without the Enables check; the shared three run only
    // when the rules enable them, and the base rules enable none.
    const BOOL shared = commandId == kCmdDelete || commandId == kCmdCopy || commandId == kCmdPaste;
    if (!shared)
        return RunOwnCommand(commandId);
    if (!Rules().Enables(commandId))
        return FALSE;
    // The delete may remove the entry: nothing of it is touched afterwards.
    if (commandId == kCmdDelete)
        DeleteWithConfirmation();
    else if (commandId == kCmdCopy)
        CopyToClipboard();
    else
        PasteFromClipboard();
    return TRUE;
}

BOOL CFormEntry::RunOwnCommand(UINT commandId)
{
    const FormRules& rules = Rules();
    // The lookup order is creation commands, then paste-as-child commands, then noEffect; with
    // element rules 13003 is only in noEffect, so it gives TRUE and does nothing.
    for (const FormRules::NewChild& child : rules.newChildren)
    {
        if (child.command == commandId)
        {
            // TRUE is returned even when NewChildInFront created nothing.
            NewChildInFront(child.typeName, child.listName);
            return TRUE;
        }
    }
    for (const FormRules::PasteChild& child : rules.pasteChildren)
    {
        if (child.command == commandId)
            return PasteChildFromClipboard(child.format, child.listName);
    }
    return std::find(rules.noEffect.begin(), rules.noEffect.end(), commandId) != rules.noEffect.end() ? TRUE : FALSE;
}

void CFormEntry::DeleteWithConfirmation()
{
    DeleteEntryWithConfirmation(this);
}

int CFormEntry::NewChildInFront(const CString& storedTypeName, const CString& listName)
{
    CTreeDocument* document = FindDocument();
    if (!document || !document->CommitPendingEdits())
        return 0;
    CObArray** slot = ListSlot(listName);
    // The unique_ptr deletes the new entry if the list name has no slot.
    std::unique_ptr<CTreeEntry> child(CreateTreeEntry(storedTypeName));
    if (!slot || !child)
        return 0;
    child->AttachToDocument(document);
    child->OnAfterInsert();
    if (!*slot)
        *slot = new CObArray;
    // Ownership passes to the list here, and index 0 puts the entry in front.
    CTreeEntry* inserted = child.release();
    inserted->InsertIntoList(slot, this, TRUE, 0);
    inserted->OnAfterPasteSaved();
    inserted->SetCopyFlag(1);
    inserted->MarkInViews(1);
    document->SetModifiedFlag(TRUE);
    return TRUE;
}

BOOL CFormEntry::PasteChildFromClipboard(FormFormat format, const CString& listName)
{
    COleDataObject dataObject;
    dataObject.AttachClipboard();
    // The entry is attached to its document before the clipboard's entry is inserted at index 0.
    AttachToDocument(FindDocument());
    return InsertFormChildFromDataObject(this, &dataObject, format, listName, 0);
}
