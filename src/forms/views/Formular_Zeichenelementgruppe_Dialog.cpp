/*
 * Lists the single field of the element group's editor view: its name, bound to
 * CFormular_Zeichenelementgruppe.
 */
#include "forms/views/Formular_Zeichenelementgruppe_Dialog.h"

#include "foundation/text/ResourceText.h"
#include "model/views/EditorViewList.h"

const std::vector<FormViewField>& CFormular_Zeichenelementgruppe_Dialog::Fields() const
{
    using F = FormViewFields<CFormular_Zeichenelementgruppe>;
    using E = CFormular_Zeichenelementgruppe;
    // The list is built once and shared. Its one id, 5501, is kBezeichnung in the header.
    static const std::vector<FormViewField> fields = {
        F::Text(5501, "Bezeichnung:", "CFormular_Zeichenelementgruppe_BEZEICHNUNG", &E::GetBezeichnung,
                &E::SetBezeichnung, TRUE),
    };
    return fields;
}

REGISTER_EDITOR_VIEW(CFormular_Zeichenelementgruppe_Dialog);
