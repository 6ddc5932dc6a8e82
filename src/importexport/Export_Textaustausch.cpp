/*
 * Registers the text replacement entry for archive and tree creation, gives the shared field
 * machinery its two text fields, and applies the replacement when the export's replace visitor
 * reaches it. The visitor holds the text being written; the entry takes it, replaces the search
 * text in it and hands the result back.
 */
#include "importexport/Export_Textaustausch.h"

#include "importexport/DefinitionFields.h"
#include "importexport/ImportExportVisitors.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CExport_Textaustausch, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CExport_Textaustausch, .typeName = "Export_Textaustausch", .image = 10562,
                    .editorView = "CExport_Textaustausch_Dialog");

CExport_Textaustausch::CExport_Textaustausch() : CImportExportEntry(1) {}

const EntryFieldList& CExport_Textaustausch::GetFields() const
{
    using T = CExport_Textaustausch;
    // Built once on the first call and shared by every instance; the member pointers let the field
    // list read and write the two strings of whichever entry it is given.
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("suchen_nach", "suchen_nach", &T::m_strSuchenNach),
        ImportExportText("ersetzen_mit", "ersetzen_mit", &T::m_strErsetzenMit),
    });
    return fields;
}

BOOL CExport_Textaustausch::AcceptOwnVisitor(CSpider* visitor)
{
    // Only the replace visitor is acted on; for any other visitor the entry does nothing here.
    if (auto* replace = AsVisitor<CspExport_Textaustausch>(visitor))
    {
        // An empty search text stands for nothing to replace.
        if (!m_strSuchenNach.IsEmpty())
        {
            CString text = replace->GetText();
            // CString::Replace swaps every non-overlapping occurrence from left to right, e.g.
            // text "abab" with search "ab" and replacement "x" becomes "xx"; an empty replacement
            // deletes the search text.
            text.Replace(m_strSuchenNach, m_strErsetzenMit);
            replace->SetText(text);
        }
    }
    // TRUE for every visitor, so the base's AcceptSpider goes on to the child lists and to
    // visiting the entry itself.
    return TRUE;
}

const CImportExportEntry::CommandTable& CExport_Textaustausch::GetCommandTable() const
{
    // The menu offers copy, delete and paste. The slot 2 entry makes the base dispatch 13002 and
    // 13102 for a child of this same type.
    static const CommandTable table = {{2000, 2001, 2003},
                                       {{2, "Export_Textaustausch"}},
                                       {},
                                       {13002},
                                       {{2001, "&Kopieren"}, {2000, "&Löschen"}, {2003, "&Einfügen"}},
                                       {"Export_Textaustausch"},
                                       true};
    return table;
}
