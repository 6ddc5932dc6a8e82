#pragma once
// CColumnFormatText_Dialog: the editor view of a text format: its Name, its option, the width or the replacement text
// the option needs, and the preview.

#include "tables/ColumnFormatText.h"
#include "tables/views/TypedColumnFormatView.h"

class CNumEdit;

class CColumnFormatText_Dialog : public CTypedColumnFormatView<CColumnFormatText>
{
public:
    static constexpr int kPreviewGrid = 1008;

    UINT GetTitleId() const override { return 11060; }
    int GetPreviewGridId() const override { return kPreviewGrid; }

protected:
    UINT GetFirstOptionLabelId() const override { return 11053; }
    int GetOptionLabelCount() const override { return 5; }
    CString GetEntryName() const override { return GetTypedFormat()->GetName(); }
    void SetEntryName(const CString& name) override { GetTypedFormat()->SetName(name); }
    int GetEntryOption() const override { return GetTypedFormat()->GetFormatOption(); }
    void SetEntryOption(int option) override { GetTypedFormat()->SetFormatOption(option); }

    void CreateFormatControls() override;
    void AddItemsBelowRows(CVerticalLayout& root) override;
    void LoadFormatFields() override;
    void SaveFormatFields() override;
    void ExchangeFormatFields(CDataExchange* pDX) override;
    void EnableFormatControls(bool enable) override;
    void OnOptionShown() override { ShowOptionControls(); }

public:
    static constexpr int kWidthEdit = 1004;
    static constexpr int kWidthLabel = 1005;
    static constexpr int kErsatztextEdit = 1006;
    static constexpr int kErsatztextLabel = 1007;

    virtual int GetWidth() const { return m_nWidth; }
    virtual void SetWidth(int width) { m_nWidth = width; }
    virtual CString GetErsatztext() const { return m_strErsatztext; }
    virtual void SetErsatztext(const CString& text) { m_strErsatztext = text; }

    // Shows the width field for option 3 and the replacement text for option 4, nothing for the others, and
    // lays the view out again.
    void ShowOptionControls();

private:
    int m_nWidth = 40;
    CString m_strErsatztext;
    CNumEdit* m_pWidthEdit = nullptr;
    CTransparentStatic* m_pWidthLabel = nullptr;
    CNotifyChangeEdit* m_pErsatztextEdit = nullptr;
    CTransparentStatic* m_pErsatztextLabel = nullptr;
};
