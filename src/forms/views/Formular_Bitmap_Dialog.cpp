/*
 * Lists the fields of the bitmap element's editor view: each entry ties a control id, a label and
 * a key to a getter and setter of CFormular_Bitmap. The Fields override hands this list to
 * CFormFieldsView.
 */
#include "forms/views/Formular_Bitmap_Dialog.h"

#include "foundation/text/ResourceText.h"
#include "model/views/EditorViewList.h"

const std::vector<FormViewField>& CFormular_Bitmap_Dialog::Fields() const
{
    using F = FormViewFields<CFormular_Bitmap>;
    using E = CFormular_Bitmap;
    // The list is built once, on the first call, and shared by every view of this type. The
    // returned reference stays valid for the rest of the program.
    static const std::vector<FormViewField> fields = {
        F::Text(5512, "Bezeichnung:", "CFormular_Bitmap_BEZEICHNUNG", &E::GetBezeichnung, &E::SetBezeichnung, TRUE),
        F::Text(5510, "Dateiname:", "CFormular_Bitmap_DATEINAME", &E::GetDateiname, &E::SetDateiname),
        F::Number(5508, "x:", "CFormular_Bitmap_X", &E::GetX, &E::SetX),
        F::Number(5506, "y:", "CFormular_Bitmap_Y", &E::GetY, &E::SetY),
        F::Number(5504, "Höhe:", "CFormular_Bitmap_HOHE", &E::GetHohe, &E::SetHohe),
        F::Check(5502, "nicht isometrisch", "CFormular_Bitmap_NICHT_ISOMETRISCH", &E::GetNichtIsometrisch,
                 &E::SetNichtIsometrisch, 5501),
        F::Number(5501, "Breite:", "CFormular_Bitmap_BREITE", &E::GetBreite, &E::SetBreite),
    };
    return fields;
}

REGISTER_EDITOR_VIEW(CFormular_Bitmap_Dialog);
