#pragma once
// The editor view of an import or export entry: one row per field of the entry type, in declared order, labelled
// with the field's caption: an edit for a text or a number, a combo box for a separator or a relation, a check box
// for a flag. Each control carries the
// field key of its field: the entry class name, an underscore and the field name in capitals
// ("CExport_DATEINAME").

#include <utility>
#include <vector>

#include "controls/DataExchange.h"
#include "importexport/ImportExportEntry.h"
#include "model/views/EntryFormView.h"

class CCheckBox;
class CNotifyChangeEdit;
class CTransparentStatic;
class wxButton;
class wxComboBox;

// The view's part that does not depend on the entry class.
class CImportExportFields
{
public:
    struct Row
    {
        const ImportExportField* field = nullptr;
        CTransparentStatic* label = nullptr;
        CNotifyChangeEdit* edit = nullptr;
        // The separator and the relation offer their usual values and take any typed text.
        wxComboBox* combo = nullptr;
        // The file name and the program are picked from a file dialog, too.
        wxButton* picker = nullptr;
        CCheckBox* check = nullptr;
        CString text;
        BOOL flag = FALSE;
    };

    // The controls of every field, as children of the view; governs pairs a field's caption with the caption of
    // the flag whose tick unlocks it (CImportExportEntry::GetConditionalRows).
    void Create(wxWindow* view, const char* className, const ImportExportFieldList& fields,
                const std::vector<std::pair<const char*, const char*>>& governs);
    void Layout(CGridLayout& grid) const;
    void Enable(BOOL enable);
    // Locks every governed control whose flag is not ticked, and unlocks it again when the flag is ticked and
    // the view is enabled; the stored values stay.
    void ApplyGoverns();
    // Lists the column names of the first line of the text file that the definition above the entry reads; once
    // per view, as a later change of the file is seen only by a new view. A missing file leaves the list empty.
    void FillColumnNames(CImportExportEntry& entry);
    void Load(const CImportExportEntry& entry);
    // TRUE when a value of the entry changed.
    BOOL Save(CImportExportEntry& entry) const;
    BOOL HasControls() const { return !m_rows.empty(); }
    // Calls f(control id, row) for every row.
    template <typename F>
    void ForEachRow(F f)
    {
        int id = kFirstControlId;
        for (Row& row : m_rows)
        {
            f(id, row);
            id += 2;
        }
    }
    // The extra options of an export carry the captions its ancestors give them (CGetExportExtraoption); an
    // option without a caption is hidden. TRUE when a control was shown or hidden. Nothing for other entries.
    BOOL ShowExtraOptions(CImportExportEntry& entry);
    // The control of the field key; null for none.
    wxWindow* FindControl(const CString& fieldKey) const;

    static constexpr int kFirstControlId = 1000;
    // Each picker's id is its edit's id moved by this much.
    static constexpr int kPickerIdOffset = 1000;

private:
    const Row* FindRow(const CString& caption) const;
    // Puts the file the user picks into the row's edit; a cancelled dialog changes nothing.
    static void Pick(const Row& row);

    std::vector<Row> m_rows;
    std::vector<std::pair<CString, CString>> m_governs;
    BOOL m_bEnabled = TRUE;
    BOOL m_bColumnNamesFilled = FALSE;
};

template <typename TEntry>
class CImportExportFormView : public CEntryFormView<TEntry, ForeignEntry::Ignored>
{
public:
    void EnableControls(BOOL enable) override { m_fields.Enable(enable); }
    void LoadFromEntry() override
    {
        if (!this->GetEntry() || !IsLiveTreeEntry(this->GetEntry()))
            return;
        m_fields.FillColumnNames(*this->GetEntry());
        m_fields.Load(*this->GetEntry());
        if (m_fields.ShowExtraOptions(*this->GetEntry()))
            this->RecalcLayout();
    }
    void SaveToEntry() override
    {
        if (this->GetEntry() && m_fields.Save(*this->GetEntry()))
            this->SetModified(TRUE);
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        this->RunFieldExchange(m_fields.HasControls(),
                               [&]
                               {
                                   m_fields.ForEachRow(
                                       [&](int id, CImportExportFields::Row& row)
                                       {
                                           if (row.check)
                                               ExchangeCheck(pDX, row);
                                           else
                                               this->ExchangeEditText(pDX, id, row.text);
                                       });
                                   if (!pDX->m_bSaveAndValidate)
                                       m_fields.ApplyGoverns();
                               });
    }
    wxWindow* FindFieldControl(const CString& fieldKey) const { return m_fields.FindControl(fieldKey); }

protected:
    void CreateControls() override
    {
        TEntry prototype;
        m_fields.Create(this, prototype.GetRuntimeClass()->m_lpszClassName, prototype.GetImportExportFields(),
                        prototype.GetConditionalRows());
    }
    void BuildLayout(CVerticalLayout& root) override;

private:
    static void ExchangeCheck(CDataExchange* pDX, CImportExportFields::Row& row);

    CImportExportFields m_fields;
};
