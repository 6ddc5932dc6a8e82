/*
 * Declares the single-character format view with one field, the template text, which the protected
 * hooks copy from and to the format; the public getter and setter change only the field.
 */
#pragma once
// CColumnFormatSingleChar_Dialog: the editor view of a single-character format: the template with its
// placeholders "[1]" to "[64]" and the preview.

#include "tables/ColumnFormatSingleChar.h"
#include "tables/views/TypedColumnFormatView.h"

class CColumnFormatSingleChar_Dialog : public CTypedColumnFormatView<CColumnFormatSingleChar>
{
public:
    static constexpr int kReplaceWithEdit = 1000;
    static constexpr int kReplaceWithLabel = 1001;
    // Ids follow the edit and its label, so the preview grid here is 1002, not 1004 as in the date
    // view.
    static constexpr int kPreviewGrid = 1002;

    UINT GetTitleId() const override { return 11114; }
    int GetPreviewGridId() const override { return kPreviewGrid; }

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
    CString m_strReplaceWith;
    CTransparentStatic* m_pReplaceWithLabel = nullptr;
    CNotifyChangeEdit* m_pReplaceWithEdit = nullptr;
};
