#include "importexport/views/ImportExportFormView.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>

#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/DialogUtilities.h"
#include "controls/FormExchange.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/NumEdit.h"
#include "controls/TransparentStatic.h"
#include "controls/WindowHelpers.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/FieldSplitter.h"
#include "foundation/text/ResourceText.h"
#include "foundation/text/Separators.h"
#include "importexport/Bedingung.h"
#include "importexport/Export.h"
#include "importexport/Export_Feld.h"
#include "importexport/Export_Textaustausch.h"
#include "importexport/ImportExportRequests.h"
#include "importexport/Import_Feld.h"
#include "importexport/Import_aus_Textdatei.h"
#include "importexport/Nummernkreis.h"
#include "importexport/Suchtext.h"
#include "importexport/Vorzeichen.h"
#include "importexport/Zusatzspalte.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/views/EditorViewList.h"
#include "tables/views/TableViewControls.h"

namespace
{
// The values a separator or a relation field offers in its list; none for the other fields.
std::vector<CString> ChoicesOf(const EntryField& field)
{
    const CString& key = field.GetXmlName();
    if (key == "Trennzeichen")
        return {LoadStr(kStrSemikolon), LoadStr(kStrTabulator), LoadStr(kStrKomma)};
    if (key == "Beziehung")
        return {"=", "<", ">", ">=", "<=", "<>"};
    return {};
}

// The column name is picked from the names of the text file's first line (FillColumnNames).
bool IsColumnName(const EntryField& field)
{
    return field.GetXmlName() == "Spaltenname_in_Textdatei";
}

// The file filter of the picker for the field of this key. Any file may be the program.
const char* PickerFilterOf(const CString& fieldKey)
{
    return fieldKey == "Dateiname" ? "Textdatei (*.txt)|*.txt||" : "Programmauswahl (*)|*||";
}

// The template's dialog units in pixels of the view.
int ToPixels(int dialogUnits)
{
    return dialogUnits * 3 / 2;
}

constexpr int kRowHeight = 20;
// Ids of the controls that are bound to no field: labels, group boxes and the hidden third radio buttons.
constexpr int kFirstUnboundId = 1500;
// Each picker's id is its edit's id moved by this much.
constexpr int kPickerIdOffset = 1000;
constexpr int kFirstBoundId = 1000;

// A group box around the rows it frames: the box takes the item's whole rectangle from its indent on, the
// rows are laid out inside it below the box's caption.
class CGroupBoxItem : public CLayoutLayout
{
public:
    CGroupBoxItem(wxStaticBox* box, CVerticalLayout* rows, int indent)
        : CLayoutLayout(rows), m_pBox(box), m_nIndent(indent)
    {
        rows->SetMargins(0, 20, 12, 6);
    }

    int IsVisible(CWnd* window) override { return m_pBox->IsShown() && CLayoutLayout::IsVisible(window); }
    void Place(CWnd* window, int left, int top, int right, int bottom) override
    {
        CLayoutLayout::Place(window, left, top, right, bottom);
        const int height = std::min(bottom - top, GetMaxHeight(window));
        m_pBox->SetSize(left + m_nIndent, top, std::max(0, right - left - m_nIndent - 4), height);
    }

private:
    wxStaticBox* m_pBox;
    int m_nIndent;
};
}  // namespace

namespace
{
// The field key of a field: the entry class name, an underscore and the field's key in capitals.
CString FieldKey(const char* className, const char* fieldKey)
{
    CString key = fieldKey;
    key.MakeUpper();
    return CString(className) + "_" + key;
}
}  // namespace

