// The archive side shared by every tree entry: clones, copies and comparisons through memory archives, the
// child-list readers and writers, and the merge fields of RTF texts.
#include "foundation/containers/ArchiveCopy.h"
#include "foundation/containers/PropertySort.h"
#include "foundation/markup/Escape.h"
#include "model/ToTopPropertyValue.h"
#include "model/TreeEntry.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

CTreeEntry* CTreeEntry::ReadClone(BOOL withChildren)
{
    // Clones by writing this entry into a memory file and reading it back as a new object of the
    // same runtime class.
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store, 4096);
        // Both archives carry the same file name, so the writer and the reader use the same form,
        // with or without child lists.
        if (!withChildren)
            store.m_strFileName = kPartialArchiveName;
        store.WriteObject(this);
        // Close flushes the archive's buffer into the file before the file is rewound for reading.
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 4096);
    if (!withChildren)
        load.m_strFileName = kPartialArchiveName;
    CTreeEntry* clone = nullptr;
    load >> clone;
    // The clone takes this entry's copy flag.
    if (clone)
        clone->SetCopyFlag(GetCopyFlag());
    return clone;
}

CTreeEntry* CTreeEntry::CloneShallow()
{
    return ReadClone(FALSE);
}

CTreeEntry* CTreeEntry::CloneDeep()
{
    return ReadClone(TRUE);
}

BOOL CTreeEntry::CopyFrom(CTreeEntry* source, BOOL withChildren)
{
    if (!source)
        return FALSE;
    CMemFile file(1024);
    {
        CArchive store(&file, CArchive::store, 4096);
        if (!withChildren)
            store.m_strFileName = kPartialArchiveName;
        // Serialize is called rather than WriteObject, so no class header is written, and this
        // object reads the bytes in place.
        source->Serialize(store);
        store.Close();
    }
    file.SeekToBegin();
    CArchive load(&file, CArchive::load, 4096);
    if (!withChildren)
        load.m_strFileName = kPartialArchiveName;
    Serialize(load);
    SetCopyFlag(source->GetCopyFlag());
    return TRUE;
}

BOOL CTreeEntry::IsEqual(CTreeEntry* other)
{
    if (!other)
        return FALSE;
    // Two entries are equal when their partial-archive bytes match byte for byte, so any field
    // that Serialize leaves out is not compared.
    return SerializeToBytes(*this, kPartialArchiveName) == SerializeToBytes(*other, kPartialArchiveName) ? TRUE : FALSE;
}

// --- child lists --------------------------------------------------------------------------------------------
//
// A child list owns its entries, so the lists are read with CArchive::ReadOwnedList: clipboard bytes come from
// outside, and a list or entry that the bytes refer to twice would otherwise get two owners, or be used after
// the reader dropped it.

void CTreeEntry::LinkReadEntry(CTreeEntry* entry, CObArray* list)
{
    // A read entry is linked to this entry as its parent, to the list that owns it and to this
    // entry's document.
    entry->SetParent(this);
    entry->SetOwnerList(list);
    entry->SetDocument(m_pDocument);
}

namespace
{
// Drops the nulls of a child list that was just read (it holds nothing but entries) and hands each entry to link.
template <typename Link>
void ForEachReadEntry(CObArray* list, Link link)
{
    // Walks backwards so that RemoveAt does not shift the indexes still to be visited.
    for (int i = list->GetSize() - 1; i >= 0; --i)
    {
        if (auto* entry = static_cast<CTreeEntry*>(list->GetAt(i)))
            link(entry);
        else
            list->RemoveAt(i);
    }
}
}  // namespace

BOOL CTreeEntry::WriteObjectIf(CArchive& ar, CObject* object, BOOL withLists)
{
    if (withLists)
        ar.WriteObject(object);
    return TRUE;
}

BOOL CTreeEntry::WriteList(CArchive& ar, CObArray** list, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    // A missing list is written as an empty one, so the reader always finds a list object where it
    // expects one.
    if (!*list)
        *list = new CObArray;
    ar.WriteObject(*list);
    return TRUE;
}

BOOL CTreeEntry::WriteSortList(CArchive& ar, CPropertySort** list, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    if (!*list)
        *list = new CPropertySort;
    ar.WriteObject(*list);
    return TRUE;
}

BOOL CTreeEntry::WriteSortedListAsArray(CArchive& ar, CPropertySort** list, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    if (!*list)
        *list = new CPropertySort;
    CObArray plain;
    plain.Append(**list);
    ar.WriteObject(&plain);
    // plain lives on the stack, so the archive must forget its address; otherwise a later object
    // at the same address would be written as a back-reference to it.
    ar.ForgetStoredObject(&plain);
    return TRUE;
}

BOOL CTreeEntry::ReadList(CArchive& ar, CObArray** list, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    CObArray* read = ar.ReadOwnedList(RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CTreeEntry));
    if (*list)
    {
        // The old list and every entry in it are deleted only after the new list has been read; a
        // null read leaves the member null.
        DeleteListEntries(*list);
        delete *list;
    }
    *list = read;
    if (!read)
        return TRUE;
    ForEachReadEntry(read, [this, read](CTreeEntry* entry) { LinkReadEntry(entry, read); });
    return TRUE;
}

