/*
 * Declares the number format view. Name and option are read and written straight on the format.
 * The decimals count lives in m_nNachkommastellen between LoadFormatFields and SaveFormatFields,
 * so the getter and setter here change only the view's copy.
 */
#pragma once
// CColumnFormatNumber_Dialog: the editor view of a number format: its Name, its option, the decimals and the preview.

#include "tables/ColumnFormatNumber.h"
#include "tables/views/TypedColumnFormatView.h"

class CNumEdit;

class CColumnFormatNumber_Dialog : public CTypedColumnFormatView<CColumnFormatNumber>
{
public:
    // Id 1006 comes after the decimals ids 1004 and 1005, which in the date and option views
    // belong to the preview grid.
    static constexpr int kPreviewGrid = 1006;

    UINT GetTitleId() const override { return 11073; }
    int GetPreviewGridId() const override { return kPreviewGrid; }

protected:
    UINT GetFirstOptionLabelId() const override { return 11066; }
    int GetOptionLabelCount() const override { return 5; }
    CString GetEntryName() const override { return GetTypedFormat()->GetName(); }
    void SetEntryName(const CString& name) override { GetTypedFormat()->SetName(name); }
    int GetEntryOption() const override { return GetTypedFormat()->GetFormatOption(); }
    void SetEntryOption(int option) override { GetTypedFormat()->SetFormatOption(option); }

    void CreateFormatControls() override;
    void AddFormatRows(CGridLayout& grid) override;
    void LoadFormatFields() override;
    void SaveFormatFields() override;
    void ExchangeFormatFields(CDataExchange* pDX) override;
    void EnableFormatControls(bool enable) override;

public:
    static constexpr int kDecimalsEdit = 1004;
    static constexpr int kDecimalsLabel = 1005;

    virtual int GetNachkommastellen() const { return m_nNachkommastellen; }
    virtual void SetNachkommastellen(int count) { m_nNachkommastellen = count; }

private:
    // Zero until LoadFormatFields reads the format's count.
    int m_nNachkommastellen = 0;
    CNumEdit* m_pDecimalsEdit = nullptr;
    CTransparentStatic* m_pDecimalsLabel = nullptr;
};