void CImportExportFields::MakeWindow(wxWindow* view, Control& control, const EntryFieldList& fields, bool startsGroup,
                                     int& unboundId)
{
    using Kind = ImportExportFormControl::Kind;
    const ImportExportFormControl& form = *control.form;
    const wxString text = wxString::FromUTF8(form.text ? form.text : "");
    switch (form.kind)
    {
        case Kind::Label:
            control.window = new CTransparentStatic(view, WxIdFromControlId(unboundId++), text);
            break;
        case Kind::Group:
            control.window = new wxStaticBox(view, WxIdFromControlId(unboundId++), text);
            break;
        case Kind::Edit:
            if (control.field->GetKind() == EntryField::Kind::Int)
            {
                // Decimals would make the number text the integer exchange refuses.
                auto* number = new CNumEdit;
                number->SetDecimals(0);
                number->SetWholeNumberFlag(1);
                control.edit = number;
            }
            else
                control.edit = new CNotifyChangeEdit;
            control.edit->Create(view, control.id);
            control.window = control.edit;
            break;
        case Kind::Combo:
            control.combo = NewSourceCombo(view, control.id);
            for (const CString& choice : ChoicesOf(*control.field))
                control.combo->Append(wxString::FromUTF8(choice.c_str()));
            control.window = control.combo;
            break;
        case Kind::Check:
            control.check = new CCheckBox;
            control.check->Create(view, control.id, form.text);
            control.window = control.check;
            break;
        case Kind::Radio:
            // The first button of a pair starts its group, so that each pair ticks exactly one of its own.
            control.radio = new wxRadioButton(view, WxIdFromControlId(control.id), text, wxDefaultPosition,
                                              wxDefaultSize, startsGroup ? wxRB_GROUP : 0);
            control.window = control.radio;
            break;
        case Kind::Picker:
        {
            const EntryField* filled = fields.FindXmlName(form.field);
            const int editId = kFirstBoundId + 2 * static_cast<int>(filled - fields.Fields().data());
            control.picker = NewTableButton(view, editId + kPickerIdOffset, "...");
            control.window = control.picker;
            break;
        }
    }
}

void CImportExportFields::Create(wxWindow* view, const char* className, const EntryFieldList& fields,
                                 const ImportExportForm& form,
                                 const std::vector<std::pair<const char*, const char*>>& governs,
                                 std::function<void(wxWindow*)> onClick)
{
    for (const auto& [field, flag] : governs)
        m_governs.emplace_back(field, flag);
    // A click on a check box or a radio button stores its flag and locks or unlocks the fields it governs; an item
    // chosen from a combo box's list is stored at once, too.
    auto clicked = [onClick](wxCommandEvent& event)
    {
        if (auto* window = dynamic_cast<wxWindow*>(event.GetEventObject()))
            onClick(window);
        event.Skip();
    };
    view->Bind(wxEVT_CHECKBOX, clicked);
    view->Bind(wxEVT_RADIOBUTTON, clicked);
    view->Bind(wxEVT_COMBOBOX, clicked);
    const std::vector<EntryField>& declared = fields.Fields();
    // The controls point at each other, so the vector must not grow while they are made.
    m_controls.reserve(form.size());
    int unboundId = kFirstUnboundId;
    for (const ImportExportFormControl& entry : form)
    {
        Control& control = m_controls.emplace_back();
        control.form = &entry;
        if (entry.field && entry.kind != ImportExportFormControl::Kind::Picker)
        {
            control.field = fields.FindXmlName(entry.field);
            control.id = kFirstBoundId + 2 * static_cast<int>(control.field - declared.data());
        }
        Control* first = m_controls.size() > 1 ? &m_controls[m_controls.size() - 2] : nullptr;
        const bool secondOfPair =
            entry.kind == ImportExportFormControl::Kind::Radio && first && first->radio && !first->partner;
        MakeWindow(view, control, fields, !secondOfPair, unboundId);
        if (entry.field)
            control.window->SetName((FieldKey(className, entry.field) + (control.picker ? "_PICKER" : "")).c_str());
        if (control.edit)
            control.edit->SetFieldKey(FieldKey(className, entry.field));
        if (secondOfPair)
        {
            first->partner = &control;
            control.partner = first;
            // A stored entry may have neither flag of the pair set: this hidden button of the group is then the
            // ticked one.
            first->neither = new wxRadioButton(view, WxIdFromControlId(unboundId++), wxString());
            first->neither->Hide();
        }
    }
    for (const EntryField& field : declared)
        for (Control& control : m_controls)
            if (control.field == &field)
                m_bound.push_back(&control);

    const Control* number = FindBound("Spalte in Textdatei");
    for (Control& control : m_controls)
    {
        if (control.picker)
        {
            CNotifyChangeEdit* edit = nullptr;
            for (const Control* bound : m_bound)
                if (bound->edit && bound->field->GetXmlName() == control.form->field)
                    edit = bound->edit;
            control.picker->Bind(wxEVT_BUTTON, [&control, edit](wxCommandEvent&) { Pick(control, edit); });
        }
        // Picking a column name also sets the column number, counted from 1.
        if (control.combo && IsColumnName(*control.field) && number)
            control.combo->Bind(wxEVT_COMBOBOX,
                                [edit = number->edit](wxCommandEvent& event)
                                {
                                    edit->SetTextAndNotify(IntToStr(event.GetSelection() + 1).c_str());
                                    event.Skip();
                                });
    }
}

