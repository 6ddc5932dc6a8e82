/*
 * Builds one label-and-control row per field description and keeps the field values in m_values,
 * which is indexed the same way as the fields and m_controls. CreateControls must run before the
 * layout, exchange and enable calls, because they index m_controls by field position. Values are
 * loaded from the entry into m_values, exchanged between m_values and the controls, and stored
 * back from m_values into the entry. Check boxes also write their flag into the entry straight
 * from the click handler. Control ids are found by a linear search, so the first field with a
 * given id wins.
 */
#include "forms/views/FormFieldsView.h"

#include <wx/choice.h>

#include <algorithm>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/NumEdit.h"
#include "controls/TransparentStatic.h"
#include "forms/FormFields.h"
#include "foundation/numbers/NumberFormat.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/TreeEntry.h"
#include "platform/WindowMessages.h"
#include "tables/views/TableViewControls.h"

namespace
{
// Every label cell is this wide at both its minimum and its maximum, so the controls start in one
// column.
constexpr int kLabelWidth = 170;
// All rows use this height except drop-down lists, which grow to their best height when that is
// larger.
constexpr int kRowHeight = 20;
}  // namespace

const FormViewField* CFormFieldsViewBase::FindField(int controlId, std::size_t* index) const
{
    const std::vector<FormViewField>& fields = Fields();
    // This is a linear search, so when two fields share an id only the first is ever found.
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        if (fields[i].controlId != controlId)
            continue;
        if (index)
            *index = i;
        return &fields[i];
    }
    return nullptr;
}

const FormViewField::Value* CFormFieldsViewBase::GetFieldValue(int controlId) const
{
    std::size_t index = 0;
    // Returns null both for an unknown id and before m_values has been sized by CreateControls or
    // LoadFromEntry.
    return FindField(controlId, &index) && index < m_values.size() ? &m_values[index] : nullptr;
}

wxWindow* CFormFieldsViewBase::GetFieldControl(int controlId) const
{
    std::size_t index = 0;
    return FindField(controlId, &index) && index < m_controls.size() ? m_controls[index].window : nullptr;
}

CTransparentStatic* CFormFieldsViewBase::GetFieldLabel(int controlId) const
{
    std::size_t index = 0;
    return FindField(controlId, &index) && index < m_controls.size() ? m_controls[index].label : nullptr;
}

void CFormFieldsViewBase::CreateControls()
{
    const std::vector<FormViewField>& fields = Fields();
    // Both vectors are sized to the field count here, so from now on index i of the fields, the
    // values and the controls all refer to the same field.
    m_values.resize(fields.size());
    m_controls.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
    {
        const FormViewField& field = fields[i];
        Control& control = m_controls[i];
        const int id = field.controlId;
        // Each value starts with the variant alternative that the exchange reads with std::get for
        // its kind: CString for texts, double for numbers and int for the rest. Because of this,
        // an exchange before the first load finds the type it expects.
        switch (field.kind)
        {
            case FormViewField::Kind::Text:
            {
                auto* edit = new CNotifyChangeEdit;
                edit->Create(this, id);
                edit->SetFieldKey(field.fieldKey);
                control.window = edit;
                m_values[i] = CString();
                break;
            }
            case FormViewField::Kind::Number:
            case FormViewField::Kind::WholeNumber:
            {
                auto* edit = new CNumEdit;
                // Numbers with decimals stand right-aligned, so that their decimal commas line up down the rows;
                // the whole numbers (a font size, a line width) start at the left like the texts.
                edit->Create(this, id, field.kind == FormViewField::Kind::Number ? wxTE_RIGHT : 0);
                edit->SetFieldKey(field.fieldKey);
                // A whole number shown with decimals would come back as text the integer exchange refuses.
                if (field.kind == FormViewField::Kind::WholeNumber)
                {
                    edit->SetDecimals(0);
                    edit->SetWholeNumberFlag(1);
                    m_values[i] = 0;
                }
                else
                    m_values[i] = 0.0;
                control.window = edit;
                break;
            }
            case FormViewField::Kind::Choice:
            {
                auto* choice = new wxChoice(this, WxIdFromControlId(id), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                            0, wxDefaultValidator, ControlIdName(id));
                for (const CString& text : field.choices)
                    choice->Append(wxString::FromUTF8(text.GetString()));
                control.window = choice;
                m_values[i] = 0;
                break;
            }
            case FormViewField::Kind::Check:
            {
                auto* check = new CCheckBox;
                check->Create(this, id, field.label);
                // The lambda captures the control id, not the index, so the handler reaches its
                // field through FindField.
                check->Bind(wxEVT_CHECKBOX, [this, id](wxCommandEvent&) { OnCheckClicked(id); });
                control.window = check;
                m_values[i] = 0;
                break;
            }
        }
        // A check box carries its own text; its row keeps an empty label so that the boxes line up with the fields.
        const CString label = field.kind == FormViewField::Kind::Check ? CString() : "  " + field.label;
        // Every field gets a label, including each check box, which gets an empty one, so each
        // m_controls entry has a label after this loop.
        control.label = new CTransparentStatic(this, wxID_ANY, wxString::FromUTF8(label.GetString()));
    }
    if (!m_controls.empty())
        SetFocusControl(m_controls.front().window);
}

