#include "importexport/Nummernkreis.h"

#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Scanner.h"
#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CNummernkreis, CImportfelderganzung, 1)
REGISTER_TREE_ENTRY(CNummernkreis, .typeName = "Nummernkreis", .image = 10428, .editorView = "CNummernkreis_Dialog");

const ImportExportFieldList& CNummernkreis::GetImportExportFields() const
{
    using T = CNummernkreis;
    using F = ImportExportField;
    static const ImportExportFieldList fields = {
        F::Text("Bezeichnung", "Bezeichnung", &T::m_strBezeichnung),
        F::Text("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        F::Number("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        F::Number("min_Nummer", "min-Nummer", &T::m_nMinNummer, 0),
        F::Number("max_Nummer", "max-Nummer", &T::m_nMaxNummer, 0),
        F::Flag("Nummer_ubernehmen", "Nummer übernehmen", &T::m_nNummerUbernehmen, 1),
        F::Flag("Text_ubernehmen", "Text übernehmen", &T::m_nTextUbernehmen, 0),
        F::Text("Wert", "Wert", &T::m_strWert),
        F::Text("Alternativtext", "Alternativtext", &T::m_strAlternativtext),
    };
    return fields;
}

const std::vector<ImportExportLayout>& CNummernkreis::GetLayouts() const
{
    static const std::vector<ImportExportLayout> layouts = {
        {1,
         {"@base", "@note", "Bezeichnung", "Spaltenname_in_Textdatei", "Spalte_in_Textdatei", "min_Nummer",
          "max_Nummer", "Nummer_ubernehmen", "Text_ubernehmen", "Wert", "Alternativtext"}},
    };
    return layouts;
}

CString CNummernkreis::TransformValue(const CStringArray& fields)
{
    const CString* text = ImportColumnText(fields, m_nSpalte);
    if (!text)
        return m_strAlternativtext;
    CScanner scanner(*text);
    // Every token moves the scanner on; the bound only guards against a token that would not.
    for (int steps = 0; !scanner.IsAtEnd() && steps <= text->GetLength(); ++steps)
    {
        CString token = scanner.NextToken();
        while (!token.IsEmpty() && !IsNumberStr(token.Left(1)))
            token = token.Mid(1);
        if (!IsNumberStr(token))
            continue;
        const int number = StrToInt(token);
        if (number < m_nMinNummer || number > m_nMaxNummer)
            continue;
        if (m_nNummerUbernehmen)
            return IntStr(number, 0);
        if (m_nTextUbernehmen)
            return m_strWert;
    }
    return m_strAlternativtext;
}

std::vector<std::pair<const char*, const char*>> CNummernkreis::GetConditionalRows() const
{
    return {{"Wert", "Text übernehmen"}};
}
