/*
 * Lists the fields of the layout settings' editor view: the top, bottom, left and right distances,
 * the two column indents and the line spacing. Each is a number bound to a getter and setter of
 * CLayouteinstellungen.
 */
#include "forms/views/Layouteinstellungen_Dialog.h"

#include "foundation/text/ResourceText.h"
#include "model/views/EditorViewList.h"

const std::vector<FormViewField>& CLayouteinstellungen_Dialog::Fields() const
{
    using F = FormViewFields<CLayouteinstellungen>;
    using E = CLayouteinstellungen;
    // The list is built once and shared by every view. The first id, 5513, is the header's
    // kStartY, and the ids fall by two per entry down to 5501.
    static const std::vector<FormViewField> fields = {
        F::Number(5513, "Abstand oben:", "CLayouteinstellungen_START_Y", &E::GetStartY, &E::SetStartY, 5.0),
        F::Number(5511, "Abstand unten:", "CLayouteinstellungen_ABSTAND_UNTEN", &E::GetAbstandUnten,
                  &E::SetAbstandUnten, 3.0),
        F::Number(5509, "Abstand links:", "CLayouteinstellungen_ABSTAND_LINKS", &E::GetAbstandLinks,
                  &E::SetAbstandLinks, 2.0),
        F::Number(5507, "Abstand rechts:", "CLayouteinstellungen_ABSTAND_RECHTS", &E::GetAbstandRechts,
                  &E::SetAbstandRechts, 2.0),
        F::Number(5505, "Spalteneinzug links:", "CLayouteinstellungen_SPALTENEINZUG_LINKS", &E::GetSpalteneinzugLinks,
                  &E::SetSpalteneinzugLinks, 0.5),
        F::Number(5503, "Spalteneinzug rechts:", "CLayouteinstellungen_SPALTENEINZUG_RECHTS",
                  &E::GetSpalteneinzugRechts, &E::SetSpalteneinzugRechts, 0.1),
        F::Number(5501, "Zeilenabstand:", "CLayouteinstellungen_ZEILENABSTAND", &E::GetZeilenabstand,
                  &E::SetZeilenabstand, 0.2),
    };
    return fields;
}

REGISTER_EDITOR_VIEW(CLayouteinstellungen_Dialog);
