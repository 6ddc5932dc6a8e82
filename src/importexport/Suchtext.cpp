#include "importexport/Suchtext.h"

#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CSuchtext, CImportfelderganzung, 1)
REGISTER_TREE_ENTRY(CSuchtext, .typeName = "Suchtext", .image = 10429, .editorView = "CSuchtext_Dialog");

const ImportExportFieldList& CSuchtext::GetImportExportFields() const
{
    using T = CSuchtext;
    using F = ImportExportField;
    static const ImportExportFieldList fields = {
        F::Text("Bezeichnung", "Bezeichnung", &T::m_strBezeichnung),
        F::Text("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        F::Number("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        F::Text("Suchtext_", "Suchtext_", &T::m_strSuchtext),
        F::Flag("gesuchten_Text_ubernehmen", "gesuchten Text übernehmen", &T::m_nGesuchtenTextUbernehmen, 1),
        F::Flag("anderen_Text_ubernehmen", "anderen Text übernehmen", &T::m_nAnderenTextUbernehmen, 0),
        F::Text("Wert", "Wert", &T::m_strWert),
        F::Text("Alternativtext", "Alternativtext", &T::m_strAlternativtext),
    };
    return fields;
}

const std::vector<ImportExportLayout>& CSuchtext::GetLayouts() const
{
    static const std::vector<ImportExportLayout> layouts = {
        {1,
         {"@base", "@note", "Bezeichnung", "Spaltenname_in_Textdatei", "Spalte_in_Textdatei", "Suchtext_",
          "gesuchten_Text_ubernehmen", "anderen_Text_ubernehmen", "Wert", "Alternativtext"}},
    };
    return layouts;
}

CString CSuchtext::TransformValue(const CStringArray& fields)
{
    const CString* text = ImportColumnText(fields, m_nSpalte);
    if (!text || text->Find(m_strSuchtext) < 0)
        return m_strAlternativtext;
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
