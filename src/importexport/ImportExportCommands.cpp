// The context commands, copy, paste and drop of the import and export entries. Their private clipboard format is
// "KESTO" followed by the XML name; a paste reads only the classes that belong into the list it fills.
#include <algorithm>
#include <memory>
#include <string>

#include "foundation/desktop/ClipboardFunctions.h"
#include "foundation/text/Placeholders.h"
#include "importexport/ImportExportEntry.h"
#include "model/CopyRenderings.h"
#include "model/EntryClipboard.h"
#include "model/EntryCommands.h"
#include "model/ModelLog.h"
#include "model/NewChildEntry.h"
#include "model/TreeEntryFactory.h"
#include "platform/Menu.h"
#include "platform/OleData.h"

namespace
{
// Ids of the shared commands; an entry offers only those that its command table lists as shared.
constexpr UINT kCmdDelete = 2000;
constexpr UINT kCmdCopy = 2001;
constexpr UINT kCmdPaste = 2003;
// Base ids of the per-slot commands: a slot k adds a new child as 13000+k and pastes one as
// 13100+k.
constexpr UINT kCmdNewChild = 13000;
constexpr UINT kCmdPasteChild = 13100;

// For the XML name "Export_Textaustausch" the format name is "KESTOExport_Textaustausch".
CString FormatNameOf(const char* xmlName)
{
    return CString("KESTO") + xmlName;
}

UINT FormatOf(const char* xmlName)
{
    return EntryClipboardFormat(FormatNameOf(xmlName));
}

// The registered children of the entry's type: the class, its XML name and the list it goes into.
struct ChildType
{
    std::string className;
    std::string xmlName;
    const char* listName;
};

// The XML name is the class name without its first character, e.g. "CExport_Feld" gives
// "Export_Feld". An entry whose type is not registered has no child types.
std::vector<ChildType> ChildTypesOf(const CTreeEntry& entry)
{
    std::vector<ChildType> types;
    if (const TreeEntryType* type = FindTreeEntryType(entry))
    {
        for (const TreeEntryChild& child : type->children)
            types.push_back({child.className, std::string(child.className).substr(1), child.listName});
    }
    return types;
}

bool Contains(const std::vector<UINT>& ids, UINT id)
{
    for (UINT each : ids)
        if (each == id)
            return true;
    return false;
}

// Copies the string's bytes. With terminated a zero byte follows, as the plain text format gets
// below; the rich text goes without one.
std::vector<BYTE> TextBytes(const CString& text, bool terminated)
{
    std::vector<BYTE> bytes(text.GetString(), text.GetString() + text.GetLength());
    if (terminated)
        bytes.push_back(0);
    return bytes;
}
}  // namespace

const CImportExportEntry::CommandTable& CImportExportEntry::GetCommandTable() const
{
    static const CommandTable none;
    return none;
}

// No menu when the table lists no items. Otherwise the menu is made once, owned by the entry and
// rebuilt from the table on every call.
CMenu* CImportExportEntry::LoadContextMenu()
{
    const CommandTable& table = GetCommandTable();
    if (table.menu.empty())
        return nullptr;
    if (!m_pMenu)
        m_pMenu = std::make_unique<CMenu>();
    BuildEntryContextMenu(*m_pMenu, table.menu);
    return m_pMenu.get();
}

BOOL CImportExportEntry::OnUpdateContextCommand(UINT commandId, CCmdUI*)
{
    const CommandTable& table = GetCommandTable();
    // A command is enabled when it is shared or further, or when it is one of the four ids a slot
    // yields; e.g. slot 2 enables 13002, 13102, 13202 and 13302.
    if (Contains(table.shared, commandId) || Contains(table.further, commandId))
        return TRUE;
    for (const auto& [slot, type] : table.slots)
    {
        const UINT k = static_cast<UINT>(slot);
        if (commandId == 13000 + k || commandId == 13100 + k || commandId == 13200 + k || commandId == 13300 + k)
            return TRUE;
    }
    return FALSE;
}

