/*
 * Gives the import and export entries their shared behaviour: versioned archive storage, XML
 * writing and reading of fields and child lists, property names and the fields made from them,
 * tree display, and visiting. The methods here walk the fields, child lists and placement that
 * each entry type declares, in one fixed order. Reading an archive can reset the entry first,
 * checks the version against the class version, and keeps a ledger of data notes per archive so
 * that no note gets two owners. Visiting runs the entry's own hook, then its child lists, then the
 * visitor on the entry. Errors from a child list are logged, or rethrown for the XML export and
 * for a failed write of the export file.
 */
#include "importexport/ImportExportEntry.h"

#include <tinyxml2.h>

#include <map>
#include <set>

#include "foundation/desktop/ShellServices.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Placeholders.h"
#include "importexport/Export_Feld.h"
#include "importexport/ImportExportVisitors.h"
#include "importexport/Import_Feld.h"
#include "importexport/XMLExport.h"
#include "model/DataNote.h"
#include "model/EntryCommands.h"
#include "model/EntryFields.h"
#include "model/ModelLog.h"
#include "model/TreeDocument.h"
#include "model/TreeEntryFactory.h"
#include "model/TreeImageList.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"
#include "platform/File.h"
#include "report/XML_Seite.h"

IMPLEMENT_DYNAMIC(CImportExportEntry, CTreeEntry)

namespace
{
// The data notes that the entries read from one archive have taken, kept while the outermost of those entries is
// being read: a stream that refers back to a note a second time must not give it a second owner.
struct NoteLedger
{
    // The number of nested Serialize reads of this archive still open; the ledger is dropped when
    // it falls to 0.
    int depth = 0;
    // Notes already given to an entry during this read, kept as pointers only and never freed
    // here.
    std::set<const CObject*> notes;
};

std::map<const CArchive*, NoteLedger>& NoteLedgers()
{
    // Keyed by archive, so reads of separate archives keep separate ledgers.
    static std::map<const CArchive*, NoteLedger> ledgers;
    return ledgers;
}

class NoteLedgerScope
{
public:
    // operator[] makes the ledger on the outermost read, and the nested reads of child entries
    // share it.
    explicit NoteLedgerScope(const CArchive& ar) : m_ar(&ar) { ++NoteLedgers()[m_ar].depth; }
    ~NoteLedgerScope()
    {
        auto it = NoteLedgers().find(m_ar);
        // Erased when the outermost read ends, also when it ends by an exception, so a later
        // archive at the same address starts with an empty ledger.
        if (it != NoteLedgers().end() && --it->second.depth <= 0)
            NoteLedgers().erase(it);
    }
    NoteLedgerScope(const NoteLedgerScope&) = delete;
    NoteLedgerScope& operator=(const NoteLedgerScope&) = delete;

private:
    const CArchive* m_ar;
};

// Whether the error is a failed write of the file that the visitor writes the export into. The export run
// cannot go on without the lost bytes, so such an error passes the guard of the child loops to fail the run.
bool FailsExportOutput(CSpider* visitor, const CException& error)
{
    CArchive* archive = nullptr;
    if (auto* header = AsVisitor<CExportKopfzeile>(visitor))
        archive = header->GetArchive();
    else if (auto* line = AsVisitor<CExportTreeEntry>(visitor))
        archive = line->GetArchive();
    const auto* fileError = dynamic_cast<const CFileException*>(&error);
    // Only a CFileException naming the very file that the header or line visitor writes counts;
    // any other visitor or error gives false.
    return archive && archive->GetFile() && fileError && fileError->m_strFileName == archive->GetFile()->GetFilePath();
}
}  // namespace

// --- archive --------------------------------------------------------------------------------------------------

