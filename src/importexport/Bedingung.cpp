/*
 * Defines a condition entry holding a relation and a comparison text, and answers the export check
 * visitor by comparing the record's value of the field the check names with that text. A failed
 * test clears the check's passes flag and returns FALSE; every other visitor is answered TRUE.
 */
#include "importexport/Bedingung.h"

#include "importexport/DefinitionFields.h"
#include "importexport/ImportExportVisitors.h"
#include "model/TreeEntryFactory.h"
#include "model/VisitorCast.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CBedingung, CImportExportEntry, 1)
REGISTER_TREE_ENTRY(CBedingung, .typeName = "Bedingung", .image = 5071, .editorView = "CBedingung_Dialog");

CBedingung::CBedingung() : CImportExportEntry(4) {}

const EntryFieldList& CBedingung::GetFields() const
{
    using T = CBedingung;
    static const EntryFieldList fields = ImportExportFieldList({
        ImportExportText("Beziehung", "Beziehung", &T::m_strBeziehung, "="),
        ImportExportText("Wert", "Wert", &T::m_strWert),
    });
    return fields;
}

BOOL CBedingung::AcceptOwnVisitor(CSpider* visitor)
{
    if (auto* check = AsVisitor<CExportCheck>(visitor))
        return TestCondition(check);
    return TRUE;
}

BOOL CBedingung::TestCondition(CExportCheck* visitor)
{
    // Without a record the value is empty, so "=" with an empty Wert holds.
    const CString value = visitor->GetRecord() ? visitor->GetRecord()->GetProperty(visitor->GetFeldname()) : CString();
    const int order = value.Compare(m_strWert);
    BOOL fails = FALSE;
    // The texts compare character by character, so a value "10" orders before Wert "9" and passes
    // "<"; a relation that is none of these six leaves fails FALSE, and the condition holds.
    if (m_strBeziehung == "=")
        fails = order != 0;
    else if (m_strBeziehung == "<")
        fails = order >= 0;
    else if (m_strBeziehung == ">")
        fails = order <= 0;
    else if (m_strBeziehung == "<>")
        fails = order == 0;
    else if (m_strBeziehung == ">=")
        fails = order < 0;
    else if (m_strBeziehung == "<=")
        fails = order > 0;
    if (fails)
        visitor->SetPasses(0);
    return fails ? FALSE : TRUE;
}

const CImportExportEntry::CommandTable& CBedingung::GetCommandTable() const
{
    static const CommandTable table = {
        {2000, 2001}, {{2, "Bedingung"}}, {}, {13002}, {{2001, "&Kopieren"}, {2000, "&Löschen"}}, {"Bedingung"}};
    return table;
}
