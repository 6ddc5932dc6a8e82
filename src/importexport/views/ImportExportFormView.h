#pragma once
// The editor view of an import or export entry, built from the view's form: the labels, edits, combo boxes,
// check boxes, radio buttons, group boxes and file pickers of the entry type, each at its place in dialog
// units. The controls stand in rows by their y position, side by side by their x position; a group box frames
// the rows within its height. Each bound control carries the field key of its field: the entry class name, an
// underscore and the field name in capitals ("CExport_DATEINAME"). The data exchange, the load and the store
// follow the order of the entry's field table.

#include <functional>
#include <utility>
#include <vector>

#include "controls/DataExchange.h"
#include "importexport/ImportExportEntry.h"
#include "model/views/EntryFormView.h"
#include "platform/WindowMessages.h"

class CCheckBox;
class CNotifyChangeEdit;
class CTransparentStatic;
class wxButton;
class wxComboBox;
class wxRadioButton;
class wxStaticBox;

// One control of a view's form.
struct ImportExportFormControl
{
    enum class Kind
    {
        Label,
        Edit,
        Combo,
        Check,
        Radio,
        Group,
        Picker,
    };

    Kind kind;
    // Position in dialog units.
    int x;
    int y;
    // The text of a label, check box, radio button or group box.
    const char* text;
    // The key of the bound field; for a picker, the field whose edit it fills.
    const char* field;
    // A group box's height in dialog units: it frames the rows that start within it.
    int height;
};
// The controls of a view in the order of its form. Two radio buttons that follow each other are a pair, of
// which exactly one is ticked.
using ImportExportForm = std::vector<ImportExportFormControl>;

// The view's part that does not depend on the entry class.
class CImportExportFields
{
public:
    struct Control
    {
        const ImportExportFormControl* form = nullptr;
        // The bound field; null for labels and group boxes.
        const EntryField* field = nullptr;
        // The program's control id of a bound control.
        int id = 0;
        wxWindow* window = nullptr;
        CNotifyChangeEdit* edit = nullptr;
        // The separator, the relation and the column name offer their values and take any typed text.
        wxComboBox* combo = nullptr;
        // The file name and the program are picked from a file dialog, too.
        wxButton* picker = nullptr;
        CCheckBox* check = nullptr;
        wxRadioButton* radio = nullptr;
        // A radio button's partner, and the hidden third button of the pair that is ticked while neither
        // of the two is.
        Control* partner = nullptr;
        wxRadioButton* neither = nullptr;
        // Whether a radio button was shown ticked when the entry was loaded: until the user changes that, the
        // stored flags stay as they are, also a pair with both flags set, which the buttons cannot show.
        bool shownTicked = false;
        CString text;
        BOOL flag = FALSE;
    };

    // The controls of the form, as children of the view; governs pairs a field's caption with the caption of
    // the flag whose tick unlocks it (CImportExportEntry::GetConditionalRows). A click on a check box or a
    // radio button, or a choice from a combo box's list, calls onClick with the control's window.
    void Create(wxWindow* view, const char* className, const EntryFieldList& fields, const ImportExportForm& form,
                const std::vector<std::pair<const char*, const char*>>& governs,
                std::function<void(wxWindow*)> onClick);
    void Layout(CVerticalLayout& root) const;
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
    // Writes the state of the clicked check box, of both radio buttons of the clicked pair, or the item chosen
    // from a combo box's list into the entry. TRUE when a value of the entry changed.
    BOOL StoreClicked(CImportExportEntry& entry, wxWindow* clicked);
    BOOL HasControls() const { return !m_bound.empty(); }
    // Calls f(control id, control) for every bound control, in the order of the field table.
    template <typename F>
    void ForEachBound(F f)
    {
        for (Control* control : m_bound)
            f(control->id, *control);
    }
    // Shows a loaded pair as its flags read: the first button when its flag is set, else the second when its
    // flag is, else neither.
    void ShowRadioPairs();
    // The extra options of an export carry the captions its ancestors give them (CGetExportExtraoption); an
    // option without a caption is hidden. TRUE when a control was shown or hidden. Nothing for other entries.
    BOOL ShowExtraOptions(CImportExportEntry& entry);
    // The control of the field key; null for none.
    wxWindow* FindControl(const CString& fieldKey) const;

private:
    // Makes the control's window; a radio button that starts a group begins a pair.
    static void MakeWindow(wxWindow* view, Control& control, const EntryFieldList& fields, bool startsGroup,
                           int& unboundId);
    // The bound control of the field of this caption; null for none.
    const Control* FindBound(const CString& caption) const;
    Control* FindWindow(const wxWindow* window);
    // Puts the file the user picks into the edit; a cancelled dialog changes nothing.
    static void Pick(const Control& picker, CNotifyChangeEdit* edit);

    // Every control in the order of the form, and the bound ones in the order of the field table.
    std::vector<Control> m_controls;
    std::vector<Control*> m_bound;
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
        this->RunFieldExchange(
            m_fields.HasControls(),
            [&]
            {
                m_fields.ForEachBound(
                    [&](int id, CImportExportFields::Control& control)
                    {
                        if (control.check || control.radio)
                            ExchangeFlag(pDX, control);
                        else if (pDX->m_bSaveAndValidate && control.field->GetKind() == EntryField::Kind::Int)
                            ExchangeNumber(pDX, id, control);
                        else
                            this->ExchangeEditText(pDX, id, control.text);
                    });
                if (!pDX->m_bSaveAndValidate)
                {
                    m_fields.ShowRadioPairs();
                    m_fields.ApplyGoverns();
                }
            });
    }

protected:
    // The view's controls in the order of its form.
    virtual const ImportExportForm& GetForm() const = 0;

    void CreateControls() override
    {
        TEntry prototype;
        m_fields.Create(this, prototype.GetRuntimeClass()->m_lpszClassName, prototype.GetFields(), GetForm(),
                        prototype.GetConditionalRows(), [this](wxWindow* clicked) { OnClicked(clicked); });
    }
    void BuildLayout(CVerticalLayout& root) override;

private:
    static void ExchangeFlag(CDataExchange* pDX, CImportExportFields::Control& control);
    // A number that is no integer stops the exchange with a message; the fields before it are taken.
    static void ExchangeNumber(CDataExchange* pDX, int id, CImportExportFields::Control& control);

    // A click or a choice from a list stores the value at once, tells the document and the other views, and
    // repaints the view when the entry changed.
    void OnClicked(wxWindow* clicked)
    {
        TEntry* entry = this->GetEntry();
        if (!entry)
            return;
        const BOOL changed = m_fields.StoreClicked(*entry, clicked);
        if (changed)
            this->SetModified(TRUE);
        m_fields.ApplyGoverns();
        this->OnCommand(static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT")));
        entry->SendModifyHint(this);
        entry->Check(this);
        if (changed)
        {
            this->Refresh();
            this->Update();
        }
    }

    CImportExportFields m_fields;
};
