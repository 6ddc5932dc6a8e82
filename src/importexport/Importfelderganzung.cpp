/*
 * Implements the shared base of the value transforms: its serial and tree registration, an empty
 * field list, and behaviour that depends on whether the object is exactly the base class or a
 * derived transform. Most methods compare GetRuntimeClass with the base's own class, so a derived
 * transform gets the base-part placement, a place in the tree and the transform commands, while a
 * plain base gets none of them. ArchiveBasePart handles the base's version and then the data note,
 * in that order, both when storing and when loading.
 */
#include "importexport/Importfelderganzung.h"

#include "foundation/desktop/ShellServices.h"
#include "importexport/DefinitionFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CImportfelderganzung, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CImportfelderganzung, .typeName = "Importfelderganzung", .image = 5071);

const EntryFieldList& CImportfelderganzung::GetFields() const
{
    // The base declares no fields of its own; the static list is built on the first call and
    // shared by every plain base.
    static const EntryFieldList fields = ImportExportFieldList({});
    return fields;
}

ImportExportPlacement CImportfelderganzung::GetPlacement() const
{
    // basePart is true only for a derived class; a plain CImportfelderganzung yields false.
    return {.basePart = GetRuntimeClass() != RUNTIME_CLASS(CImportfelderganzung)};
}

CString CImportfelderganzung::GetHelpPage() const
{
    // Only an object of exactly this class gets ".htm"; every transform falls back to
    // CImportExportEntry's page.
    if (IsKindOf(RUNTIME_CLASS(CImportfelderganzung)) && GetRuntimeClass() == RUNTIME_CLASS(CImportfelderganzung))
        return ".htm";
    return CImportExportEntry::GetHelpPage();
}

BOOL CImportfelderganzung::IsShownInTree()
{
    return GetRuntimeClass() == RUNTIME_CLASS(CImportfelderganzung) ? FALSE : TRUE;
}

CString CImportfelderganzung::TransformValue(const CStringArray&)
{
    return CString();
}

void CImportfelderganzung::ArchiveBasePart(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << m_nBaseStoreVersion;
        ArchiveDataNote(ar);
        return;
    }
    // Loading reads the version first; any value other than 1 throws badSchema with the archive's
    // file name before the note is read.
    int version = 0;
    ar >> version;
    if (version != 1)
        CArchiveException::Throw(CArchiveException::badSchema, ar.m_strFileName);
    // The read version is kept only when theNoUpdateFlag is 1; otherwise m_nBaseStoreVersion keeps
    // its current value, 1 by default.
    if (theNoUpdateFlag == 1)
        m_nBaseStoreVersion = version;
    ArchiveDataNote(ar);
}

const CImportExportEntry::CommandTable& CImportfelderganzung::GetCommandTable() const
{
    static const CommandTable none;
    // Built once and shared by the three transforms; the plain base returns the empty table
    // instead.
    static const CommandTable transforms = {{2000, 2001, 2003},
                                            {{3, "Nummernkreis"}, {4, "Suchtext"}, {5, "Vorzeichen"}},
                                            {},
                                            {13003, 13004, 13005},
                                            {{2001, "&Kopieren"}, {2000, "&Löschen"}, {2003, "&Einfügen"}},
                                            {"Nummernkreis", "Suchtext", "Vorzeichen"}};
    return GetRuntimeClass() == RUNTIME_CLASS(CImportfelderganzung) ? none : transforms;
}