void CImportExportEntry::Serialize(CArchive& ar)
{
    CTreeEntry::Serialize(ar);
    if (ar.IsStoring())
    {
        // The version is written first so that a reader can check it before reading the rest; a
        // version outside 1 to the class version is written alone.
        ar << m_nStoreVersion;
        if (m_nStoreVersion >= 1 && m_nStoreVersion <= m_nClassVersion)
            ArchiveVersion(ar, m_nStoreVersion);
        return;
    }
    NoteLedgerScope ledger(ar);
    int version = 0;
    ar >> version;
    // With lists the entry is reset before reading, so values the archive does not carry take
    // their defaults.
    if (WithLists(ar))
        ResetToDefaults();
    // A version of 0 or less, or one newer than the class, throws before any field is read.
    if (version < 1 || version > m_nClassVersion)
        CArchiveException::Throw(CArchiveException::badSchema, ar.m_strFileName);
    // Only when theNoUpdateFlag is 1 does the entry keep the version it read, so a later store
    // writes that same version.
    if (theNoUpdateFlag == 1)
        m_nStoreVersion = version;
    ArchiveVersion(ar, version);
}

void CImportExportEntry::ArchiveVersion(CArchive& ar, int version)
{
    // The parts come in a fixed order: base part, data note from placement.noteFrom on, fields,
    // then up to three lists by version. E.g. with plainFrom 1, plainUntil 2 and treeFrom 3,
    // version 2 archives list 0 in every archive, while version 3 archives it only where WithLists
    // allows.
    const ImportExportPlacement placement = GetPlacement();
    if (placement.basePart)
        ArchiveBasePart(ar);
    if (version >= placement.noteFrom)
        ArchiveDataNote(ar);
    GetFields().Serialize(ar, *this, version);
    if (version >= placement.plainFrom && version <= placement.plainUntil)
        ArchiveList(ar, 0, TRUE);
    if (placement.treeFrom && version >= placement.treeFrom)
        ArchiveList(ar, 0, FALSE);
    if (placement.secondTreeFrom && version >= placement.secondTreeFrom)
        ArchiveList(ar, 1, FALSE);
}

void CImportExportEntry::ArchiveList(CArchive& ar, int index, BOOL always)
{
    // at throws when the entry declares fewer lists than the index.
    const EntryChildList& declared = GetChildLists().at(static_cast<std::size_t>(index));
    CObArray* list = declared.Get(*this);
    const BOOL withLists = always || WithLists(ar);
    if (ar.IsStoring())
    {
        WriteTypedList(ar, list, withLists);
        return;
    }
    // A read that does not include lists leaves the entry's list as it is.
    if (!withLists)
        return;
    // A list in every archive replaces the one the entry has, also in an archive that did not reset it.
    DeleteEntriesInOrder(list);
    ReadTypedList(this, ar, list, declared.GetClassName(), TRUE);
}

void CImportExportEntry::ArchiveBasePart(CArchive&) {}

void CImportExportEntry::ArchiveDataNote(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar.WriteObject(GetDataNote());
        return;
    }
    CObject* read = ar.ReadObject(RUNTIME_CLASS(CDataNote));
    // Reading back the note the entry already has changes nothing.
    if (read == GetDataNote())
        return;
    auto it = NoteLedgers().find(&ar);
    if (read && it != NoteLedgers().end())
    {
        // A note already taken during this read throws badIndex instead of getting a second owner.
        if (it->second.notes.count(read))
            CArchiveException::Throw(CArchiveException::badIndex, ar.m_strFileName);
        it->second.notes.insert(read);
    }
    // A null note is set as well, which clears the entry's note.
    SetDataNote(static_cast<CDataNote*>(read));
}

void CImportExportEntry::ResetToDefaults()
{
    // Clears the child lists first, then sets the fields to their defaults, then sets the note to
    // none.
    DeleteChildLists();
    GetFields().ResetToDefaults(*this);
    SetDataNote(nullptr);
}

// --- XML ------------------------------------------------------------------------------------------------------