void CImportExportFields::FillColumnNames(CImportExportEntry& entry)
{
    if (m_bColumnNamesFilled)
        return;
    m_bColumnNamesFilled = TRUE;
    for (Control* control : m_bound)
    {
        if (!control->combo || !IsColumnName(*control->field))
            continue;
        CDateiInfo request;
        entry.AcceptToTop(&request);
        std::ifstream file(request.GetDateiname().str(), std::ios::binary);
        std::string line;
        if (request.GetDateiname().IsEmpty() || !file || !std::getline(file, line))
            return;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        CStringArray names;
        SplitFields(CString(line), &names, request.GetTrennzeichen(), 32000);
        for (int i = 0; i < names.GetSize(); ++i)
            control->combo->Append(wxString::FromUTF8(names.GetAt(i).c_str()));
    }
}

void CImportExportFields::Pick(const Control& picker, CNotifyChangeEdit* edit)
{
    // The dialog starts without a file name rather than at the edit's text.
    const CString path = BrowseForFile(nullptr, PickerFilterOf(picker.form->field), TRUE);
    if (!path.IsEmpty())
        edit->SetTextAndNotify(path.c_str());
}

namespace
{
// A locked text edit is read-only, so its text stays readable and selectable; a locked number edit is switched off
// and looks it.
void LockEdit(CNotifyChangeEdit& edit, const EntryField& field, bool locked)
{
    if (field.GetKind() == EntryField::Kind::Int)
        edit.Enable(!locked);
    else
        edit.SetEditable(!locked);
}

// One row of the form: its controls side by side, the row indented by the first control's distance from the
// form's left edge. Each control but the last is as wide as the distance to the next one, so that the edits
// of the rows line up as in the form; the last takes the rest of the width.
CLayoutItem* NewFormRow(const std::vector<const CImportExportFields::Control*>& row, int left, int top)
{
    auto* line = new CHorizontalLayout;
    line->SetMargins(ToPixels(row.front()->form->x - left), top, 0, 2);
    for (std::size_t i = 0; i < row.size(); ++i)
    {
        wxWindow* window = row[i]->window;
        const bool last = i + 1 == row.size();
        const int width = last ? 140 : ToPixels(row[i + 1]->form->x - row[i]->form->x);
        const int maxWidth = last ? kLayoutUnbounded : width;
        if (row[i]->combo)
            line->AddItem(NewTableComboItem(window, std::max(width, window->GetBestSize().GetWidth()),
                                            std::max(maxWidth, window->GetBestSize().GetWidth())));
        else
            line->AddItem(NewLayoutWnd(window, width, maxWidth, kRowHeight, kRowHeight));
    }
    return new CLayoutLayout(line);
}
}  // namespace

void CImportExportFields::Layout(CVerticalLayout& root) const
{
    std::map<int, std::vector<const Control*>> rows;
    int left = kLayoutUnbounded;
    for (const Control& control : m_controls)
    {
        if (!control.window)
            continue;
        rows[control.form->y].push_back(&control);
        left = std::min(left, control.form->x);
    }
    CVerticalLayout* target = &root;
    int groupEnd = 0;
    int previousY = -1;
    for (auto& [y, row] : rows)
    {
        std::stable_sort(row.begin(), row.end(),
                         [](const Control* a, const Control* b) { return a->form->x < b->form->x; });
        if (y >= groupEnd)
            target = &root;
        // A wider gap of the form stays a little wider than the others.
        const int top = previousY >= 0 && y - previousY > 20 ? 8 : 2;
        previousY = y;
        if (row.front()->form->kind == ImportExportFormControl::Kind::Group)
        {
            auto* frame = new CVerticalLayout;
            root.AddItem(new CGroupBoxItem(static_cast<wxStaticBox*>(row.front()->window), frame,
                                           ToPixels(row.front()->form->x - left)));
            target = frame;
            groupEnd = y + row.front()->form->height;
            continue;
        }
        target->AddItem(NewFormRow(row, left, top));
    }
}

