#pragma once
// Helpers of the form-entry tests: a project document holding a form layout, archive bytes written by hand, and
// the XML form of one entry as text.

#include <memory>
#include <string>
#include <vector>

#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/Formularlayout.h"
#include "model/ModelFixtures.h"
#include "platform/Archive.h"
#include "platform/MemFile.h"

namespace formstest
{
// The XML element that the entry writes under the name, as text without indentation.
std::string XmlOf(CTreeEntry& entry, const char* elementName);
// A new entry of the stored type read from the XML text (the element is the document's first element).
std::unique_ptr<CTreeEntry> EntryFromXml(const char* typeName, const std::string& xml);

// Appends the child to the parent's list of the name and returns it.
template <typename T>
T* Append(CTreeEntry* parent, const char* listName, T* child)
{
    CObArray* list = parent->GetChildList(listName);
    child->AddToList(&list, parent, FALSE);
    return child;
}

// Bytes written by the function into a full archive.
template <typename Write>
std::vector<BYTE> ArchiveBytes(Write write)
{
    CMemFile file(1024);
    {
        CArchive ar(&file, CArchive::store, 4096);
        write(ar);
        ar.Close();
    }
    return file.Detach();
}

// Reads the entry from the bytes through an archive of the name ("" for a full archive, "." for a flat one).
// FALSE when the read raised.
BOOL ReadInto(CTreeEntry& entry, const std::vector<BYTE>& bytes, const char* archiveName = "");
// The bytes the entry writes into an archive of the name.
std::vector<BYTE> BytesOf(CTreeEntry& entry, const char* archiveName = "");

// An open project whose folder list holds a form layout "L" with, in its element list, a text "T1", an element
// group "G" (with the conditions "C1" and "C2" and the text "GT") and a line "L1".
class FormProject : public modeltest::ClipboardProject
{
public:
    BOOL Open();
    void Close() { CloseProject(); }

    CObArray* Elements() { return layout->GetBerichtelemente(); }
    // The tree labels of the list, in order.
    static std::vector<std::string> Labels(CObArray* list);

    CFormularlayout* layout = nullptr;
    CFormular_Zeichenelementgruppe* group = nullptr;
    CTreeEntry* text = nullptr;
    CTreeEntry* line = nullptr;
};
}  // namespace formstest
