#pragma once
// CColumnFormatView: what the editor views of the seven column formats share. Each view shows the caption
// band, a grid of label and field rows, and below it a preview grid with the values of the format's column:
// the source values and each value after this one format. The four formats with a name and an option list
// (text, number, date, option) get the rows "Name" and "Formatierung" from here; a view adds only its own
// fields and their exchange.
//
// The Name edit shows the format's display name when the view opens, not the stored Name; the stored Name is
// replaced only by a name that differs from the display name, so leaving the edit alone keeps it.

#include "model/views/TreeFormView.h"
#include "tables/views/TableReadReport.h"

class CAbstractColumnFormat;
class CCheckBox;
class CGridLayout;
class CNotifyChangeEdit;
class CPreviewGrid;
class CTransparentStatic;
class wxChoice;

class CColumnFormatView : public CTreeFormView
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;
    static constexpr int kOptionList = 1002;
    static constexpr int kOptionLabel = 1003;

    CColumnFormatView() = default;
    ~CColumnFormatView() override;

    void SetTreeEntry(CTreeEntry* entry) override;
    CTreeEntry* GetEditedEntry() const override;
    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnSignalValue(int value) override;
    void OnInitialUpdate() override;

    // The Name the view shows and stores (named formats only).
    virtual CString GetNameField() const { return m_strName; }
    virtual void SetNameField(const CString& name) { m_strName = name; }
    // The index of the selected option (named formats only).
    virtual int GetFormatOption() const { return m_nFormatOption; }
    virtual void SetFormatOption(int option) { m_nFormatOption = option; }
    // An object the view owns and deletes with itself.
    virtual CObject* GetOwnedObject() const { return m_pOwnedObject; }
    virtual void SetOwnedObject(CObject* object);
    // The edited format; null when the view shows an entry of another class.
    virtual CAbstractColumnFormat* GetFormat() const = 0;

    // Fills the preview with the column's source values and their output through this format; nothing when
    // the format does not belong to a column.
    void RefreshPreview();
    CPreviewGrid* GetPreviewGrid() const { return m_pGrid; }
    // The control id of the preview grid, which differs per format.
    virtual int GetPreviewGridId() const = 0;

    // Stores the fields into the entry and shows the new preview; what every field change of a view does.
    void StoreAndRefresh();
    void OnOptionChanged();

protected:
    // Binds the typed entry pointer of the view; null for an entry of another class.
    virtual void BindFormat(CTreeEntry* entry) = 0;

    // The string ids of the option labels, first and count; 0 count for the formats without Name and option.
    virtual UINT GetFirstOptionLabelId() const { return 0; }
    virtual int GetOptionLabelCount() const { return 0; }
    BOOL HasNameAndOption() const { return GetOptionLabelCount() > 0; }
    // The entry's Name and option of the named formats, through the class's own accessors.
    virtual CString GetEntryName() const { return CString(); }
    virtual void SetEntryName(const CString& /*name*/) {}
    virtual int GetEntryOption() const { return 0; }
    virtual void SetEntryOption(int /*option*/) {}

    // The view's own controls, rows and exchange, after the shared ones.
    virtual void CreateFormatControls() {}
    virtual void AddFormatRows(CGridLayout& /*grid*/) {}
    // Items between the grid of rows and the preview grid.
    virtual void AddItemsBelowRows(CVerticalLayout& /*root*/) {}
    virtual void LoadFormatFields() {}
    virtual void SaveFormatFields() {}
    virtual void ExchangeFormatFields(CDataExchange* /*pDX*/) {}
    virtual void EnableFormatControls(bool /*enable*/) {}
    // Runs after the first fill of the controls and after each change of the option.
    virtual void OnOptionShown() {}

    // Empties the option list and adds the class's option labels in order.
    void FillFormatOptions();
    // A text field of the format, reporting typed changes to the view; in the fixed-pitch font when asked.
    CNotifyChangeEdit* NewFormatEdit(int controlId, BOOL fixedFont);
    CTransparentStatic* NewFormatLabel(int controlId, const CString& text);
    // Adds a label and field row to the grid with the field's sizes.
    static void AddRow(CGridLayout& grid, wxWindow* label, wxWindow* field, int minWidth, int maxWidth);
    // Sets the modified flag when the values differ; TRUE then, and the caller stores the value.
    template <typename T>
    BOOL Differs(const T& viewValue, const T& entryValue)
    {
        if (viewValue == entryValue)
            return FALSE;
        SetModified(TRUE);
        return TRUE;
    }

    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;
    // The preview shows the column (its name and source), its formats and the values of the input tables.
    BOOL ShowsDataOf(CTreeEntry* changed) const override;
    void RefreshFromDocument() override { RefreshPreview(); }

private:
    CString m_strName;
    int m_nFormatOption = 0;
    CObject* m_pOwnedObject = nullptr;

    CTransparentStatic* m_pNameLabel = nullptr;
    CNotifyChangeEdit* m_pNameEdit = nullptr;
    CTransparentStatic* m_pOptionLabel = nullptr;
    wxChoice* m_pOptionList = nullptr;
    CPreviewGrid* m_pGrid = nullptr;
    // Why the preview shows no values of an input table.
    TableReadReport m_readReport{this};
};
