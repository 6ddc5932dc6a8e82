/*
 * Implements the form-test helpers. One entry is converted to and from XML text through tinyxml2,
 * and to and from archive bytes through an in-memory file. The archive name is set on each archive
 * before Serialize runs. FormProject::Open first opens the base project, then hangs a layout into
 * the folder list. It fills the layout's element list, the group's condition list and the group's
 * element list with named entries, so every test starts from the same tree.
 */
#include "forms/FormTestSupport.h"

#include <tinyxml2.h>

#include "forms/Formular_Linie.h"
#include "forms/Formular_Text.h"
#include "forms/Formularbedingung.h"
#include "model/Projekt.h"
#include "model/TreeEntryFactory.h"
#include "model/XML_Quorvel_Dokument.h"

namespace formstest
{
std::string XmlOf(CTreeEntry& entry, const char* elementName)
{
    tinyxml2::XMLDocument document;
    entry.WriteXml(&document, elementName);
    // The second argument puts the printer in compact mode, so the text carries no indentation or
    // line breaks.
    tinyxml2::XMLPrinter printer(nullptr, true);
    document.FirstChildElement()->Accept(&printer);
    return printer.CStr();
}

std::unique_ptr<CTreeEntry> EntryFromXml(const char* typeName, const std::string& xml)
{
    tinyxml2::XMLDocument document;
    document.Parse(xml.c_str());
    // When CreateTreeEntry yields null, ReadXml is skipped and the caller receives an empty
    // pointer.
    std::unique_ptr<CTreeEntry> entry(CreateTreeEntry(typeName));
    if (entry)
        entry->ReadXml(document.FirstChildElement());
    return entry;
}

BOOL ReadInto(CTreeEntry& entry, const std::vector<BYTE>& bytes, const char* archiveName)
{
    // Any exception from building the archive, from Serialize or from Close is caught and turned
    // into FALSE. This lets a test expect a failed read of bad bytes.
    try
    {
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load, 4096);
        // The name is set before Serialize runs, so the entry reads with the archive kind the
        // caller chose.
        ar.m_strFileName = archiveName;
        entry.Serialize(ar);
        ar.Close();
    }
    catch (...)
    {
        return FALSE;
    }
    return TRUE;
}

std::vector<BYTE> BytesOf(CTreeEntry& entry, const char* archiveName)
{
    // The archive lives in its own block, so it is closed and destroyed before Detach takes the
    // file's bytes.
    CMemFile file(1024);
    {
        CArchive ar(&file, CArchive::store, 4096);
        ar.m_strFileName = archiveName;
        entry.Serialize(ar);
        ar.Close();
    }
    return file.Detach();
}

namespace
{
template <typename T>
T* Named(const CString& name)
{
    auto* entry = new T;
    entry->SetBezeichnung(name);
    return entry;
}
}  // namespace

BOOL FormProject::Open()
{
    // A failed base open returns before any entry is built.
    if (!OpenProject())
        return FALSE;
    CProjekt* projekt = document->GetProjekt();
    layout = Named<CFormularlayout>("L");
    CObArray* folders = projekt->GetFolders();
    // The layout joins the project's folder list before any element is added to it.
    layout->AddToList(&folders, projekt, FALSE);
    text = Named<CFormular_Text>("T1");
    group = Named<CFormular_Zeichenelementgruppe>("G");
    line = Named<CFormular_Linie>("L1");
    CObArray* elements = layout->GetChildList(CFormularlayout::kElementList);
    // The group is cast so that the initializer list has a single element type. The element list
    // then holds T1, G and L1 in that order.
    for (CTreeEntry* entry : {text, static_cast<CTreeEntry*>(group), line})
        entry->AddToList(&elements, layout, FALSE);
    CObArray* conditions = group->GetChildList(CFormular_Zeichenelementgruppe::kConditionList);
    // C1 and then C2 enter the group's condition list, each with its Text1 set to its name.
    for (const char* name : {"C1", "C2"})
    {
        auto* condition = new CFormularbedingung;
        condition->SetText1(name);
        condition->AddToList(&conditions, group, FALSE);
    }
    CObArray* groupElements = group->GetChildList(CFormular_Zeichenelementgruppe::kElementList);
    // GT goes into the group's element list, which is separate from its condition list.
    Named<CFormular_Text>("GT")->AddToList(&groupElements, group, FALSE);
    // Hints the view collected while the tree was built are dropped, so a test sees only the hints
    // its own steps cause.
    view.hints.clear();
    return TRUE;
}

std::vector<std::string> FormProject::Labels(CObArray* list)
{
    std::vector<std::string> labels;
    // A null list gives an empty vector. Every item is cast to CTreeEntry without a check.
    for (int i = 0; list && i < list->GetSize(); ++i)
        labels.push_back(static_cast<CTreeEntry*>(list->GetAt(i))->GetTreeLabel().GetString());
    return labels;
}
}  // namespace formstest