void CFormFieldsViewBase::AddFieldRow(CGridLayout& grid, std::size_t index)
{
    const FormViewField& field = Fields()[index];
    const Control& control = m_controls[index];
    // Example: a drop-down whose best height is 25 gets a row 25 high, while one reporting 18
    // stays at 20.
    const int height = field.kind == FormViewField::Kind::Choice
                           ? std::max(kRowHeight, control.window->GetBestSize().GetHeight())
                           : kRowHeight;
    grid.AddItem(NewLayoutWnd(control.label, kLabelWidth, kLabelWidth, height, height));
    // Wide fields may stretch to 9999 and others stop at 220; check boxes start at 220 because the
    // box carries its own text, and other controls start at 120.
    const int maxWidth = field.wide ? 9999 : 220;
    grid.AddItem(
        NewLayoutWnd(control.window, field.kind == FormViewField::Kind::Check ? 220 : 120, maxWidth, height, height));
    // Each row ends after two cells, label then control, so the grid has two columns.
    grid.NextRow();
}

void CFormFieldsViewBase::BuildRows(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    // The rows follow m_controls, so a view whose CreateControls has not run gets an empty grid.
    for (std::size_t i = 0; i < m_controls.size(); ++i)
        AddFieldRow(*grid, i);
    root.AddItem(new CLayoutLayout(grid));
}

void CFormFieldsViewBase::BuildLayout(CVerticalLayout& root)
{
    BuildRows(root);
    root.AddItem(new CLayoutStretch);
}

void CFormFieldsViewBase::OnInitialUpdate()
{
    // Guards against a second initial update, which would run each check handler again and send
    // the document update again.
    if (IsInitialized())
        return;
    CTreeFormView::OnInitialUpdate();
    // Each check box's handler runs once, so that what depends on it matches the entry.
    for (const FormViewField& field : Fields())
    {
        // When a box's state already matches m_values, OnCheckClicked writes nothing; it only
        // updates the dependent control and notifies the document and the entry.
        if (field.kind == FormViewField::Kind::Check)
            OnCheckClicked(field.controlId);
    }
}

void CFormFieldsViewBase::EnableControls(BOOL enable)
{
    // Remembered so that UpdateDependentControl never enables a dependent control in a disabled
    // view.
    m_bEnabled = enable;
    const std::vector<FormViewField>& fields = Fields();
    for (std::size_t i = 0; i < m_controls.size(); ++i)
    {
        wxWindow* window = m_controls[i].window;
        // Text edits stay enabled and only become read-only, while every other control is enabled
        // or disabled as a whole; the cast relies on CreateControls making a CNotifyChangeEdit for
        // every Text field.
        if (fields[i].kind == FormViewField::Kind::Text)
            static_cast<CNotifyChangeEdit*>(window)->SetEditable(enable != FALSE);
        else
            window->Enable(enable != FALSE);
    }
    // This second pass runs after every control has been set, because a box's dependent control
    // may come later in the list and the first pass would otherwise enable it again.
    for (std::size_t i = 0; i < m_controls.size(); ++i)
    {
        if (fields[i].kind == FormViewField::Kind::Check)
            UpdateDependentControl(fields[i], static_cast<CCheckBox*>(m_controls[i].window)->GetCheck());
    }
}

void CFormFieldsViewBase::LoadFromEntry()
{
    CTreeEntry* entry = GetTypedEntry();
    // Without a live entry of the view's class, m_values stays as it was.
    if (!entry || !IsLiveTreeEntry(entry))
        return;
    const std::vector<FormViewField>& fields = Fields();
    // Resized here as well, in case LoadFromEntry runs before CreateControls.
    m_values.resize(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i)
        m_values[i] = fields[i].get(*entry);
}

