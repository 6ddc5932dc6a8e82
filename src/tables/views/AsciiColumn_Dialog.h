#pragma once
// CAsciiColumn_Dialog: the editor view of an output column: its name and its source, either a reference picked
// from those the input tables offer or a column position, with a preview of the source values beside their
// output through the column's whole format chain, so that the effect of the formats shows at once.
//
// Only one of the two source rows is shown at a time; the stacked layout places whichever is visible.

#include "model/views/TreeFormView.h"
#include "tables/views/TableReadReport.h"

class CAsciiColumn;
class CCheckBox;
class CNotifyChangeEdit;
class CNumEdit;
class CPreviewGrid;
class CStackedLayout;
class CTransparentStatic;
class wxButton;
class wxComboBox;

class CAsciiColumn_Dialog : public CTreeFormView
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;
    static constexpr int kPositionCheck = 1002;
    static constexpr int kSourceCombo = 1003;
    static constexpr int kSourceLabel = 1004;
    static constexpr int kSpalteLabel = 1005;
    static constexpr int kSpalteEdit = 1006;
    static constexpr int kDecrementButton = 1007;
    static constexpr int kIncrementButton = 1008;
    static constexpr int kPreviewGrid = 1009;

    CAsciiColumn_Dialog() = default;
    ~CAsciiColumn_Dialog() override;

    // Only a column is taken; an entry of another class leaves the view unbound.
    void SetTreeEntry(CTreeEntry* entry) override;
    CTreeEntry* GetEditedEntry() const override;
    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSignalValue(int value) override;
    void OnInitialUpdate() override;
    BOOL OnCommand(int commandId) override;
    UINT GetTitleId() const override { return 11015; }

    virtual CString GetColumnName() const { return m_strName; }
    virtual void SetColumnName(const CString& name) { m_strName = name; }
    // The view's copy of the column's flag that the source is given by position.
    virtual BOOL GetPositionFlag() const { return m_bPositionFlag; }
    virtual void SetPositionFlag(BOOL flag) { m_bPositionFlag = flag; }
    virtual CString GetSource() const { return m_strSource; }
    virtual void SetSource(const CString& source) { m_strSource = source; }
    // Takes the position the typed text stands for over: the number the field shows once it is left.
    virtual void OnSpalteTextChanged();
    virtual int GetSpalte() const { return m_nSpalte; }
    virtual void SetSpalte(int spalte) { m_nSpalte = spalte; }
    // An object the view owns and deletes when its window goes.
    virtual CObject* GetOwnedObject() const { return m_pOwnedObject; }
    virtual void SetOwnedObject(CObject* object) { m_pOwnedObject = object; }
    virtual CAsciiColumn* GetAsciiColumn() const { return m_pColumn; }
    virtual void SetAsciiColumn(CAsciiColumn* column) { m_pColumn = column; }

    // Stores the fields into the column and fills the preview again.
    void Refresh();
    // Shows the source row or the position row, as the column's flag says.
    void ShowSourceControls();
    void DecrementSpalte();
    void IncrementSpalte();
    void RefreshPreview();
    // Takes over the source list's selection when it changed since the last look.
    void TakeOverSourceSelection();

    CPreviewGrid* GetPreviewGrid() const { return m_pGrid; }
    wxComboBox* GetSourceCombo() const { return m_pSourceCombo; }

protected:
    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;
    // The preview shows the column's formats, its name and the values of the input tables.
    BOOL ShowsDataOf(CTreeEntry* changed) const override;
    void RefreshFromDocument() override;

private:
    void OnPositionClicked();
    // A typed name shows in the preview's heading at once; it reaches the column with the next store.
    void OnNameTyped();
    void FillSourceList();
    void StoreFields();

    CString m_strName;
    BOOL m_bPositionFlag = FALSE;
    CString m_strSource;
    int m_nSpalte = 0;
    CObject* m_pOwnedObject = nullptr;
    CAsciiColumn* m_pColumn = nullptr;
    int m_nLastListSelection = 0;

    CTransparentStatic* m_pNameLabel = nullptr;
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CCheckBox* m_pPositionCheck = nullptr;
    CTransparentStatic* m_pSourceLabel = nullptr;
    wxComboBox* m_pSourceCombo = nullptr;
    CTransparentStatic* m_pSpalteLabel = nullptr;
    CNumEdit* m_pSpalteEdit = nullptr;
    wxButton* m_pDecrement = nullptr;
    wxButton* m_pIncrement = nullptr;
    CPreviewGrid* m_pGrid = nullptr;
    BOOL m_bRefreshing = FALSE;
    // Why the preview shows no values of an input table.
    TableReadReport m_readReport{this};
};
