/*
 * Lists the fields of the display condition's editor view: two texts with a choice of relation
 * between them, bound to CFormularbedingung.
 */
#include "forms/views/Formularbedingung_Dialog.h"

#include "foundation/text/ResourceText.h"
#include "model/views/EditorViewList.h"

const std::vector<FormViewField>& CFormularbedingung_Dialog::Fields() const
{
    using F = FormViewFields<CFormularbedingung>;
    using E = CFormularbedingung;
    static const std::vector<FormViewField> fields = {
        F::Text(5505, "Text1:", "CFormularbedingung_TEXT1", &E::GetText1, &E::SetText1, TRUE),
        F::Choice(5501, "Relation:", {"=", "<>"}, &E::GetRelation, &E::SetRelation),
        F::Text(5503, "Text2:", "CFormularbedingung_TEXT2", &E::GetText2, &E::SetText2, TRUE),
    };
    return fields;
}

REGISTER_EDITOR_VIEW(CFormularbedingung_Dialog);
