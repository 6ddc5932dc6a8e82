/*
 * Implements the line element's archive form, declared fields, clipboard renderings and the
 * element rules with the line format.
 */
#include "forms/Formular_Linie.h"

#include "forms/FormFields.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CFormular_Linie, CFormEntry, 1)
REGISTER_TREE_ENTRY(CFormular_Linie, .typeName = "Formular_Linie", .image = 5071,
                    .editorView = "CFormular_Linie_Dialog");

void CFormular_Linie::Serialize(CArchive& ar)
{
    // Versions 1 and 2 are accepted; the version read goes to the field list, where "Rechteck" is
    // marked Since(2).
    const int version = SerializeHead(ar, m_nStoreVersion, {1, 2});
    SerializeDataNote(ar);
    GetFields().Serialize(ar, *this, version);
}

const EntryFieldList& CFormular_Linie::GetFields() const
{
    using T = CFormular_Linie;
    // The list is built once per class; "Strichstärke" is an integer stored under the XML name
    // "Strichstarke".
    static const EntryFieldList fields = {
        FormText("Bezeichnung", &T::m_strBezeichnung),
        FormNumber("x", &T::m_dX, 0.0),
        FormNumber("y", &T::m_dY, 0.0),
        FormNumber("x2", &T::m_dX2, 0.0),
        FormNumber("y2", &T::m_dY2, 0.0),
        FormInt("Strichstärke", &T::m_nStrichstarke).XmlName("Strichstarke"),
        FormFlag("Rechteck", &T::m_nRechteck).Since(2),
        EntryField::DataNoteId(),
    };
    return fields;
}

COleDataSource* CFormular_Linie::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    renderings.AddField("Bezeichnung", m_strBezeichnung);
    // The four coordinates go through GetProperty, so they appear in their property text form.
    for (const char* name : {"x", "y", "x2", "y2"})
        renderings.AddNumber(name, GetProperty(name));
    renderings.AddYesNo("Rechteck", m_nRechteck);
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Line));
}

CFormular_Linie* CFormular_Linie::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFormular_Linie*>(ReadFormEntry(dataObject, FormFormat::Line));
}

const FormRules& CFormular_Linie::Rules() const
{
    // Built once, on first call, and shared by every line entry.
    static const FormRules rules = ElementRules(FormFormat::Line);
    return rules;
}

CMenu* CFormular_Linie::SharedMenu()
{
    // One static menu serves every line entry, and LoadContextMenu rebuilds its items on each
    // display.
    static CMenu menu;
    return &menu;
}
