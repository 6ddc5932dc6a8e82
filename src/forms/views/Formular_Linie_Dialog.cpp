/*
 * Lists the fields of the line element's editor view: name, both points, pen width and the
 * rectangle flag, each bound to a getter and setter of CFormular_Linie.
 */
#include "forms/views/Formular_Linie_Dialog.h"

#include "foundation/text/ResourceText.h"
#include "model/views/EditorViewList.h"

const std::vector<FormViewField>& CFormular_Linie_Dialog::Fields() const
{
    using F = FormViewFields<CFormular_Linie>;
    using E = CFormular_Linie;
    // The list is built once and shared. The ids do not follow the list's order; pen width (5506)
    // comes after 5502.
    static const std::vector<FormViewField> fields = {
        F::Text(5512, "Bezeichnung:", "CFormular_Linie_BEZEICHNUNG", &E::GetBezeichnung, &E::SetBezeichnung, TRUE),
        F::Number(5510, "x:", "CFormular_Linie_X", &E::GetX, &E::SetX),
        F::Number(5508, "y:", "CFormular_Linie_Y", &E::GetY, &E::SetY),
        F::Number(5504, "x2:", "CFormular_Linie_X2", &E::GetX2, &E::SetX2),
        F::Number(5502, "y2:", "CFormular_Linie_Y2", &E::GetY2, &E::SetY2),
        F::WholeNumber(5506, "Strichstärke:", "CFormular_Linie_STRICHSTARKE", &E::GetStrichstarke, &E::SetStrichstarke),
        F::Check(5500, "Rechteck", "CFormular_Linie_RECHTECK", &E::GetRechteck, &E::SetRechteck),
    };
    return fields;
}

REGISTER_EDITOR_VIEW(CFormular_Linie_Dialog);
