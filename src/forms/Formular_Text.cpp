/*
 * A text element of a form is stored, described and copied through one static field table from
 * GetFields. Serialize reads the head with versions 1 and 2, then the data note, then the fields
 * in table order. Because the table order is the archive layout, the storing and loading paths
 * stay in step only while that order is kept.
 */
#include "forms/Formular_Text.h"

#include "forms/FormFields.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CFormular_Text, CFormEntry, 1)
REGISTER_TREE_ENTRY(CFormular_Text, .typeName = "Formular_Text", .image = 5071, .editorView = "CFormular_Text_Dialog");

void CFormular_Text::Serialize(CArchive& ar)
{
    // SerializeHead returns the archive's version, which reaches the field list. For version 1
    // data the field marked Since(2), the alignment, is left out, so it keeps its current value.
    const int version = SerializeHead(ar, m_nStoreVersion, {1, 2});
    SerializeDataNote(ar);
    GetFields().Serialize(ar, *this, version);
}

const EntryFieldList& CFormular_Text::GetFields() const
{
    using T = CFormular_Text;
    // The table is built once and shared by every instance. Its entry order is the archive order,
    // so reordering entries makes existing archives unreadable.
    static const EntryFieldList fields = {
        FormText("Bezeichnung", &T::m_strBezeichnung),
        FormText("Text", &T::m_strText),
        FormNumber("x", &T::m_dX, 0.0),
        FormNumber("y", &T::m_dY, 0.0),
        FormText("Schriftname", &T::m_strSchriftname),
        FormInt("Schriftgröße", &T::m_nSchriftgrose).XmlName("Schriftgrose"),
        FormInt("Ausrichtung", &T::m_nAusrichtung).Since(2),
        FormFlag("fett", &T::m_nFett),
        FormFlag("kursiv", &T::m_nKursiv),
        EntryField::DataNoteId(),
    };
    return fields;
}

COleDataSource* CFormular_Text::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    renderings.AddField("Bezeichnung", m_strBezeichnung);
    renderings.AddField("Text", m_strText);
    renderings.AddNumber("x", GetProperty("x"));
    renderings.AddNumber("y", GetProperty("y"));
    renderings.AddField("Schriftname", m_strSchriftname);
    renderings.AddYesNo("fett", m_nFett);
    renderings.AddYesNo("kursiv", m_nKursiv);
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Text));
}

CFormular_Text* CFormular_Text::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFormular_Text*>(ReadFormEntry(dataObject, FormFormat::Text));
}

const FormRules& CFormular_Text::Rules() const
{
    // Text elements use the common element rules for the text format. They are built on the first
    // call and shared afterwards.
    static const FormRules rules = ElementRules(FormFormat::Text);
    return rules;
}

CMenu* CFormular_Text::SharedMenu()
{
    static CMenu menu;
    return &menu;
}