void CImportExportFields::Enable(BOOL enable)
{
    for (Control& control : m_controls)
    {
        if (control.edit)
            LockEdit(*control.edit, *control.field, enable == FALSE);
        else if (control.window && control.form->kind != ImportExportFormControl::Kind::Label)
            control.window->Enable(enable != FALSE);
        // A switched-off combo box shows no selected text in its edit part.
        if (control.combo && !enable)
            control.combo->SelectNone();
    }
    m_bEnabled = enable;
    ApplyGoverns();
}

const CImportExportFields::Control* CImportExportFields::FindBound(const CString& caption) const
{
    for (const Control* control : m_bound)
        if (caption == control->field->GetPropertyName())
            return control;
    return nullptr;
}

CImportExportFields::Control* CImportExportFields::FindWindow(const wxWindow* window)
{
    for (Control& control : m_controls)
        if (control.window == window)
            return &control;
    return nullptr;
}

void CImportExportFields::ApplyGoverns()
{
    for (const auto& [field, flag] : m_governs)
    {
        const Control* governed = FindBound(field);
        const Control* governing = FindBound(flag);
        if (!governed || !governing || (!governing->check && !governing->radio))
            continue;
        const bool ticked = governing->check ? governing->check->GetCheck() != 0 : governing->radio->GetValue();
        const bool unlocked = m_bEnabled && ticked;
        if (governed->edit)
            LockEdit(*governed->edit, *governed->field, !unlocked);
        else
            governed->window->Enable(unlocked);
        for (const Control& picker : m_controls)
            if (picker.picker && governed->field->GetXmlName() == picker.form->field)
                picker.picker->Enable(unlocked);
    }
}

void CImportExportFields::Load(const CImportExportEntry& entry)
{
    for (Control* control : m_bound)
    {
        const EntryField& field = *control->field;
        if (field.GetKind() == EntryField::Kind::Flag)
            control->flag = field.IntOf(entry) ? TRUE : FALSE;
        else if (field.GetKind() == EntryField::Kind::Int)
            control->text = IntToStr(field.IntOf(entry));
        else
            control->text = field.TextOf(entry);
    }
}

void CImportExportFields::ShowRadioPairs()
{
    for (Control& control : m_controls)
    {
        // The first of a pair holds the hidden third button.
        if (!control.radio || !control.partner || !control.neither)
            continue;
        wxRadioButton* ticked = control.flag            ? control.radio
                                : control.partner->flag ? control.partner->radio
                                                        : control.neither;
        ticked->SetValue(true);
        control.shownTicked = control.radio->GetValue();
        control.partner->shownTicked = control.partner->radio->GetValue();
    }
}

BOOL CImportExportFields::Save(CImportExportEntry& entry) const
{
    BOOL changed = FALSE;
    for (const Control* control : m_bound)
    {
        const EntryField& field = *control->field;
        if (field.GetKind() == EntryField::Kind::Text)
        {
            if (field.TextOf(entry) != control->text)
            {
                field.TextOf(entry) = control->text;
                changed = TRUE;
            }
            continue;
        }
        const int value = field.GetKind() == EntryField::Kind::Flag ? (control->flag ? 1 : 0) : StrToInt(control->text);
        if (field.IntOf(entry) != value)
        {
            field.IntOf(entry) = value;
            changed = TRUE;
        }
    }
    return changed;
}

