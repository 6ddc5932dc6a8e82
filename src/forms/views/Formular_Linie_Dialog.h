#pragma once
// CFormular_Linie_Dialog: the editor view of a line or rectangle: name, both points, pen width and the rectangle flag.

#include "forms/Formular_Linie.h"
#include "forms/views/FormFieldsView.h"

class CFormular_Linie_Dialog : public CFormFieldsView<CFormular_Linie>
{
public:
    static constexpr int kStrichstarke = 5506;
    static constexpr int kRechteck = 5500;
    UINT GetTitleId() const override { return 10524; }

protected:
    const std::vector<FormViewField>& Fields() const override;
};
