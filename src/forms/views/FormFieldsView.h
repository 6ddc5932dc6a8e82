#pragma once
// CFormFieldsView: the editor view of a form entry, built from a list of its fields. Each field is a row of a
// label and a control: a text edit, a number edit (two decimals, right-aligned; an empty field stores the field's
// empty value, and a reload leaves the field that has the keyboard focus as the user is typing it), a whole-number
// edit (no decimals, so that leaving it keeps the number whole for the integer exchange), a drop-down list (the
// entry keeps the index) or a check box. A check box writes its flag into the entry at once, marks the view
// modified, tells the document (KESTOUPDATEDOCUMENT, hint 1) and may enable another control while it is ticked.
// The store writes a field only when it differs: texts as they are, numbers when their two-decimal values differ
// (the value itself is written), whole numbers and indices when unequal.

#include <functional>
#include <variant>
#include <vector>

#include "model/views/EntryFormView.h"

class CCheckBox;
class CNumEdit;
class CNotifyChangeEdit;
class CTransparentStatic;
class wxChoice;

struct FormViewField
{
    enum class Kind
    {
        Text,
        Number,
        WholeNumber,
        Choice,
        Check,
    };
    using Value = std::variant<CString, double, int>;

    Kind kind = Kind::Text;
    int controlId = 0;
    CString label;
    // The key the field reports under.
    CString fieldKey;
    std::function<Value(CTreeEntry&)> get;
    std::function<void(CTreeEntry&, const Value&)> set;
    // Number: what an empty field stores.
    double emptyValue = 0.0;
    // Choice: the texts of the list, in index order.
    std::vector<CString> choices;
    // Check: the control that is enabled only while the box is ticked; 0 for none.
    int enablesWhileTicked = 0;
    // Text: the edit takes the whole width of the view.
    BOOL wide = FALSE;
};

// The field descriptions of an entry class, from its getters and setters.
template <typename TEntry>
struct FormViewFields
{
    static FormViewField Make(FormViewField::Kind kind, int id, const CString& label, const CString& key,
                              std::function<FormViewField::Value(CTreeEntry&)> get,
                              std::function<void(CTreeEntry&, const FormViewField::Value&)> set)
    {
        FormViewField field;
        field.kind = kind;
        field.controlId = id;
        field.label = label;
        field.fieldKey = key;
        field.get = std::move(get);
        field.set = std::move(set);
        return field;
    }
    static FormViewField Text(int id, const CString& label, const CString& key, CString (TEntry::*get)() const,
                              void (TEntry::*set)(const CString&), BOOL wide = FALSE)
    {
        FormViewField field = Make(
            FormViewField::Kind::Text, id, label, key,
            [get](CTreeEntry& entry) { return FormViewField::Value((Typed(entry).*get)()); },
            [set](CTreeEntry& entry, const FormViewField::Value& value)
            { (Typed(entry).*set)(std::get<CString>(value)); });
        field.wide = wide;
        return field;
    }
    static FormViewField Number(int id, const CString& label, const CString& key, double (TEntry::*get)() const,
                                void (TEntry::*set)(double), double emptyValue = 0.0)
    {
        FormViewField field = Make(
            FormViewField::Kind::Number, id, label, key,
            [get](CTreeEntry& entry) { return FormViewField::Value((Typed(entry).*get)()); },
            [set](CTreeEntry& entry, const FormViewField::Value& value)
            { (Typed(entry).*set)(std::get<double>(value)); });
        field.emptyValue = emptyValue;
        return field;
    }
    static FormViewField Int(FormViewField::Kind kind, int id, const CString& label, const CString& key,
                             int (TEntry::*get)() const, void (TEntry::*set)(int))
    {
        return Make(
            kind, id, label, key, [get](CTreeEntry& entry) { return FormViewField::Value((Typed(entry).*get)()); },
            [set](CTreeEntry& entry, const FormViewField::Value& value) { (Typed(entry).*set)(std::get<int>(value)); });
    }
    static FormViewField WholeNumber(int id, const CString& label, const CString& key, int (TEntry::*get)() const,
                                     void (TEntry::*set)(int))
    {
        return Int(FormViewField::Kind::WholeNumber, id, label, key, get, set);
    }
    static FormViewField Choice(int id, const CString& label, std::vector<CString> choices, int (TEntry::*get)() const,
                                void (TEntry::*set)(int))
    {
        FormViewField field = Int(FormViewField::Kind::Choice, id, label, CString(), get, set);
        field.choices = std::move(choices);
        return field;
    }
    static FormViewField Check(int id, const CString& label, const CString& key, int (TEntry::*get)() const,
                               void (TEntry::*set)(int), int enablesWhileTicked = 0)
    {
        FormViewField field = Int(FormViewField::Kind::Check, id, label, key, get, set);
        field.enablesWhileTicked = enablesWhileTicked;
        return field;
    }

private:
    static TEntry& Typed(CTreeEntry& entry) { return static_cast<TEntry&>(entry); }
};

// The part of the view that does not depend on the entry class.
class CFormFieldsViewBase : public CTreeFormView
{
public:
    void EnableControls(BOOL enable) override;
    void LoadFromEntry() override;
    void SaveToEntry() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnInitialUpdate() override;

    // The view's own value of the field with the control id (what the store writes into the entry).
    const FormViewField::Value* GetFieldValue(int controlId) const;
    // The control of the field, and its label.
    wxWindow* GetFieldControl(int controlId) const;
    CTransparentStatic* GetFieldLabel(int controlId) const;
    // A check box was clicked (or its handler is run once when the view opens).
    void OnCheckClicked(int controlId);

protected:
    // The entry the view edits, when it is of the view's class; null otherwise.
    virtual CTreeEntry* GetTypedEntry() const = 0;
    virtual const std::vector<FormViewField>& Fields() const = 0;
    // Controls that come before the rows (the layout view's page).
    virtual void BuildRows(CVerticalLayout& root);

    void CreateControls() override;
    void BuildLayout(CVerticalLayout& root) override;
    // A row of the field's label and control, added to the grid.
    void AddFieldRow(CGridLayout& grid, std::size_t index);

private:
    struct Control
    {
        CTransparentStatic* label = nullptr;
        wxWindow* window = nullptr;
    };
    const FormViewField* FindField(int controlId, std::size_t* index = nullptr) const;
    void UpdateDependentControl(const FormViewField& field, BOOL ticked);

    std::vector<FormViewField::Value> m_values;
    std::vector<Control> m_controls;
    BOOL m_bEnabled = TRUE;
};

template <typename TEntry>
class CFormFieldsView : public CFormFieldsViewBase
{
public:
    void SetTreeEntry(CTreeEntry* entry) override
    {
        CTreeFormView::SetTreeEntry(entry);
        m_pEntry = dynamic_cast<TEntry*>(entry);
    }
    CTreeEntry* GetEditedEntry() const override { return m_pEntry; }
    TEntry* GetEntry() const { return m_pEntry; }

protected:
    CTreeEntry* GetTypedEntry() const override { return m_pEntry; }

private:
    TEntry* m_pEntry = nullptr;
};
