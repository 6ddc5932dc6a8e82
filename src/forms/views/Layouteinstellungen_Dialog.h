#pragma once
// CLayouteinstellungen_Dialog: the editor view of the layout settings: the seven distances in centimetres.

#include "forms/Layouteinstellungen.h"
#include "forms/views/FormFieldsView.h"

class CLayouteinstellungen_Dialog : public CFormFieldsView<CLayouteinstellungen>
{
public:
    static constexpr int kStartY = 5513;
    UINT GetTitleId() const override { return 10473; }

protected:
    const std::vector<FormViewField>& Fields() const override;
};