BOOL CImportExportEntry::WriteXml(tinyxml2::XMLNode* parent, const CString& elementName)
{
    tinyxml2::XMLElement* element = parent->GetDocument()->NewElement(elementName);
    // TypeOf holds the XML name, which the parent's ReadXml hands to the factory to make the right
    // entry type.
    element->SetAttribute("TypeOf", GetXmlName());
    GetFields().WriteXml(element, *this);
    const std::vector<const char*> elements = GetChildListElements();
    const EntryChildLists& lists = GetChildLists();
    // Lists and element names pair by index; lists beyond the shorter of the two are not written.
    for (std::size_t i = 0; i < lists.size() && i < elements.size(); ++i)
    {
        CObArray* list = lists[i].Get(*this);
        for (int k = 0; k < list->GetSize(); ++k)
        {
            if (auto* child = DynamicDownCast<CTreeEntry>(list->GetAt(k)))
                child->WriteXml(element, elements[i]);
        }
    }
    parent->InsertEndChild(element);
    return TRUE;
}

BOOL CImportExportEntry::ReadXml(tinyxml2::XMLElement* element)
{
    if (!element)
        return FALSE;
    const char* id = element->Attribute("iID");
    // A non-empty iID gives the entry a new data note with that number.
    if (id && *id)
    {
        auto* note = new CDataNote;
        note->SetId(StrToInt(id));
        SetDataNote(note);
    }
    GetFields().ReadXml(element, *this);
    const std::vector<const char*> elements = GetChildListElements();
    const EntryChildLists& lists = GetChildLists();
    // Each list's children are found by its element name, and one without TypeOf or of a type the
    // factory does not know is skipped. Each new child is read, attached to the document and
    // notified before it joins the list.
    for (std::size_t i = 0; i < lists.size() && i < elements.size(); ++i)
    {
        CObArray* list = lists[i].Get(*this);
        for (tinyxml2::XMLElement* child = element->FirstChildElement(elements[i]); child;
             child = child->NextSiblingElement(elements[i]))
        {
            const char* typeOf = child->Attribute("TypeOf");
            CTreeEntry* entry = typeOf ? CreateTreeEntry(typeOf) : nullptr;
            if (!entry)
                continue;
            entry->ReadXml(child);
            entry->AttachToDocument(FindDocument());
            entry->OnAfterInsert();
            entry->AddToList(&list, this, TRUE);
        }
    }
    return TRUE;
}

// --- properties -----------------------------------------------------------------------------------------------

void CImportExportEntry::AppendPropertyNames(CStringArray& names) const
{
    GetFields().AppendPropertyNames(names);
}

void CImportExportEntry::AddPropertiesAsExportFields(CObArray* list, CTreeEntry* parent) const
{
    for (const EntryField& field : GetFields().Fields())
    {
        // A data note id field becomes no export field.
        if (field.GetKind() == EntryField::Kind::DataNoteId)
            continue;
        auto* exportField = new CExport_Feld;
        exportField->SetFeldname(field.GetPropertyName());
        exportField->AddToList(&list, parent, TRUE);
    }
}

void CImportExportEntry::AddPropertiesAsImportFields(CObArray* list, CTreeEntry* parent) const
{
    for (const EntryField& field : GetFields().Fields())
    {
        // As with export fields, a data note id field becomes no import field.
        if (field.GetKind() == EntryField::Kind::DataNoteId)
            continue;
        auto* importField = new CImport_Feld;
        importField->SetImportname(field.GetPropertyName());
        importField->AddToList(&list, parent, TRUE);
    }
}

CObject* CImportExportEntry::QueryInterface(int)
{
    return nullptr;
}

CObject* CImportExportEntry::QueryInterfaceHook(int)
{
    return nullptr;
}

// --- tree -----------------------------------------------------------------------------------------------------

CString CImportExportEntry::GetHelpPage() const
{
    // E.g. "Export_Textaustausch" gives "FormCExport_Textaustausch.htm".
    return CString("FormC") + GetXmlName() + ".htm";
}

int CImportExportEntry::GetImageIndex() const
{
    return GetTreeImageIndex(GetXmlName());
}

