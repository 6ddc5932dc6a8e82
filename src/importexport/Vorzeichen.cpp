#include "importexport/Vorzeichen.h"

#include "foundation/numbers/NumberFormat.h"
#include "importexport/ImportColumns.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CVorzeichen, CImportfelderganzung, 1)
REGISTER_TREE_ENTRY(CVorzeichen, .typeName = "Vorzeichen", .image = 10426, .editorView = "CVorzeichen_Dialog");

const ImportExportFieldList& CVorzeichen::GetImportExportFields() const
{
    using T = CVorzeichen;
    using F = ImportExportField;
    static const ImportExportFieldList fields = {
        F::Text("Bezeichnung", "Bezeichnung", &T::m_strBezeichnung),
        F::Text("Spaltenname_in_Textdatei", "Spaltenname in Textdatei", &T::m_strSpaltenname),
        F::Number("Spalte_in_Textdatei", "Spalte in Textdatei", &T::m_nSpalte, 0),
        F::Flag("fester_Wert_", "fester Wert ", &T::m_nFesterWertGroesser, 0),
        F::Text("Groesserwert", "Groesserwert", &T::m_strGroesserwert),
        F::Flag("Betrag_", "Betrag ", &T::m_nBetragGroesser, 1),
        F::Flag("fester_Wert", "fester Wert", &T::m_nFesterWertKleiner, 0),
        F::Text("Kleinerwert", "Kleinerwert", &T::m_strKleinerwert),
        F::Flag("Betrag", "Betrag", &T::m_nBetragKleiner, 1),
    };
    return fields;
}

const std::vector<ImportExportLayout>& CVorzeichen::GetLayouts() const
{
    static const std::vector<ImportExportLayout> layouts = {
        {1,
         {"@base", "@note", "Bezeichnung", "Spaltenname_in_Textdatei", "Spalte_in_Textdatei", "fester_Wert_",
          "Groesserwert", "Betrag_", "fester_Wert", "Kleinerwert", "Betrag"}},
    };
    return layouts;
}

CString CVorzeichen::TransformValue(const CStringArray& fields)
{
    const CString* text = ImportColumnText(fields, m_nSpalte);
    if (!text || !IsNumberStr(*text))
        return CString();
    const double value = StrToDouble(*text);
    if (value >= 0)
    {
        if (m_nFesterWertGroesser)
            return m_strGroesserwert;
        return m_nBetragGroesser ? DoubleStr(value, 4) : CString();
    }
    if (m_nFesterWertKleiner)
        return m_strKleinerwert;
    return m_nBetragKleiner ? DoubleStr(-value, 4) : CString();
}

std::vector<std::pair<const char*, const char*>> CVorzeichen::GetConditionalRows() const
{
    return {{"Groesserwert", "fester Wert "}, {"Kleinerwert", "fester Wert"}};
}
