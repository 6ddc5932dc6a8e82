/*
 * Implements the number-range transform. Its field list binds the names used in files and in the
 * editor to its members. TransformValue scans the text of the configured column token by token and
 * stops at the first number inside the range. GetConditionalRows ties the Wert row to the Text
 * übernehmen flag.
 */
#include "importexport/Nummernkreis.h"

#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/Scanner.h"
#include "importexport/DefinitionFields.h"
#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CNummernkreis, CImportfelderganzung, 1)
REGISTER_TREE_ENTRY(CNummernkreis, .typeName = "Nummernkreis", .image = 10428, .editorView = "CNummernkreis_Dialog");

const EntryFieldList& CNummernkreis::GetFields() const
{
    using T = CNummernkreis;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Bezeichnung", "Bezeichnung", &T::m_strBezeichnung),
        ImportExportText("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        ImportExportNumber("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        ImportExportNumber("min_Nummer", "min-Nummer", &T::m_nMinNummer, 0),
        ImportExportNumber("max_Nummer", "max-Nummer", &T::m_nMaxNummer, 0),
        ImportExportFlag("Nummer_ubernehmen", "Nummer übernehmen", &T::m_nNummerUbernehmen, 1),
        ImportExportFlag("Text_ubernehmen", "Text übernehmen", &T::m_nTextUbernehmen, 0),
        ImportExportText("Wert", "Wert", &T::m_strWert),
        ImportExportText("Alternativtext", "Alternativtext", &T::m_strAlternativtext),
    });
    return fields;
}

CString CNummernkreis::TransformValue(const CStringArray& fields)
{
    // A missing column makes ImportColumnText return null, which gives Alternativtext at once.
    const CString* text = ImportColumnText(fields, m_nSpalte);
    if (!text)
        return m_strAlternativtext;
    CScanner scanner(*text);
    // Every token moves the scanner on; the bound only guards against a token that would not.
    for (int steps = 0; !scanner.IsAtEnd() && steps <= text->GetLength(); ++steps)
    {
        CString token = scanner.NextToken();
        // Leading characters are dropped one at a time until IsNumberStr accepts the first one, so
        // a token such as "Nr12" is tested from its number on; a token without one ends up empty
        // and is skipped.
        while (!token.IsEmpty() && !IsNumberStr(token.Left(1)))
            token = token.Mid(1);
        if (!IsNumberStr(token))
            continue;
        const int number = StrToInt(token);
        // Both bounds are inclusive: with min 100 and max 199, a token of 150 matches, while 200
        // is skipped and the scan goes on.
        if (number < m_nMinNummer || number > m_nMaxNummer)
            continue;
        // Nummer übernehmen wins over Text übernehmen; with neither flag set, a match returns
        // nothing and the scan continues.
        if (m_nNummerUbernehmen)
            return IntStr(number, 0);
        if (m_nTextUbernehmen)
            return m_strWert;
    }
    // Reached when no token fell in the range, and also when the text is empty.
    return m_strAlternativtext;
}

std::vector<std::pair<const char*, const char*>> CNummernkreis::GetConditionalRows() const
{
    return {{"Wert", "Text übernehmen"}};
}