BOOL CImportExportFields::StoreClicked(CImportExportEntry& entry, wxWindow* clicked)
{
    Control* control = FindWindow(clicked);
    if (!control || !control->field)
        return FALSE;
    if (control->combo)
    {
        const int selected = control->combo->GetSelection();
        if (selected == wxNOT_FOUND)
            return FALSE;
        control->text = CString(control->combo->GetString(static_cast<unsigned>(selected)).utf8_string());
        if (control->field->TextOf(entry) == control->text)
            return FALSE;
        control->field->TextOf(entry) = control->text;
        return TRUE;
    }
    if (!control->check && !control->radio)
        return FALSE;
    BOOL changed = FALSE;
    // Ticking one button of a pair unticks the other, so both flags are written together.
    for (Control* target : {control, control->partner})
    {
        if (!target)
            continue;
        const int state = target->check ? target->check->GetCheck() : (target->radio->GetValue() ? 1 : 0);
        target->flag = state ? TRUE : FALSE;
        if (target->field->IntOf(entry) != state)
        {
            target->field->IntOf(entry) = state;
            changed = TRUE;
        }
    }
    return changed;
}

BOOL CImportExportFields::ShowExtraOptions(CImportExportEntry& entry)
{
    if (!entry.IsKindOf(RUNTIME_CLASS(CExport)))
        return FALSE;
    CGetExportExtraoption request;
    entry.AcceptToTop(&request);
    const CString captions[] = {request.GetCaption1(), request.GetCaption2(), request.GetCaption3()};
    int changed = 0;
    for (int i = 0; i < 3; ++i)
    {
        auto* option = dynamic_cast<CCheckBox*>(FindControl("CExport_EXTRA" + IntToStr(i + 1)));
        if (!option)
            continue;
        if (!captions[i].IsEmpty())
            option->SetLabel(wxString::FromUTF8(captions[i].c_str()));
        SetWindowVisible(option, !captions[i].IsEmpty(), &changed);
    }
    return changed ? TRUE : FALSE;
}

wxWindow* CImportExportFields::FindControl(const CString& fieldKey) const
{
    for (const Control* control : m_bound)
        if (fieldKey == CString(control->window->GetName().utf8_string()))
            return control->window;
    return nullptr;
}

template <typename TEntry>
void CImportExportFormView<TEntry>::ExchangeFlag(CDataExchange* pDX, CImportExportFields::Control& control)
{
    if (control.check)
        DDX_CheckBox(pDX, control.check, control.flag);
    // A pair of radio buttons is shown as a whole once every member is loaded (ShowRadioPairs); a button is read
    // back only when its tick differs from what the load showed, and a click stores both flags of its pair at once.
    else if (pDX->m_bSaveAndValidate && control.radio->GetValue() != control.shownTicked)
        control.flag = control.radio->GetValue() ? TRUE : FALSE;
}

template <typename TEntry>
void CImportExportFormView<TEntry>::ExchangeNumber(CDataExchange* pDX, int id, CImportExportFields::Control& control)
{
    int value = 0;
    DDX_Text(pDX, id, value);
    control.text = IntToStr(value);
}

template <typename TEntry>
void CImportExportFormView<TEntry>::BuildLayout(CVerticalLayout& root)
{
    m_fields.Layout(root);
    // The stretch keeps the fields at the top.
    root.AddItem(new CLayoutStretch);
}

