#pragma once
// CAsciiExportTable_Dialog: the editor view of an export table: its output file, header flag, separator, code
// page and last-line flag, the export button, the buttons that add a column definition, and a preview of the
// converted output below the fields.

#include "model/views/EntryFormView.h"
#include "tables/AsciiExportTable.h"

class CAktionButton;
class CCheckBox;
class CNotifyChangeEdit;
class CPreviewGrid;
class CTransparentStatic;
class wxButton;
class wxChoice;

class CAsciiExportTable_Dialog : public CEntryFormView<CAsciiExportTable, ForeignEntry::Ignored>
{
public:
    static constexpr int kFilenameLabel = 1000;
    static constexpr int kFilenameEdit = 1001;
    static constexpr int kBrowseButton = 1002;
    static constexpr int kHeaderCheck = 1003;
    static constexpr int kSeparatorCombo = 1004;
    static constexpr int kSeparatorLabel = 1005;
    static constexpr int kCodepageCombo = 1006;
    static constexpr int kCodepageLabel = 1007;
    static constexpr int kLastLineCheck = 1008;
    static constexpr int kExportButton = 1009;
    static constexpr int kNewColumnButton = 1010;
    static constexpr int kMoreColumnButton = 1011;
    static constexpr int kPreviewGrid = 1012;

    static const char* const kExportFilter;

    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSignalValue(int value) override;
    void OnInitialUpdate() override;
    UINT GetTitleId() const override { return 11036; }

    virtual CString GetFilename() const { return m_strFilename; }
    virtual void SetFilename(const CString& filename) { m_strFilename = filename; }
    virtual BOOL GetCreateHeader() const { return m_bCreateHeader; }
    virtual void SetCreateHeader(BOOL createHeader) { m_bCreateHeader = createHeader; }
    virtual int GetSeparator() const { return m_nSeparator; }
    virtual void SetSeparator(int separator) { m_nSeparator = separator; }
    virtual int GetSelectCodepage() const { return m_nSelectCodepage; }
    virtual void SetSelectCodepage(int index) { m_nSelectCodepage = index; }
    virtual BOOL GetLetzteZeile() const { return m_bLetzteZeile; }
    virtual void SetLetzteZeile(BOOL value) { m_bLetzteZeile = value; }

    void OnCodepageChanged();
    void OnLastLineClicked();
    // Leaves a file error of the export to the caller, which reports it.
    void OnExport();
    void OnNewColumn();
    void OnBrowse();
    void FillPreview();
    CPreviewGrid* GetPreviewGrid() const { return m_pGrid; }

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;
    // The preview shows the table's columns with their formats and the values of the input tables.
    BOOL ShowsDataOf(CTreeEntry* changed) const override;
    void RefreshFromDocument() override;

private:
    void Store();
    void UpdateColumnButtons();

    CString m_strFilename;
    BOOL m_bCreateHeader = FALSE;
    int m_nSeparator = 0;
    int m_nSelectCodepage = 0;
    BOOL m_bLetzteZeile = FALSE;

    CTransparentStatic* m_pFilenameLabel = nullptr;
    CNotifyChangeEdit* m_pFilenameEdit = nullptr;
    wxButton* m_pBrowse = nullptr;
    CCheckBox* m_pHeaderCheck = nullptr;
    CTransparentStatic* m_pSeparatorLabel = nullptr;
    wxChoice* m_pSeparatorCombo = nullptr;
    CTransparentStatic* m_pCodepageLabel = nullptr;
    wxChoice* m_pCodepageCombo = nullptr;
    CCheckBox* m_pLastLineCheck = nullptr;
    wxButton* m_pExport = nullptr;
    CAktionButton* m_pNewColumn = nullptr;
    CAktionButton* m_pMoreColumn = nullptr;
    CPreviewGrid* m_pGrid = nullptr;
};
