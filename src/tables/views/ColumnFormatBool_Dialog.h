#pragma once
// CColumnFormatBool_Dialog: the editor view of an option (yes/no) format: its Name, its option and the preview.

#include "tables/ColumnFormatBool.h"
#include "tables/views/TypedColumnFormatView.h"

class CColumnFormatBool_Dialog : public CTypedColumnFormatView<CColumnFormatBool>
{
public:
    static constexpr int kPreviewGrid = 1004;

    UINT GetTitleId() const override { return 11098; }
    int GetPreviewGridId() const override { return kPreviewGrid; }
    // The preview follows every exchange, in both directions.
    void DoDataExchange(CDataExchange* pDX) override;

protected:
    UINT GetFirstOptionLabelId() const override { return 11092; }
    int GetOptionLabelCount() const override { return 4; }
    CString GetEntryName() const override { return GetTypedFormat()->GetName(); }
    void SetEntryName(const CString& name) override { GetTypedFormat()->SetName(name); }
    int GetEntryOption() const override { return GetTypedFormat()->GetFormatOption(); }
    void SetEntryOption(int option) override { GetTypedFormat()->SetFormatOption(option); }
};