namespace
{
using Kind = ImportExportFormControl::Kind;

constexpr ImportExportFormControl Label(int x, int y, const char* text)
{
    return {Kind::Label, x, y, text, nullptr, 0};
}
constexpr ImportExportFormControl Edit(int x, int y, const char* field)
{
    return {Kind::Edit, x, y, nullptr, field, 0};
}
constexpr ImportExportFormControl Combo(int x, int y, const char* field)
{
    return {Kind::Combo, x, y, nullptr, field, 0};
}
constexpr ImportExportFormControl Check(int x, int y, const char* text, const char* field)
{
    return {Kind::Check, x, y, text, field, 0};
}
constexpr ImportExportFormControl Radio(int x, int y, const char* text, const char* field)
{
    return {Kind::Radio, x, y, text, field, 0};
}
constexpr ImportExportFormControl Group(int x, int y, int height, const char* text)
{
    return {Kind::Group, x, y, text, nullptr, height};
}
constexpr ImportExportFormControl Picker(int x, int y, const char* field)
{
    return {Kind::Picker, x, y, nullptr, field, 0};
}

// The three value transforms begin alike: their name, then the column as a name and as a number.
ImportExportForm TransformForm(std::initializer_list<ImportExportFormControl> rest)
{
    ImportExportForm form = {
        Label(8, 20, "  Bezeichnung:"),
        Edit(132, 20, "Bezeichnung"),
        Label(8, 40, "  Spaltenname in Textdatei:"),
        Combo(132, 40, "Spaltenname_in_Textdatei"),
        Edit(132, 56, "Spalte_in_Textdatei"),
        Label(8, 56, "  Spalte in Textdatei:"),
    };
    form.insert(form.end(), rest);
    return form;
}

const ImportExportForm kExportForm = {
    Label(4, 24, "  Dateiname:"),
    Picker(128, 24, "Dateiname"),
    Edit(148, 24, "Dateiname"),
    Label(4, 40, "  Trennzeichen:"),
    Combo(128, 40, "Trennzeichen"),
    Check(4, 58, "Kopfzeile erstellen", "Kopfzeile_erstellen"),
    Check(4, 76, "bei jedem Speichern des Projektes exportieren", "bei_jedem_Speichern_des_Projektes_exportieren"),
    Check(4, 94, "Textfelder mit Anführungsstrichen", "Textfelder_mit_Anfuhrungsstrichen"),
    Check(4, 124, "Programm nach Export starten", "Programm_nach_Export_starten"),
    Label(8, 144, "  Programm:"),
    Picker(132, 144, "Programm"),
    Edit(152, 144, "Programm"),
    Check(8, 160, "Warten nach Programmausführung", "Warten_nach_Programmausfuhrung"),
    Check(8, 182, "Extra1", "Extra1"),
    Check(8, 202, "Extra2", "Extra2"),
    Check(8, 222, "Extra3", "Extra3"),
};

const ImportExportForm kExportFieldForm = {
    Edit(132, 20, "Feldname"),
    Label(8, 20, "  Name:"),
    Label(8, 36, "  Exportname:"),
    Edit(132, 36, "Exportname"),
    Check(8, 52, "exportieren", "exportieren"),
    Check(8, 76, "Zeichenanzahl begrenzen", "Zeichenanzahl_begrenzen"),
    Label(20, 100, "  Anzahl Zeichen:"),
    Edit(144, 100, "Anzahl_Zeichen"),
    Check(8, 124, "Exportinhalt vorgeben", "Exportinhalt_vorgeben"),
    Edit(140, 148, "Exporttext"),
    Label(16, 148, "  Exporttext:"),
};

const ImportExportForm kConditionForm = {
    Combo(4, 20, "Beziehung"),
    Edit(48, 20, "Wert"),
};

const ImportExportForm kReplacementForm = {
    Label(8, 20, "  Suchen nach:"),
    Edit(132, 20, "suchen_nach"),
    Label(8, 36, "  Ersetzen mit:"),
    Edit(132, 36, "ersetzen_mit"),
};

const ImportExportForm kImportForm = {
    Label(4, 20, "  Dateiname:"),
    Picker(128, 20, "Dateiname"),
    Edit(148, 20, "Dateiname"),
    Label(4, 36, "  Trennzeichen:"),
    Combo(128, 36, "Trennzeichen"),
    Check(4, 54, "Textdatei enthält eine Kopfzeile", "Textdatei_enthalt_eine_Kopfzeile"),
    Check(4, 74, "immer beim Öffnen des Projektes importieren", "immer_beim_Offnen_des_Projektes_importieren"),
    Check(4, 96, "Programm vor Import starten", "Programm_vor_Import_starten"),
    Label(8, 116, "  Programm:"),
    Picker(132, 116, "Programm"),
    Edit(152, 116, "Programm"),
    Check(8, 132, "Warten nach Programmausführung", "Warten_nach_Programmausfuhrung"),
    Check(4, 154, "Datei nach Import löschen", "Datei_nach_Import_loschen"),
    Check(4, 174, "Oben einfügen", "Oben_einfugen"),
};

const ImportExportForm kImportFieldForm = {
    Edit(132, 20, "Importname"),
    Label(8, 20, "  Importname:"),
    Label(8, 36, "  Spaltenname in Textdatei:"),
    Combo(132, 36, "Spaltenname_in_Textdatei"),
    Edit(132, 52, "Spalte_in_Textdatei"),
    Label(8, 52, "  Spalte in Textdatei:"),
};

const ImportExportForm kNumberRangeForm = TransformForm({
    Label(8, 76, "  min-Nummer:"),
    Edit(132, 76, "min_Nummer"),
    Label(8, 92, "  max-Nummer:"),
    Edit(132, 92, "max_Nummer"),
    Group(8, 112, 96, "Übernahme"),
    Radio(20, 136, "Nummer übernehmen", "Nummer_ubernehmen"),
    Radio(20, 160, "Text übernehmen", "Text_ubernehmen"),
    Edit(132, 180, "Wert"),
    Label(32, 180, "  Wert:"),
    Label(8, 212, "  Alternativtext:"),
    Edit(132, 212, "Alternativtext"),
});

const ImportExportForm kSearchTextForm = TransformForm({
    Label(8, 76, "  Suchtext:"),
    Edit(132, 76, "Suchtext_"),
    Group(8, 96, 96, "Übernahme"),
    Radio(20, 120, "gesuchten Text übernehmen", "gesuchten_Text_ubernehmen"),
    Radio(20, 144, "anderen Text übernehmen", "anderen_Text_ubernehmen"),
    Edit(132, 164, "Wert"),
    Label(32, 164, "  Wert:"),
    Label(8, 196, "  Alternativtext:"),
    Edit(132, 196, "Alternativtext"),
});

// The texts of the positive group end in a blank, those of the negative group do not.
const ImportExportForm kSignForm = TransformForm({
    Group(4, 72, 92, "Bei positivem Wert"),
    Radio(8, 92, "fester Wert ", "fester_Wert_"),
    Radio(8, 140, "Betrag ", "Betrag_"),
    Label(16, 112, "  Wert:"),
    Edit(120, 112, "Groesserwert"),
    Group(4, 168, 92, "Bei negativem Wert"),
    Radio(12, 184, "fester Wert", "fester_Wert"),
    Radio(12, 236, "Betrag", "Betrag"),
    Label(20, 212, "  Wert:"),
    Edit(124, 212, "Kleinerwert"),
});

const ImportExportForm kExtraColumnForm = {
    Label(8, 20, "  Spaltenname in Textdatei:"),
    Combo(132, 20, "Spaltenname_in_Textdatei"),
    Edit(132, 36, "Spalte_in_Textdatei"),
    Label(8, 36, "  Spalte in Textdatei:"),
    Label(8, 52, "  Prefix:"),
    Edit(132, 52, "Prefix"),
};
}  // namespace