void CFormFieldsViewBase::SaveToEntry()
{
    CTreeEntry* entry = GetTypedEntry();
    if (!entry || !IsLiveTreeEntry(entry))
        return;
    const std::vector<FormViewField>& fields = Fields();
    // Bounded by both sizes, so a view whose values were never sized writes nothing.
    for (std::size_t i = 0; i < fields.size() && i < m_values.size(); ++i)
    {
        const FormViewField::Value old = fields[i].get(*entry);
        const FormViewField::Value& value = m_values[i];
        bool differs = false;
        // Example: 3.004 against a stored 3.0 rounds to 3.00 on both sides, so no change is
        // flagged; 3.006 rounds to 3.01 and marks the view modified.
        if (const double* number = std::get_if<double>(&value))
            differs = RoundDecimals(*number, 2) != RoundDecimals(std::get<double>(old), 2);
        else
            differs = value != old;
        if (differs)
            SetModified(TRUE);
        // The setter runs for every field, whether it differed or not; only the modified flag
        // depends on the comparison.
        fields[i].set(*entry, value);
    }
    // IsModified is also true once a check box click has set it, so a store after such a click
    // recalculates the view too.
    if (IsModified())
        RecalculateView();
}

void CFormFieldsViewBase::DoDataExchange(CDataExchange* pDX)
{
    // The exchange runs only once controls exist, reading or writing each field's value in field
    // order.
    RunFieldExchange(!m_controls.empty(),
                     [&]
                     {
                         const std::vector<FormViewField>& fields = Fields();
                         for (std::size_t i = 0; i < fields.size(); ++i)
                         {
                             wxWindow* window = m_controls[i].window;
                             FormViewField::Value& value = m_values[i];
                             switch (fields[i].kind)
                             {
                                 case FormViewField::Kind::Text:
                                     ExchangeEditText(pDX, fields[i].controlId, std::get<CString>(value));
                                     break;
                                 case FormViewField::Kind::Number:
                                     if (pDX->m_bSaveAndValidate)
                                     {
                                         const CString text = GetControlText(window);
                                         // An emptied number field stores the field's emptyValue
                                         // instead of parsing the empty text.
                                         value = text.IsEmpty() ? fields[i].emptyValue : FormNumberFromInput(text);
                                     }
                                     // The field being typed into keeps what the user typed.
                                     else if (!::HasFocus(window))
                                         static_cast<CNotifyChangeEdit*>(window)->SetTextAndNotify(
                                             DoubleStr(std::get<double>(value), 2).GetString());
                                     break;
                                 case FormViewField::Kind::WholeNumber:
                                     // On a load the focused field is skipped, as with the number
                                     // edits; a save always reads it.
                                     if (pDX->m_bSaveAndValidate || !::HasFocus(window))
                                         DDX_Text(pDX, fields[i].controlId, std::get<int>(value));
                                     break;
                                 case FormViewField::Kind::Choice:
                                     DDX_ChoiceIndex(pDX, static_cast<wxChoice*>(window), std::get<int>(value));
                                     break;
                                 case FormViewField::Kind::Check:
                                 {
                                     // The flag goes through BOOL and back, so any non-zero flag
                                     // from the entry is held as 1 after the exchange.
                                     BOOL checked = std::get<int>(value);
                                     DDX_CheckBox(pDX, static_cast<CCheckBox*>(window), checked);
                                     value = checked ? 1 : 0;
                                     break;
                                 }
                             }
                         }
                     });
}

void CFormFieldsViewBase::UpdateDependentControl(const FormViewField& field, BOOL ticked)
{
    if (field.enablesWhileTicked == 0)
        return;
    if (wxWindow* dependent = GetFieldControl(field.enablesWhileTicked))
    {
        // The control is enabled only while the view is enabled and the box is ticked; the refresh
        // redraws it in its new state.
        dependent->Enable(m_bEnabled && ticked);
        dependent->Refresh();
    }
}

void CFormFieldsViewBase::OnCheckClicked(int controlId)
{
    std::size_t index = 0;
    const FormViewField* field = FindField(controlId, &index);
    CTreeEntry* entry = GetTypedEntry();
    // Nothing happens for an unknown id, for a view without an entry of its class, or before the
    // controls exist.
    if (!field || !entry || index >= m_controls.size())
        return;
    const int state = static_cast<CCheckBox*>(m_controls[index].window)->GetCheck() ? 1 : 0;
    // When m_values already holds the box's state, the entry is left alone and the view is not
    // marked modified.
    const bool changed = std::get<int>(m_values[index]) != state;
    if (changed)
    {
        m_values[index] = state;
        field->set(*entry, state);
        SetModified(TRUE);
    }
    UpdateDependentControl(*field, state);
    // Whether the flag changed or not, the document update command, the modify hint and the
    // entry's check all run, in that order.
    OnCommand(static_cast<int>(RegisterWindowMessage("KESTOUPDATEDOCUMENT")));
    entry->SendModifyHint(this);
    entry->Check(this);
    if (changed)
    {
        // The immediate repaint happens only after a real change.
        Refresh();
        Update();
    }
}
