/*
 * Implements the picture element's archive form, declared fields, clipboard renderings and the
 * element rules with the bitmap format.
 */
#include "forms/Formular_Bitmap.h"

#include "forms/FormFields.h"
#include "model/CopyRenderings.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"
#include "platform/Menu.h"

IMPLEMENT_SERIAL(CFormular_Bitmap, CFormEntry, 1)
REGISTER_TREE_ENTRY(CFormular_Bitmap, .typeName = "Formular_Bitmap", .image = 5071,
                    .editorView = "CFormular_Bitmap_Dialog");

void CFormular_Bitmap::Serialize(CArchive& ar)
{
    // Versions 1 and 2 are accepted, and the version returned goes to the field list, where "nicht
    // isometrisch" is marked Since(2).
    const int version = SerializeHead(ar, m_nStoreVersion, {1, 2});
    SerializeDataNote(ar);
    GetFields().Serialize(ar, *this, version);
}

const EntryFieldList& CFormular_Bitmap::GetFields() const
{
    using T = CFormular_Bitmap;
    // The list is built once per class; each field ties a property name to a member, and XmlName
    // gives "Höhe" and the blank-containing flag different XML names.
    static const EntryFieldList fields = {
        FormText("Bezeichnung", &T::m_strBezeichnung),
        FormText("Dateiname", &T::m_strDateiname),
        FormNumber("x", &T::m_dX, 0.0),
        FormNumber("y", &T::m_dY, 0.0),
        FormNumber("Höhe", &T::m_dHohe, 0.0).XmlName("Hohe"),
        FormFlag("nicht isometrisch", &T::m_nNichtIsometrisch).XmlName("nicht_isometrisch").Since(2),
        FormNumber("Breite", &T::m_dBreite, 0.0),
        EntryField::DataNoteId(),
    };
    return fields;
}

COleDataSource* CFormular_Bitmap::CreateDataSource()
{
    CCopyRenderings renderings(GetDisplayTypeName());
    renderings.AddField("Bezeichnung", m_strBezeichnung);
    renderings.AddField("Dateiname", m_strDateiname);
    // The numbers go through GetProperty, so they appear in their property text form.
    for (const char* name : {"x", "y", "Höhe"})
        renderings.AddNumber(name, GetProperty(name));
    renderings.AddYesNo("nicht isometrisch", m_nNichtIsometrisch);
    // The width enters the rendering only when "nicht isometrisch" is set.
    if (m_nNichtIsometrisch)
        renderings.AddNumber("Breite", GetProperty("Breite"));
    return renderings.CreateDataSource(this, FormFormatId(FormFormat::Bitmap));
}

CFormular_Bitmap* CFormular_Bitmap::ReadFromClipboard(COleDataObject* dataObject)
{
    return static_cast<CFormular_Bitmap*>(ReadFormEntry(dataObject, FormFormat::Bitmap));
}

const FormRules& CFormular_Bitmap::Rules() const
{
    // Built once, on first call, and shared by every bitmap entry.
    static const FormRules rules = ElementRules(FormFormat::Bitmap);
    return rules;
}

CMenu* CFormular_Bitmap::SharedMenu()
{
    // One static menu serves every bitmap entry, and LoadContextMenu rebuilds its items on each
    // display.
    static CMenu menu;
    return &menu;
}