BOOL CImportExportEntry::HasShownChildren()
{
    // After the base's own check, true when any declared list holds a child that is shown in the
    // tree.
    if (HasChildren(FALSE))
        return TRUE;
    for (const EntryChildList& declared : GetChildLists())
    {
        CObArray* list = declared.Get(*this);
        for (int i = 0; i < list->GetSize(); ++i)
        {
            auto* child = DynamicDownCast<CTreeEntry>(list->GetAt(i));
            if (child && child->IsShownInTree())
                return TRUE;
        }
    }
    return FALSE;
}

void CImportExportEntry::EnsureDataNotes()
{
    // Recurses into every child, so the whole subtree gets notes.
    EnsureDataNote();
    for (const EntryChildList& declared : GetChildLists())
    {
        CObArray* list = declared.Get(*this);
        for (int i = 0; i < list->GetSize(); ++i)
        {
            if (auto* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
                child->EnsureDataNotes();
        }
    }
}

// --- visitors -------------------------------------------------------------------------------------------------

BOOL CImportExportEntry::AcceptSpider(CSpider* visitor)
{
    // An entry that is skipped still returns TRUE, so the caller's walk goes on.
    if (!AcceptSpiderCommon(visitor))
        return TRUE;
    // The XML export writes the entry and its children itself and never reaches VisitEntry.
    if (auto* xml = AsVisitor<CXMLExport>(visitor))
    {
        WriteForXmlExport(xml);
        return TRUE;
    }
    if (!AcceptOwnVisitor(visitor))
        return TRUE;
    // Children first, then OnVisit, then the entry itself when the visitor is active, so an entry
    // is visited after its subtree.
    SpiderChildLists(visitor);
    visitor->OnVisit();
    if (visitor->IsActive())
        visitor->VisitEntry(this);
    return TRUE;
}

BOOL CImportExportEntry::AcceptOwnVisitor(CSpider*)
{
    return TRUE;
}

BOOL CImportExportEntry::SpiderChildren(CSpider* visitor)
{
    // The same walk as AcceptSpider, without the own hook and without VisitEntry.
    SpiderChildLists(visitor);
    visitor->OnVisit();
    return TRUE;
}

void CImportExportEntry::SpiderChildLists(CSpider* visitor)
{
    auto* xml = AsVisitor<CXMLExport>(visitor);
    for (const EntryChildList& declared : GetChildLists())
    {
        CObArray* list = declared.Get(*this);
        // The try wraps one list, so a failure stops the rest of that list but not the later
        // lists.
        try
        {
            for (int i = 0; i < list->GetSize(); ++i)
            {
                if (auto* child = DynamicDownCast<CTreeEntry>(list->GetAt(i)))
                    child->AcceptSpider(visitor);
            }
        }
        catch (const CException& error)
        {
            if (FailsExportOutput(visitor, error))
                throw;
            // Other visitors log the error with the entry's label and go on with the next list.
            if (!xml)
            {
                LogModelMessage(FormatStr("%1: %2", GetTreeLabel(), error.GetErrorText()));
                continue;
            }
            // A file with entries left out must not look complete: the export fails, told once.
            if (!xml->HasFailed())
            {
                xml->SetFailed(TRUE);
                LogModelMessage(FormatStr("XML-Export abgebrochen bei %1: %2", GetTreeLabel(), error.GetErrorText()));
            }
            // Each enclosing SpiderChildLists catches it in turn and rethrows it; by then the flag
            // is set, so none of them logs again.
            throw;
        }
    }
}

void CImportExportEntry::WriteForXmlExport(CXMLExport* visitor)
{
    CXML_Seite* page = visitor->GetPage();
    if (!page)
        return;
    const CString name = GetXmlName();
    page->BeginElement(name);
    CStringArray names;
    AppendPropertyNames(names);
    // Each property is written by name as a value inside the element, and the children nest inside
    // it before it is closed.
    for (int i = 0; i < names.GetSize(); ++i)
        page->WriteValue(names[i], GetProperty(names[i]));
    SpiderChildLists(visitor);
    page->EndElement(name);
}
