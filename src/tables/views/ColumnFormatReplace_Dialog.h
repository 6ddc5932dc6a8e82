/*
 * Declares the replace format view, which keeps the search text and its replacement in its own
 * fields. The public getters and setters change only these copies, and the format changes in
 * SaveFormatFields. Name and option go straight to the format.
 */
#pragma once
// CColumnFormatReplace_Dialog: the editor view of a replace format: the text to find, its replacement and the
// preview.

#include "tables/ColumnFormatReplace.h"
#include "tables/views/TypedColumnFormatView.h"

class CColumnFormatReplace_Dialog : public CTypedColumnFormatView<CColumnFormatReplace>
{
public:
    static constexpr int kTextEdit = 1000;
    static constexpr int kTextLabel = 1001;
    static constexpr int kReplaceWithEdit = 1002;
    static constexpr int kReplaceWithLabel = 1003;
    // The preview grid id comes after the two edit ids and the two label ids.
    static constexpr int kPreviewGrid = 1004;

    UINT GetTitleId() const override { return 11106; }
    int GetPreviewGridId() const override { return kPreviewGrid; }

    virtual CString GetText() const { return m_strText; }
    virtual void SetText(const CString& text) { m_strText = text; }
    virtual CString GetReplaceWith() const { return m_strReplaceWith; }
    virtual void SetReplaceWith(const CString& text) { m_strReplaceWith = text; }

protected:
    void CreateFormatControls() override;
    void AddFormatRows(CGridLayout& grid) override;
    void LoadFormatFields() override;
    void SaveFormatFields() override;
    void ExchangeFormatFields(CDataExchange* pDX) override;
    void EnableFormatControls(bool enable) override;

private:
    // Empty until LoadFormatFields reads the format.
    CString m_strText;
    CString m_strReplaceWith;
    CTransparentStatic* m_pTextLabel = nullptr;
    CNotifyChangeEdit* m_pTextEdit = nullptr;
    CTransparentStatic* m_pReplaceWithLabel = nullptr;
    CNotifyChangeEdit* m_pReplaceWithEdit = nullptr;
};
