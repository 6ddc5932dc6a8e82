/*
 * Implements the search-text transform: its field list, the conditional row that ties Wert to the
 * anderen Text flag, and TransformValue, which tests whether the configured column contains
 * Suchtext_.
 */
#include "importexport/Suchtext.h"

#include "importexport/DefinitionFields.h"
#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CSuchtext, CImportfelderganzung, 1)
REGISTER_TREE_ENTRY(CSuchtext, .typeName = "Suchtext", .image = 10429, .editorView = "CSuchtext_Dialog");

const EntryFieldList& CSuchtext::GetFields() const
{
    using T = CSuchtext;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Bezeichnung", "Bezeichnung", &T::m_strBezeichnung),
        ImportExportText("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        ImportExportNumber("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        ImportExportText("Suchtext_", "Suchtext_", &T::m_strSuchtext),
        ImportExportFlag("gesuchten_Text_ubernehmen", "gesuchten Text übernehmen", &T::m_nGesuchtenTextUbernehmen, 1),
        ImportExportFlag("anderen_Text_ubernehmen", "anderen Text übernehmen", &T::m_nAnderenTextUbernehmen, 0),
        ImportExportText("Wert", "Wert", &T::m_strWert),
        ImportExportText("Alternativtext", "Alternativtext", &T::m_strAlternativtext),
    });
    return fields;
}

CString CSuchtext::TransformValue(const CStringArray& fields)
{
    const CString* text = ImportColumnText(fields, m_nSpalte);
    // Find is a plain substring search, so a Suchtext_ of "GmbH" matches the column text "Muster
    // GmbH"; a missing column gives Alternativtext.
    if (!text || text->Find(m_strSuchtext) < 0)
        return m_strAlternativtext;
    // gesuchten Text übernehmen takes precedence; if neither flag is set, a found text still
    // yields Alternativtext.
    if (m_nGesuchtenTextUbernehmen)
        return m_strSuchtext;
    if (m_nAnderenTextUbernehmen)
        return m_strWert;
    return m_strAlternativtext;
}

std::vector<std::pair<const char*, const char*>> CSuchtext::GetConditionalRows() const
{
    return {{"Wert", "anderen Text übernehmen"}};
}
