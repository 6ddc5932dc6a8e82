#include "importexport/views/ImportExportFormView.h"

#include <fstream>
#include <string>

#include <wx/button.h>
#include <wx/combobox.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/DialogUtilities.h"
#include "controls/FormExchange.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "controls/WindowHelpers.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/FieldSplitter.h"
#include "foundation/text/ResourceText.h"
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
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "model/views/EditorViewList.h"
#include "tables/views/TableViewControls.h"

namespace
{
constexpr UINT kStrSemikolon = 10092;
constexpr UINT kStrTabulator = 10094;
constexpr UINT kStrKomma = 10121;

// The values a separator or a relation field offers in its list; none for the other fields.
std::vector<CString> ChoicesOf(const ImportExportField& field)
{
    const CString key = field.GetKey();
    if (key == "Trennzeichen")
        return {LoadStr(kStrSemikolon), LoadStr(kStrTabulator), LoadStr(kStrKomma)};
    if (key == "Beziehung")
        return {"=", "<", ">", ">=", "<=", "<>"};
    return {};
}

// The column name is picked from the names of the text file's first line (FillColumnNames).
bool IsColumnName(const ImportExportField& field)
{
    return CString(field.GetKey()) == "Spaltenname_in_Textdatei";
}

// The file filter of a field's picker; null for a field without one. Any file may be the program.
const char* PickerFilterOf(const ImportExportField& field)
{
    const CString key = field.GetKey();
    if (key == "Dateiname")
        return "Textdatei (*.txt)|*.txt||";
    if (key == "Programm")
        return "Programmauswahl (*)|*||";
    return nullptr;
}
}  // namespace

void CImportExportFields::Create(wxWindow* view, const char* className, const ImportExportFieldList& fields,
                                 const std::vector<std::pair<const char*, const char*>>& governs)
{
    for (const auto& [field, flag] : governs)
        m_governs.emplace_back(field, flag);
    // A click on a flag locks or unlocks the fields it governs at once.
    view->Bind(wxEVT_CHECKBOX,
               [this](wxCommandEvent& event)
               {
                   ApplyGoverns();
                   event.Skip();
               });
    int id = kFirstControlId;
    for (const ImportExportField& field : fields.Fields())
    {
        Row row;
        row.field = &field;
        CString key = CString(className) + "_" + field.GetKey();
        key.MakeUpper();
        key = CString(className) + key.Mid(static_cast<int>(std::string(className).size()));
        if (field.GetKind() == ImportExportField::Kind::Flag)
        {
            row.check = new CCheckBox;
            row.check->Create(view, id, field.GetCaption());
            row.check->SetName(key.c_str());
        }
        else if (const std::vector<CString> choices = ChoicesOf(field); !choices.empty() || IsColumnName(field))
        {
            row.label = new CTransparentStatic(view, WxIdFromControlId(id + 1), field.GetCaption());
            row.combo = NewSourceCombo(view, id);
            for (const CString& choice : choices)
                row.combo->Append(wxString::FromUTF8(choice.c_str()));
            row.combo->SetName(key.c_str());
        }
        else
        {
            row.label = new CTransparentStatic(view, WxIdFromControlId(id + 1), field.GetCaption());
            row.edit = new CNotifyChangeEdit;
            row.edit->Create(view, id);
            row.edit->SetName(key.c_str());
            if (PickerFilterOf(field))
            {
                row.picker = NewTableButton(view, id + kPickerIdOffset, "...");
                row.picker->SetName((key + "_PICKER").c_str());
            }
        }
        m_rows.push_back(row);
        id += 2;
    }
    for (Row& row : m_rows)
    {
        if (row.picker)
            row.picker->Bind(wxEVT_BUTTON, [&row](wxCommandEvent&) { Pick(row); });
        // Picking a column name also sets the column number, counted from 1.
        const Row* number = FindRow("Spalte in Textdatei");
        if (row.combo && IsColumnName(*row.field) && number && number->edit)
            row.combo->Bind(wxEVT_COMBOBOX,
                            [number](wxCommandEvent& event)
                            {
                                number->edit->SetTextAndNotify(IntToStr(event.GetSelection() + 1).c_str());
                                event.Skip();
                            });
    }
}

void CImportExportFields::FillColumnNames(CImportExportEntry& entry)
{
    if (m_bColumnNamesFilled)
        return;
    m_bColumnNamesFilled = TRUE;
    for (Row& row : m_rows)
    {
        if (!row.combo || !IsColumnName(*row.field))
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
            row.combo->Append(wxString::FromUTF8(names.GetAt(i).c_str()));
    }
}

void CImportExportFields::Pick(const Row& row)
{
    // The dialog starts without a file name rather than at the edit's text.
    const CString path = BrowseForFile(nullptr, PickerFilterOf(*row.field), TRUE);
    if (!path.IsEmpty())
        row.edit->SetTextAndNotify(path.c_str());
}

