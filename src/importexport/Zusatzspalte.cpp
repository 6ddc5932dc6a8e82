/*
 * Implements the additional column entry: its serial and tree registration, its three fields, a
 * tree label loaded from a string resource rather than from the entry's data, the prefixed column
 * text, and its command table.
 */
#include "importexport/Zusatzspalte.h"

#include "foundation/text/ResourceText.h"
#include "importexport/DefinitionFields.h"
#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CZusatzspalte, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CZusatzspalte, .typeName = "Zusatzspalte", .image = 5071, .editorView = "CZusatzspalte_Dialog");

namespace
{
// Resource id of the fixed tree label, the same number the entry's editor view uses as its title
// id.
constexpr UINT kStrZusatzspalte = 10435;
}  // namespace

CZusatzspalte::CZusatzspalte() : CImportExportEntry(1) {}

const EntryFieldList& CZusatzspalte::GetFields() const
{
    using T = CZusatzspalte;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        ImportExportNumber("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        ImportExportText("Prefix", "Prefix", &T::m_strPrefix),
    });
    return fields;
}

CString CZusatzspalte::GetTreeLabel() const
{
    return LoadStr(kStrZusatzspalte);
}

CString CZusatzspalte::GetColumnText(const CStringArray& fields) const
{
    const CString* text = ImportColumnText(fields, m_nSpalte);
    // The prefix is added only when the column exists: a prefix of "DE-" and a text of "4711" give
    // "DE-4711", and a missing column gives "" without the prefix.
    return text ? m_strPrefix + *text : CString();
}

const CImportExportEntry::CommandTable& CZusatzspalte::GetCommandTable() const
{
    // Built on the first call and shared by every additional column.
    static const CommandTable table = {{2000, 2001, 2003},
                                       {{2, "Zusatzspalte"}},
                                       {},
                                       {13002},
                                       {{2001, "&Kopieren"}, {2000, "&Löschen"}, {2003, "&Einfügen"}},
                                       {"Zusatzspalte"},
                                       true};
    return table;
}
