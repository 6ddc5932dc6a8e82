#pragma once
// CAsciiTable_Dialog: the editor view of an input table: its name, header flag, file, separator and code page,
// with a preview of the file as read below the fields. The first preview row holds the column names, which
// can be edited there.

#include "model/views/EntryFormView.h"
#include "tables/AsciiTable.h"
#include "tables/views/TableReadReport.h"

class CCheckBox;
class CNotifyChangeEdit;
class CPreviewGrid;
class CTransparentStatic;
class wxButton;
class wxChoice;

class CAsciiTable_Dialog : public CEntryFormView<CAsciiTable, ForeignEntry::Ignored>
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;
    static constexpr int kHeaderCheck = 1002;
    static constexpr int kFilenameLabel = 1003;
    static constexpr int kFilenameEdit = 1004;
    static constexpr int kBrowseButton = 1005;
    static constexpr int kSeparatorCombo = 1006;
    static constexpr int kSeparatorLabel = 1007;
    static constexpr int kCodepageCombo = 1008;
    static constexpr int kCodepageLabel = 1009;
    static constexpr int kPreviewGrid = 1010;

    static const char* const kInputFilter;

    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSignalValue(int value) override;
    void OnInitialUpdate() override;
    UINT GetTitleId() const override { return 11004; }

    virtual CString GetTableName() const { return m_strName; }
    virtual void SetTableName(const CString& name) { m_strName = name; }
    virtual BOOL GetHasHeader() const { return m_bHasHeader; }
    virtual void SetHasHeader(BOOL hasHeader) { m_bHasHeader = hasHeader; }
    virtual CString GetFilename() const { return m_strFilename; }
    virtual void SetFilename(const CString& filename) { m_strFilename = filename; }
    virtual int GetSeparator() const { return m_nSeparator; }
    virtual void SetSeparator(int separator) { m_nSeparator = separator; }
    virtual int GetSelectCodepage() const { return m_nSelectCodepage; }
    virtual void SetSelectCodepage(int index) { m_nSelectCodepage = index; }

    // Stores the fields into the table, reads its file again and refills the preview.
    void RefreshPreview();
    void OnHeaderClicked();
    void OnSeparatorChanged();
    void OnCodepageChanged();
    void OnBrowse();
    CPreviewGrid* GetPreviewGrid() const { return m_pGrid; }

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;
    void RefreshFromDocument() override;

private:
    // Leaving the file-name field refreshes the preview when the field shows a name the table does not have yet
    // (text the field did not announce, such as a deletion).
    void OnFilenameLeft();
    void FillPreview();
    // Names edited in the first preview row become the table's column names.
    void TakeNamesFromPreview();
    void StoreFields();

    CString m_strName;
    BOOL m_bHasHeader = FALSE;
    CString m_strFilename;
    int m_nSeparator = 0;
    int m_nSelectCodepage = 0;

    CTransparentStatic* m_pNameLabel = nullptr;
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CCheckBox* m_pHeaderCheck = nullptr;
    CTransparentStatic* m_pFilenameLabel = nullptr;
    CNotifyChangeEdit* m_pFilenameEdit = nullptr;
    wxButton* m_pBrowse = nullptr;
    CTransparentStatic* m_pSeparatorLabel = nullptr;
    wxChoice* m_pSeparatorCombo = nullptr;
    CTransparentStatic* m_pCodepageLabel = nullptr;
    wxChoice* m_pCodepageCombo = nullptr;
    CPreviewGrid* m_pGrid = nullptr;
    // Grid columns that show file columns; names beyond them are kept when the names row is taken back.
    int m_nPreviewColumns = 0;
    BOOL m_bRefreshing = FALSE;
    // Why the preview shows the file empty.
    TableReadReport m_readReport{this};
};