int CImportExportEntry::OnContextCommand(UINT commandId)
{
    const CommandTable& table = GetCommandTable();
    // Only the low 16 bits count, so an id with bits set above them still matches the table.
    const UINT id = commandId & 0xFFFF;
    if (Contains(table.shared, id))
    {
        // The delete may remove the entry: nothing of it is touched afterwards.
        if (id == kCmdDelete)
            DeleteEntryWithConfirmation(this);
        else if (id == kCmdCopy)
            CopyToClipboard();
        else if (id == kCmdPaste)
            PasteFromClipboard();
        return 1;
    }
    if (Contains(table.further, id))
    {
        // 13005 fills the fields; every other further command runs the definition.
        if (id == 13005)
            FillFields();
        else
            RunDefinition();
        return 1;
    }
    // Idle commands count as handled without doing anything.
    if (Contains(table.idle, id))
        return 1;
    for (const auto& [slot, type] : table.slots)
    {
        if (id == kCmdNewChild + static_cast<UINT>(slot))
        {
            AddNewChild(type);
            return 1;
        }
        if (id != kCmdPasteChild + static_cast<UINT>(slot))
            continue;
        COleDataObject dataObject;
        dataObject.AttachClipboard();
        BOOL handled = FALSE;
        // Pastes the clipboard's entry of the slot's type as a child; 1 only when DropAsChild
        // succeeds.
        return DropAsChild(&dataObject, this, FormatOf(type), &handled) ? 1 : 0;
    }
    // 0 tells the caller that the entry did not handle the command.
    return 0;
}

// Only a child type whose XML name equals the given one is added, into the list named by its
// registration; a missing list or a failed creation gives null.
CTreeEntry* CImportExportEntry::AddNewChild(const char* xmlName)
{
    for (const ChildType& child : ChildTypesOf(*this))
    {
        if (child.xmlName != xmlName)
            continue;
        CObArray* list = GetChildList(child.listName);
        if (!list)
            return nullptr;
        NewChildEntry scope(this, &list, xmlName, FALSE);
        if (!scope.GetEntry())
            return nullptr;
        // The new child goes to the front of its list and is selected.
        scope.SetInsertIndex(0);
        scope.SetSelect(1);
        CTreeEntry* entry = scope.GetEntry();
        scope.Close();
        return entry;
    }
    return nullptr;
}

void CImportExportEntry::InsertIntoTree(ITreeControl* control, HTREEITEM parent, int withChildren)
{
    // An entry that is not shown in the tree adds no item.
    if (IsShownInTree())
        InsertItemIntoTree(control, parent, withChildren);
}

// --- copy ---------------------------------------------------------------------------------------------------------

