/*
 * Declares the regular-expression format view. The pattern, the replacement and the no-copy flag
 * are held in fields, which the protected hooks fill from the format, exchange with the controls
 * and write back. The public getters and setters therefore touch only those fields. Control ids
 * run from 1000 for the pattern edit to 1004 for the check box, with the preview grid last at
 * 1005.
 */
#pragma once
// CColumnFormatRegularExpression_Dialog: the editor view of a regular-expression format: the pattern, the
// replacement, the "Nicht kopieren" switch and the preview, which also shows an invalid pattern's error.

#include "tables/ColumnFormatRegularExpression.h"
#include "tables/views/TypedColumnFormatView.h"

class CColumnFormatRegularExpression_Dialog : public CTypedColumnFormatView<CColumnFormatRegularExpression>
{
public:
    static constexpr int kExpressionEdit = 1000;
    static constexpr int kExpressionLabel = 1001;
    static constexpr int kNewExpressionEdit = 1002;
    static constexpr int kNewExpressionLabel = 1003;
    static constexpr int kNoCopyCheck = 1004;
    static constexpr int kPreviewGrid = 1005;

    UINT GetTitleId() const override { return 11122; }
    int GetPreviewGridId() const override { return kPreviewGrid; }

    virtual CString GetRegularExpression() const { return m_strRegularExpression; }
    virtual void SetRegularExpression(const CString& pattern) { m_strRegularExpression = pattern; }
    virtual CString GetNewExpression() const { return m_strNewExpression; }
    virtual void SetNewExpression(const CString& replacement) { m_strNewExpression = replacement; }
    virtual BOOL GetNoCopy() const { return m_bNoCopy; }
    virtual void SetNoCopy(BOOL noCopy) { m_bNoCopy = noCopy; }

protected:
    void CreateFormatControls() override;
    void AddFormatRows(CGridLayout& grid) override;
    void AddItemsBelowRows(CVerticalLayout& root) override;
    void LoadFormatFields() override;
    void SaveFormatFields() override;
    void ExchangeFormatFields(CDataExchange* pDX) override;
    void EnableFormatControls(bool enable) override;

private:
    CString m_strRegularExpression;
    CString m_strNewExpression;
    // FALSE until LoadFormatFields reads the format's flag.
    BOOL m_bNoCopy = FALSE;
    CTransparentStatic* m_pExpressionLabel = nullptr;
    CNotifyChangeEdit* m_pExpressionEdit = nullptr;
    CTransparentStatic* m_pNewExpressionLabel = nullptr;
    CNotifyChangeEdit* m_pNewExpressionEdit = nullptr;
    CCheckBox* m_pNoCopyCheck = nullptr;
};
