#pragma once
// CFormularbedingung_Dialog: the editor view of a display condition: its two texts and their relation.

#include "forms/Formularbedingung.h"
#include "forms/views/FormFieldsView.h"

class CFormularbedingung_Dialog : public CFormFieldsView<CFormularbedingung>
{
public:
    static constexpr int kRelation = 5501;
    UINT GetTitleId() const override { return 10479; }

protected:
    const std::vector<FormViewField>& Fields() const override;
};
