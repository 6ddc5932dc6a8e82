/*
 * Binds the typed column format view to a date format through overrides. They give the title id,
 * the first option label id, a count of five option labels and the preview grid id. They also read
 * and write the name and option directly on the format, so the view keeps no fields of its own.
 */
#pragma once
// CColumnFormatDate_Dialog: the editor view of a date format: its Name, its option and the preview.

#include "tables/ColumnFormatDate.h"
#include "tables/views/TypedColumnFormatView.h"

class CColumnFormatDate_Dialog : public CTypedColumnFormatView<CColumnFormatDate>
{
public:
    static constexpr int kPreviewGrid = 1004;

    UINT GetTitleId() const override { return 11086; }
    int GetPreviewGridId() const override { return kPreviewGrid; }

protected:
    UINT GetFirstOptionLabelId() const override { return 11079; }
    int GetOptionLabelCount() const override { return 5; }
    CString GetEntryName() const override { return GetTypedFormat()->GetName(); }
    void SetEntryName(const CString& name) override { GetTypedFormat()->SetName(name); }
    int GetEntryOption() const override { return GetTypedFormat()->GetFormatOption(); }
    void SetEntryOption(int option) override { GetTypedFormat()->SetFormatOption(option); }
};