BOOL CTreeEntry::ReadSortList(CArchive& ar, CPropertySort** list, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    auto* read = static_cast<CPropertySort*>(ar.ReadOwnedList(RUNTIME_CLASS(CPropertySort), RUNTIME_CLASS(CTreeEntry)));
    if (*list)
    {
        DeleteListEntries(*list);
        delete *list;
    }
    *list = read;
    if (!read)
        return TRUE;
    ForEachReadEntry(read, [this, read](CTreeEntry* entry) { LinkReadEntry(entry, read); });
    return TRUE;
}

BOOL CTreeEntry::ReadSortedList(CArchive& ar, CPropertySort** list, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    CObArray* read = ar.ReadOwnedList(RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CTreeEntry));
    if (*list)
    {
        DeleteListEntries(*list);
        delete *list;
    }
    *list = new CPropertySort;
    if (!read)
        return TRUE;
    for (int i = 0; i < read->GetSize(); ++i)
    {
        if (auto* entry = static_cast<CTreeEntry*>(read->GetAt(i)))
        {
            (*list)->Add(entry);
            LinkReadEntry(entry, *list);
        }
    }
    // Only the temporary array is deleted; its entries now belong to the sorted list.
    delete read;
    return TRUE;
}

BOOL CTreeEntry::ReadAppendList(CArchive& ar, CObArray* target, BOOL withLists)
{
    if (!withLists)
        return TRUE;
    CObArray* read = ar.ReadOwnedList(RUNTIME_CLASS(CObArray), RUNTIME_CLASS(CTreeEntry));
    if (!read)
        return TRUE;
    for (int i = 0; i < read->GetSize(); ++i)
    {
        auto* entry = static_cast<CTreeEntry*>(read->GetAt(i));
        // Entries are appended after those already in the target; with no target, each read entry
        // is deleted.
        if (entry && target)
        {
            target->Add(entry);
            LinkReadEntry(entry, target);
        }
        else
            delete entry;
    }
    delete read;
    return TRUE;
}

// --- merge fields ---------------------------------------------------------------------------------------

namespace
{
const char* const kUnknownMarker = "%<%xxxunbekankt%>%";

// Turns the listed RTF hex escapes back into the letters they encode.
void ReplaceRtfEscapes(CString& text)
{
    text.Replace("\\'df", "ß");
    text.Replace("\\'fc", "ü");
    text.Replace("\\'e4", "ä");
    text.Replace("\\'f6", "ö");
    text.Replace("\\'c4", "Ä");
    text.Replace("\\'dc", "Ü");
    text.Replace("\\'d6", "Ö");
}

// The property name a merge field stands for: underscores are blanks, RTF escapes are letters and RTF
// control words that the editor put inside the field are dropped.
CString FieldName(const CString& raw)
{
    CString name = raw;
    name.Replace('_', ' ');
    ReplaceRtfEscapes(name);
    // Each control word runs from its backslash up to the next blank, or to the end. For example,
    // "Kunde_\b_Name" becomes "Kunde \b Name", then "Kunde  Name", and after the blanks collapse,
    // "Kunde Name".
    for (int slash = name.Find('\\'); slash >= 0; slash = name.Find('\\', slash))
    {
        const int blank = name.Find(' ', slash);
        name.Delete(slash, blank < 0 ? name.GetLength() - slash : blank - slash);
    }
    while (name.Find("  ") >= 0)
        name.Replace("  ", " ");
    ReplaceRtfEscapes(name);
    return name;
}
}  // namespace

void CTreeEntry::MergeRtfFields(CString& rtf, BOOL keepUnknown)
{
    for (;;)
    {
        // The dashed marker is looked for first, so "<<-" is never read as "<<" followed by a
        // field that starts with a dash.
        int start = rtf.Find("<<-");
        const BOOL dash = start >= 0;
        const int markerLength = dash ? 3 : 2;
        if (!dash)
            start = rtf.Find("<<");
        if (start < 0)
            break;
        const int end = rtf.Find(">>", start + markerLength);
        if (end < 0)
            break;
        const CString raw = rtf.Mid(start + markerLength, end - start - markerLength);

        CToTopPropertyValue request(FieldName(raw));
        // When unknown fields are kept, the marker is preset as the value; if it comes back
        // unchanged, no entry up the tree answered.
        if (keepUnknown)
            request.SetValue(kUnknownMarker);
        AcceptToTop(&request);

        const CString open = dash ? "<<-" : "<<";
        const CString field = open + raw + ">>";
        if (request.GetValue() == kUnknownMarker)
        {
            // Every copy of the field is masked with %<% and %>% so Find skips it; the masks turn
            // back into << and >> after the loop.
            rtf.Replace("<<-" + raw + ">>", "%<%-" + raw + "%>%");
            rtf.Replace("<<" + raw + ">>", "%<%" + raw + "%>%");
            continue;
        }
        CString value = RtfStr(request.GetValue());
        value.Replace("\n", "\\par ");
        // A value that holds a field marker itself must not be merged again, or the loop never ends.
        value.Replace("<<", "%<%");
        value.Replace(">>", "%>%");
        if (value.IsEmpty())
        {
            // A field directly followed by "@" takes a trailing blank with its value, or vanishes
            // together with the "@"; for example, "<<Name>>@" with the value Anna becomes "Anna ".
            rtf.Replace(field + "@", "");
            rtf.Replace(field, "");
        }
        else
        {
            rtf.Replace(field + "@", value + " ");
            // Replace changes every copy of the same field at once, so each distinct field is
            // looked up only once.
            rtf.Replace(field, value);
        }
    }
    rtf.Replace("%<%", "<<");
    rtf.Replace("%>%", ">>");
}
