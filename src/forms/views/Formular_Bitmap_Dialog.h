#pragma once
// CFormular_Bitmap_Dialog: the editor view of a bitmap element: name, file, position, height and, while the picture is
// not kept isometric, its width.

#include "forms/Formular_Bitmap.h"
#include "forms/views/FormFieldsView.h"

class CFormular_Bitmap_Dialog : public CFormFieldsView<CFormular_Bitmap>
{
public:
    static constexpr int kHohe = 5504;
    static constexpr int kNichtIsometrisch = 5502;
    static constexpr int kBreite = 5501;
    UINT GetTitleId() const override { return 10501; }

protected:
    const std::vector<FormViewField>& Fields() const override;
};
