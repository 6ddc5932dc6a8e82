#pragma once
// CFormular_Zeichenelementgruppe_Dialog: the editor view of an element group: its name.

#include "forms/Formular_Zeichenelementgruppe.h"
#include "forms/views/FormFieldsView.h"

class CFormular_Zeichenelementgruppe_Dialog : public CFormFieldsView<CFormular_Zeichenelementgruppe>
{
public:
    static constexpr int kBezeichnung = 5501;
    UINT GetTitleId() const override { return 10491; }

protected:
    const std::vector<FormViewField>& Fields() const override;
};
