#include "importexport/Bedingung.h"

#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CBedingung, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CBedingung, .typeName = "Bedingung", .image = 5071, .editorView = "CBedingung_Dialog");

CBedingung::CBedingung() : CImportExportEntry(4) {}

const ImportExportFieldList& CBedingung::GetImportExportFields() const
{
    using T = CBedingung;
    static const ImportExportFieldList fields = {
        ImportExportField::Text("Beziehung", "Beziehung", &T::m_strBeziehung, "="),
        ImportExportField::Text("Wert", "Wert", &T::m_strWert),
    };
    return fields;
}

const std::vector<ImportExportLayout>& CBedingung::GetLayouts() const
{
    static const std::vector<ImportExportLayout> layouts = {
        {1, {"Beziehung", "Wert"}},
        {2, {"@note", "Beziehung", "Wert"}},
        {3, {"@note", "Beziehung", "Wert"}},
        {4, {"@note", "Beziehung", "Wert"}},
    };
    return layouts;
}

BOOL CBedingung::AcceptOwnVisitor(CSpider*)
{
    return TRUE;
}
