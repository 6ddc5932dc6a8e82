/*
 * Lists the fields of the text element's editor view: name, text, position, font name and size,
 * alignment, bold and italic, each bound to a getter and setter of CFormular_Text.
 */
#include "forms/views/Formular_Text_Dialog.h"

#include "foundation/text/ResourceText.h"
#include "model/views/EditorViewList.h"

const std::vector<FormViewField>& CFormular_Text_Dialog::Fields() const
{
    using F = FormViewFields<CFormular_Text>;
    using E = CFormular_Text;
    // The list is built once, on the first call, so the strings inside it are fixed from then on.
    static const std::vector<FormViewField> fields = {
        F::Text(5515, "Bezeichnung:", "CFormular_Text_BEZEICHNUNG", &E::GetBezeichnung, &E::SetBezeichnung, TRUE),
        F::Text(5513, "Text:", "CFormular_Text_TEXT", &E::GetText, &E::SetText, TRUE),
        F::Number(5511, "x:", "CFormular_Text_X", &E::GetX, &E::SetX),
        F::Number(5509, "y:", "CFormular_Text_Y", &E::GetY, &E::SetY),
        F::Text(5507, "Schriftname:", "CFormular_Text_SCHRIFTNAME", &E::GetSchriftname, &E::SetSchriftname),
        F::WholeNumber(5505, "Schriftgröße:", "CFormular_Text_SCHRIFTGROSE", &E::GetSchriftgrose, &E::SetSchriftgrose),
        F::Choice(5501, "Ausrichtung:", {LoadStr(10510), LoadStr(10509), LoadStr(10508)}, &E::GetAusrichtung,
                  &E::SetAusrichtung),
        F::Check(5503, "fett", "CFormular_Text_FETT", &E::GetFett, &E::SetFett),
        F::Check(5502, "kursiv", "CFormular_Text_KURSIV", &E::GetKursiv, &E::SetKursiv),
    };
    return fields;
}

REGISTER_EDITOR_VIEW(CFormular_Text_Dialog);