// The views of the entry types, one class each, under the keys their registrations name; the caption band shows
// the string whose id the view's form bears.
#define QV_IMPORT_EXPORT_VIEW(entry_class, title_id, form)                 \
    class entry_class##_Dialog : public CImportExportFormView<entry_class> \
    {                                                                      \
    public:                                                                \
        UINT GetTitleId() const override { return title_id; }              \
                                                                           \
    protected:                                                             \
        const ImportExportForm& GetForm() const override { return form; }  \
    };                                                                     \
    REGISTER_EDITOR_VIEW(entry_class##_Dialog)

QV_IMPORT_EXPORT_VIEW(CExport, 10105, kExportForm);
QV_IMPORT_EXPORT_VIEW(CExport_Feld, 10108, kExportFieldForm);
QV_IMPORT_EXPORT_VIEW(CBedingung, 10116, kConditionForm);
QV_IMPORT_EXPORT_VIEW(CExport_Textaustausch, 10558, kReplacementForm);
QV_IMPORT_EXPORT_VIEW(CImport_aus_Textdatei, 10091, kImportForm);
QV_IMPORT_EXPORT_VIEW(CImport_Feld, 10066, kImportFieldForm);
QV_IMPORT_EXPORT_VIEW(CNummernkreis, 10402, kNumberRangeForm);
QV_IMPORT_EXPORT_VIEW(CSuchtext, 10412, kSearchTextForm);
QV_IMPORT_EXPORT_VIEW(CVorzeichen, 10424, kSignForm);
QV_IMPORT_EXPORT_VIEW(CZusatzspalte, 10435, kExtraColumnForm);