void CImportExportFields::Layout(CGridLayout& grid) const
{
    for (const Row& row : m_rows)
    {
        if (row.check)
        {
            grid.AddItem(NewLayoutWnd(row.check, 140, 9999, 20, 20));
            grid.NextRow();
        }
        else if (row.combo)
        {
            AddTableComboRow(grid, row.label, row.combo);
        }
        else if (row.picker)
        {
            AddTableFileRow(grid, row.label, row.edit, row.picker);
        }
        else
        {
            grid.AddItem(NewLayoutWnd(row.label, 140, 140, 20, 20));
            grid.AddItem(NewLayoutWnd(row.edit, 140, 9999, 20, 20));
            grid.NextRow();
        }
    }
}

void CImportExportFields::Enable(BOOL enable)
{
    for (Row& row : m_rows)
    {
        if (row.edit)
            row.edit->SetEditable(enable != FALSE);
        if (row.check)
            row.check->Enable(enable != FALSE);
        if (row.combo)
            row.combo->Enable(enable != FALSE);
        if (row.picker)
            row.picker->Enable(enable != FALSE);
    }
    m_bEnabled = enable;
    ApplyGoverns();
}

const CImportExportFields::Row* CImportExportFields::FindRow(const CString& caption) const
{
    for (const Row& row : m_rows)
        if (caption == row.field->GetCaption())
            return &row;
    return nullptr;
}

void CImportExportFields::ApplyGoverns()
{
    for (const auto& [field, flag] : m_governs)
    {
        const Row* governed = FindRow(field);
        const Row* governing = FindRow(flag);
        if (!governed || !governing || !governing->check)
            continue;
        const bool unlocked = m_bEnabled && governing->check->GetCheck() != 0;
        if (governed->edit)
            governed->edit->SetEditable(unlocked);
        if (governed->picker)
            governed->picker->Enable(unlocked);
        if (governed->check)
            governed->check->Enable(unlocked);
    }
}

void CImportExportFields::Load(const CImportExportEntry& entry)
{
    for (Row& row : m_rows)
    {
        if (row.field->GetKind() == ImportExportField::Kind::Flag)
            row.flag = row.field->IntOf(entry) ? TRUE : FALSE;
        else if (row.field->GetKind() == ImportExportField::Kind::Number)
            row.text = IntToStr(row.field->IntOf(entry));
        else
            row.text = row.field->TextOf(entry);
    }
}

BOOL CImportExportFields::Save(CImportExportEntry& entry) const
{
    BOOL changed = FALSE;
    for (const Row& row : m_rows)
    {
        const ImportExportField& field = *row.field;
        if (field.GetKind() == ImportExportField::Kind::Text)
        {
            if (field.TextOf(entry) != row.text)
            {
                field.TextOf(entry) = row.text;
                changed = TRUE;
            }
            continue;
        }
        const int value = field.GetKind() == ImportExportField::Kind::Flag ? (row.flag ? 1 : 0) : StrToInt(row.text);
        if (field.IntOf(entry) != value)
        {
            field.IntOf(entry) = value;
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
    for (const Row& row : m_rows)
    {
        wxWindow* control = row.check   ? static_cast<wxWindow*>(row.check)
                            : row.combo ? static_cast<wxWindow*>(row.combo)
                                        : static_cast<wxWindow*>(row.edit);
        if (control && fieldKey == CString(control->GetName().utf8_string()))
            return control;
    }
    return nullptr;
}

template <typename TEntry>
void CImportExportFormView<TEntry>::ExchangeCheck(CDataExchange* pDX, CImportExportFields::Row& row)
{
    DDX_CheckBox(pDX, row.check, row.flag);
}

template <typename TEntry>
void CImportExportFormView<TEntry>::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    m_fields.Layout(*grid);
    root.AddItem(new CLayoutLayout(grid));
    // The stretch keeps the fields at the top.
    root.AddItem(new CLayoutStretch);
}

// The views of the entry types, one class each, under the keys their registrations name; the caption band shows
// the string whose id the view's form bears.
#define QV_IMPORT_EXPORT_VIEW(entry_class, title_id)                       \
    class entry_class##_Dialog : public CImportExportFormView<entry_class> \
    {                                                                      \
    public:                                                                \
        UINT GetTitleId() const override { return title_id; }              \
    };                                                                     \
    REGISTER_EDITOR_VIEW(entry_class##_Dialog)

QV_IMPORT_EXPORT_VIEW(CExport, 10105);
QV_IMPORT_EXPORT_VIEW(CExport_Feld, 10108);
QV_IMPORT_EXPORT_VIEW(CBedingung, 10116);
QV_IMPORT_EXPORT_VIEW(CExport_Textaustausch, 10558);
QV_IMPORT_EXPORT_VIEW(CImport_aus_Textdatei, 10091);
QV_IMPORT_EXPORT_VIEW(CImport_Feld, 10066);
QV_IMPORT_EXPORT_VIEW(CNummernkreis, 10402);
QV_IMPORT_EXPORT_VIEW(CSuchtext, 10412);
QV_IMPORT_EXPORT_VIEW(CVorzeichen, 10424);
QV_IMPORT_EXPORT_VIEW(CZusatzspalte, 10435);