void CImportExportEntry::Describe(CString& richText, CString& plainText)
{
    CCopyRenderings renderings(GetTypeName());
    // A row named in the conditional list is left out unless the property of its paired flag reads
    // "Ja".
    const std::vector<std::pair<const char*, const char*>> conditional = GetConditionalRows();
    for (const EntryField& field : GetFields().Fields())
    {
        bool shown = true;
        for (const auto& [row, flag] : conditional)
            if (CString(row) == field.GetPropertyName() && GetProperty(flag) != "Ja")
                shown = false;
        if (!shown)
            continue;
        // Flag fields render as yes/no and text fields as text; fields of other kinds get no row.
        if (field.GetKind() == EntryField::Kind::Flag)
            renderings.AddYesNo(field.GetPropertyName(), field.IntOf(*this));
        else if (field.GetKind() == EntryField::Kind::Text)
            renderings.AddField(field.GetPropertyName(), field.TextOf(*this));
    }
    plainText = renderings.PlainText(this);
    const CString text = renderings.RichText(this);
    // The child lists that hold entries follow the rows, each with the labels of its entries, indented.
    CString lists;
    for (const EntryChildList& declared : GetChildLists())
    {
        CObArray* list = declared.Get(*this);
        if (list->GetSize() == 0)
            continue;
        // Each list name becomes a paragraph, and its entries follow with a left indent of 568 and
        // a tab stop; \pard\li0 ends the indent again.
        lists += CCopyRenderings::EscapeRichText(declared.GetName()) + "\\par \\pard\\li568\\tx3408 ";
        for (int i = 0; i < list->GetSize(); ++i)
        {
            if (auto* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
                lists += CCopyRenderings::EscapeRichText(child->GetTreeLabel()) + "\\par ";
        }
        lists += "\\pard\\li0 ";
    }
    const CString closing = "\\par}";
    // Assumes the rich text ends in "\par}" and splices the lists in before it, e.g.
    // "...rows\par}" becomes "...rows" + lists + "\par}".
    richText = text.Left(text.GetLength() - closing.GetLength()) + lists + closing;
}

COleDataSource* CImportExportEntry::CreateDataSource()
{
    // The archive form goes under the entry's own format; null when it cannot be made.
    std::unique_ptr<COleDataSource> source(CreateEntryDataSource(this, FormatOf(GetXmlName())));
    if (!source)
        return nullptr;
    // The transform base has no format of its own: only its archive form travels.
    if (GetCommandTable().menu.empty())
        return source.release();
    CString rich;
    CString plain;
    Describe(rich, plain);
    // Plain text goes only when there is any.
    source->CacheData(CCopyRenderings::kRichTextFormat, TextBytes(rich, false));
    if (!plain.IsEmpty())
        source->CacheData(kClipboardFormatText, TextBytes(plain, true));
    return source.release();
}

void CImportExportEntry::CopyToClipboard()
{
    // Copy does nothing for an entry whose table does not offer it; a failed copy is logged with
    // the entry's label.
    if (!Contains(GetCommandTable().shared, kCmdCopy))
        return;
    if (!CopyEntryToClipboard(this))
        LogModelMessage(FormatStr1("%1 konnte nicht in die Zwischenablage kopiert werden.", GetTreeLabel()));
}

// --- paste and drop -------------------------------------------------------------------------------------------

void CImportExportEntry::PasteFromClipboard()
{
    // An entry whose table says so ignores a paste completely.
    if (GetCommandTable().pasteInsertsNothing)
        return;
    // The format names are held in strings so that the const char* pointers gathered next stay
    // valid while PasteEntryFromClipboard runs.
    std::vector<std::string> childFormats;
    for (const ChildType& child : ChildTypesOf(*this))
        childFormats.push_back(FormatNameOf(child.xmlName.c_str()).str());
    std::vector<const char*> childNames;
    for (const std::string& name : childFormats)
        childNames.push_back(name.c_str());
    const std::vector<const char*>& siblings = GetCommandTable().siblings;
    // There is one attempt per sibling format, or a single attempt with an empty own format when
    // there are none. Only the first attempt also accepts child formats, and the first attempt
    // that pastes ends the loop.
    for (std::size_t i = 0; i < std::max<std::size_t>(siblings.size(), 1); ++i)
    {
        const CString own = i < siblings.size() ? FormatNameOf(siblings[i]) : CString();
        if (PasteEntryFromClipboard(this, own, i == 0 ? childNames : std::vector<const char*>{}))
            return;
    }
}

BOOL CImportExportEntry::CanInsertFromDataObject(COleDataObject* dataObject, int)
{
    // Pairs each accepted format with the class it must hold: a child type with its registered
    // class, and a sibling with "C" plus its XML name, e.g. "KESTOExport_Textaustausch" with
    // "CExport_Textaustausch".
    std::vector<std::pair<std::string, std::string>> pairs;
    for (const ChildType& child : ChildTypesOf(*this))
        pairs.emplace_back(FormatNameOf(child.xmlName.c_str()).str(), child.className);
    for (const char* sibling : GetCommandTable().siblings)
        pairs.emplace_back(FormatNameOf(sibling).str(), "C" + std::string(sibling));
    std::vector<std::pair<const char*, const char*>> formatsAndClasses;
    for (const auto& [format, className] : pairs)
        formatsAndClasses.emplace_back(format.c_str(), className.c_str());
    return CanInsertEntryFromDataObject(this, dataObject, formatsAndClasses);
}

BOOL CImportExportEntry::InsertFromDataObject(COleDataObject* dataObject, int index)
{
    // Child types whose list the entry does not have are left out; the entry's own format name is
    // passed along as well.
    const std::vector<ChildType> types = ChildTypesOf(*this);
    std::vector<CObArray*> lists;
    std::vector<std::string> formats;
    for (const ChildType& child : types)
    {
        lists.push_back(GetChildList(child.listName));
        formats.push_back(FormatNameOf(child.xmlName.c_str()).str());
    }
    std::vector<CClipboardChildList> children;
    for (std::size_t i = 0; i < types.size(); ++i)
    {
        if (lists[i])
            children.push_back({formats[i].c_str(), types[i].className.c_str(), &lists[i]});
    }
    return InsertChildFromDataObject(this, dataObject, index, children, FormatNameOf(GetXmlName()));
}

BOOL CImportExportEntry::DropDataObject(COleDataObject* dataObject, DROPEFFECT, CDocument* document)
{
    std::vector<std::string> childFormats;
    for (const ChildType& child : ChildTypesOf(*this))
        childFormats.push_back(FormatNameOf(child.xmlName.c_str()).str());
    std::vector<const char*> childNames;
    for (const std::string& name : childFormats)
        childNames.push_back(name.c_str());
    BOOL dropped = FALSE;
    const std::vector<const char*>& siblings = GetCommandTable().siblings;
    // Tries the formats in the same order as the paste and stops at the first that drops; when
    // nothing is dropped, that is logged with the entry's label.
    for (std::size_t i = 0; !dropped && i < std::max<std::size_t>(siblings.size(), 1); ++i)
    {
        const CString own = i < siblings.size() ? FormatNameOf(siblings[i]) : CString();
        dropped = DropOntoEntry(this, dataObject, document, own, i == 0 ? childNames : std::vector<const char*>{});
    }
    if (!dropped)
        LogModelMessage(FormatStr1("In %1 konnte nichts eingefügt werden.", GetTreeLabel()));
    return dropped;
}
