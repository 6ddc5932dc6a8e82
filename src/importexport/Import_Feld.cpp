/*
 * Gives an import field its stored fields, child lists, commands and tree image, and computes its
 * value for one split record. ComputeValue first gathers the non-empty texts of the additional
 * columns. It then takes the own column when its number is positive, or else the first transform
 * whose result is not empty, and appends the gathered texts. IsImportActive uses the same two
 * conditions to pick the tree image.
 */
#include "importexport/Import_Feld.h"

#include "importexport/DefinitionFields.h"
#include "importexport/ImportColumns.h"
#include "importexport/Importfelderganzung.h"
#include "importexport/Zusatzspalte.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "model/TreeImageList.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CImport_Feld, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CImport_Feld, .typeName = "Import_Feld", .image = 5077, .secondImage = 5078,
                    .children = {{"CNummernkreis", "Importfeldergänzung"},
                                 {"CSuchtext", "Importfeldergänzung"},
                                 {"CVorzeichen", "Importfeldergänzung"},
                                 {"CZusatzspalte", "Zusatzspalte"}},
                    .archiveChildren = {"CImportfelderganzung", "CZusatzspalte"}, .editorView = "CImport_Feld_Dialog");

CImport_Feld::CImport_Feld() : CImportExportEntry(6) {}

CImport_Feld::~CImport_Feld()
{
    DeleteChildLists();
}

const EntryFieldList& CImport_Feld::GetFields() const
{
    using T = CImport_Feld;
    // Built on the first call and shared by every import field; Spalte defaults to 0, which counts
    // as no column of its own.
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Importname", "Importname", &T::m_strImportname),
        ImportExportText("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        ImportExportNumber("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
    });
    return fields;
}

const EntryChildLists& CImport_Feld::GetChildLists() const
{
    using T = CImport_Feld;
    static const EntryChildLists lists = {
        EntryChildList::Of("Importfeldergänzung", "CImportfelderganzung", &T::m_erganzungen).Appends(),
        EntryChildList::Of("Zusatzspalte", "CZusatzspalte", &T::m_zusatzspalten).Appends(),
    };
    return lists;
}

BOOL CImport_Feld::IsImportActive() const
{
    // A column number of 0 or below counts as none, so a field with neither a column nor a
    // transform takes no value.
    return m_nSpalte > 0 || m_erganzungen.GetSize() > 0 ? TRUE : FALSE;
}

int CImport_Feld::GetImageIndex() const
{
    return GetTreeImageIndex(GetXmlName(), IsImportActive());
}

CString CImport_Feld::ComputeValue(const CStringArray& fields)
{
    CString extra;
    // Entries that are not CZusatzspalte are skipped. Each non-empty text gets a CR LF in front,
    // so texts "a" and "b" give "\r\na\r\nb".
    for (int i = 0; i < m_zusatzspalten.GetSize(); ++i)
    {
        auto* column = DynamicDownCast<CZusatzspalte>(m_zusatzspalten.GetAt(i));
        if (!column)
            continue;
        const CString text = column->GetColumnText(fields);
        if (!text.IsEmpty())
            extra += "\r\n" + text;
    }
    if (m_nSpalte > 0)
    {
        // The own column wins even when its text is empty: transforms are then not tried. A null
        // result gives an empty own value, and the extra texts still follow.
        const CString* own = ImportColumnText(fields, m_nSpalte);
        return (own ? *own : CString()) + extra;
    }
    for (int i = 0; i < m_erganzungen.GetSize(); ++i)
    {
        auto* transform = DynamicDownCast<CImportfelderganzung>(m_erganzungen.GetAt(i));
        if (!transform)
            continue;
        const CString value = transform->TransformValue(fields);
        if (!value.IsEmpty())
            return value + extra;
    }
    // With no own column and no transform text, the first CR LF is cut, so "\r\na\r\nb" becomes
    // "a\r\nb"; with no extra texts the result is empty.
    return extra.IsEmpty() ? extra : extra.Mid(2);
}

const CImportExportEntry::CommandTable& CImport_Feld::GetCommandTable() const
{
    static const CommandTable table = {{2000},
                                       {{1, "Nummernkreis"}, {2, "Suchtext"}, {3, "Vorzeichen"}, {4, "Zusatzspalte"}},
                                       {},
                                       {},
                                       {{2000, "&Löschen"},
                                        {13001, "Neu: 'Nummernkreis'"},
                                        {13002, "Neu: 'Suchtext'"},
                                        {13003, "Neu: 'Vorzeichen'"},
                                        {13004, "Neu: 'Zusatzspalte'"}},
                                       {}};
    return table;
}
