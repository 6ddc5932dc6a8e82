/*
 * Implements the sign transform: a field list that binds both sign groups, conditional rows that
 * tie each fixed text to its flag, and TransformValue, which picks a side by the sign of the
 * column's number.
 */
#include "importexport/Vorzeichen.h"

#include "foundation/numbers/NumberFormat.h"
#include "importexport/DefinitionFields.h"
#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CVorzeichen, CImportfelderganzung, 1)
REGISTER_TREE_ENTRY(CVorzeichen, .typeName = "Vorzeichen", .image = 10426, .editorView = "CVorzeichen_Dialog");

const EntryFieldList& CVorzeichen::GetFields() const
{
    using T = CVorzeichen;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Bezeichnung", "Bezeichnung", &T::m_strBezeichnung),
        ImportExportText("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        ImportExportNumber("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        ImportExportFlag("fester_Wert_", "fester Wert ", &T::m_nFesterWertGroesser, 0),
        ImportExportText("Groesserwert", "Groesserwert", &T::m_strGroesserwert),
        ImportExportFlag("Betrag_", "Betrag ", &T::m_nBetragGroesser, 1),
        ImportExportFlag("fester_Wert", "fester Wert", &T::m_nFesterWertKleiner, 0),
        ImportExportText("Kleinerwert", "Kleinerwert", &T::m_strKleinerwert),
        ImportExportFlag("Betrag", "Betrag", &T::m_nBetragKleiner, 1),
    });
    return fields;
}

CString CVorzeichen::TransformValue(const CStringArray& fields)
{
    const CString* text = ImportColumnText(fields, m_nSpalte);
    // A missing column, or text that IsNumberStr rejects, gives an empty string rather than either
    // fixed text.
    if (!text || !IsNumberStr(*text))
        return CString();
    const double value = StrToDouble(*text);
    // Zero is handled on the positive side.
    if (value >= 0)
    {
        if (m_nFesterWertGroesser)
            return m_strGroesserwert;
        // With neither the fixed-value flag nor the amount flag set, the positive side gives an
        // empty string.
        return m_nBetragGroesser ? DoubleStr(value, 4) : CString();
    }
    if (m_nFesterWertKleiner)
        return m_strKleinerwert;
    // The negative side formats the negated value, so a column text of "-12.5" is formatted from
    // 12.5 without its sign.
    return m_nBetragKleiner ? DoubleStr(-value, 4) : CString();
}

std::vector<std::pair<const char*, const char*>> CVorzeichen::GetConditionalRows() const
{
    // The two flag captions differ only by the trailing blank, which is what tells the positive
    // group's row from the negative one.
    return {{"Groesserwert", "fester Wert "}, {"Kleinerwert", "fester Wert"}};
}
