#pragma once
// CFormular_Text_Dialog: the editor view of a text element: name, text, position, font, size, alignment, bold and
// italic.

#include "forms/Formular_Text.h"
#include "forms/views/FormFieldsView.h"

class CFormular_Text_Dialog : public CFormFieldsView<CFormular_Text>
{
public:
    static constexpr int kSchriftgrose = 5505;
    static constexpr int kAusrichtung = 5501;
    static constexpr int kFett = 5503;
    UINT GetTitleId() const override { return 10514; }

protected:
    const std::vector<FormViewField>& Fields() const override;
};
