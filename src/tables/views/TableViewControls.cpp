/*
 * Creates the controls, layout rows and data exchanges that the table views and the column format
 * views use, and fills a column's preview grid. Each control is created with a window id and
 * window name derived from its control id. The row helpers add 140-pixel labels and 20-pixel rows
 * to a grid layout, and a combo box's row grows to the box's best height. FillColumnPreview copies
 * the source values, converts each value once into compact text cells, and gives both to the grid
 * through a cell callback that reads them when a cell is shown. ChangeReachesSourceValues and
 * PreviewShowsDataOf decide whether a changed tree entry concerns a preview.
 */
#include "tables/views/TableViewControls.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/PreviewGrid.h"
#include "controls/ProgressWnd.h"
#include "controls/TransparentStatic.h"
#include "controls/WxDC.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "foundation/text/Separators.h"
#include "layout/GridLayout.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutLayout.h"
#include "model/OSpider.h"
#include "model/TreeEntry.h"
#include "tables/AsciiTable.h"
#include "tables/CodePages.h"
#include "tables/SourceValues.h"
#include "tables/TextCells.h"

namespace
{
// Every label and list text reaches wx through here, so each CString is read as UTF-8 bytes.
wxString Utf8(const CString& text)
{
    return wxString::FromUTF8(text.GetString());
}
}  // namespace

CTransparentStatic* NewTableLabel(wxWindow* view, int controlId, const CString& text)
{
    return new CTransparentStatic(view, WxIdFromControlId(controlId), Utf8(text), wxDefaultPosition, wxDefaultSize,
                                  ControlIdName(controlId));
}

wxButton* NewTableButton(wxWindow* view, int controlId, const CString& text)
{
    return new wxButton(view, WxIdFromControlId(controlId), Utf8(text), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT,
                        wxDefaultValidator, ControlIdName(controlId));
}

wxChoice* NewSeparatorChoice(wxWindow* view, int controlId)
{
    auto* choice = new wxChoice(view, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, ControlIdName(controlId));
    // The item's position is the table's Separator setting.
    for (const FieldSeparator& separator : kFieldSeparators)
        choice->Append(Utf8(LoadStr(separator.nameId)));
    return choice;
}

wxChoice* NewCodepageChoice(wxWindow* view, int controlId)
{
    auto* choice = new wxChoice(view, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, ControlIdName(controlId));
    // The list follows the order of this names array, so a list position is an index into it.
    CStringArray names;
    GetCodePages().GetNames(names);
    for (int i = 0; i < names.GetSize(); ++i)
        choice->Append(Utf8(names[i]));
    return choice;
}

wxComboBox* NewSourceCombo(wxWindow* view, int controlId)
{
    return new wxComboBox(view, WxIdFromControlId(controlId), wxString(), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                          wxCB_DROPDOWN, wxDefaultValidator, ControlIdName(controlId));
}

CLayoutItem* NewTableComboItem(wxWindow* comboBox, int minWidth, int maxWidth)
{
    // The row height is never below 20: a best height of 28 gives a 28-pixel row, and one of 16
    // gives 20. A null box also gets 20.
    const int height = comboBox ? std::max(20, comboBox->GetBestSize().GetHeight()) : 20;
    return NewLayoutComboBox(comboBox, minWidth, maxWidth, height, height);
}

void AddTableComboRow(CGridLayout& grid, wxWindow* label, wxWindow* comboBox)
{
    grid.AddItem(NewLayoutWnd(label, 140, 140, 20, 20));
    grid.AddItem(NewTableComboItem(comboBox, 140, 9999));
    grid.NextRow();
}

void AddTableFileRow(CGridLayout& grid, wxWindow* label, wxWindow* edit, wxWindow* browse)
{
    auto* fileRow = new CHorizontalLayout;
    fileRow->AddItem(NewLayoutWnd(edit, 140, 9999, 20, 20));
    // The edit stretches from 140 pixels, while the browse button stays between 18 and 24 pixels
    // wide beside it.
    fileRow->AddItem(NewLayoutWnd(browse, 18, 24, 20, 20));
    grid.AddItem(NewLayoutWnd(label, 140, 140, 20, 20));
    grid.AddItem(new CLayoutLayout(fileRow));
    grid.NextRow();
}

CPreviewGrid* NewTablePreviewGrid(wxWindow* view, int controlId)
{
    auto* grid = new CPreviewGrid;
    CPreviewGrid::CreateInView(*grid, view, controlId);
    // Column 0 carries the file's row numbers, so the grid's own row headings would only repeat them.
    grid->SetRowLabelSize(0);
    return grid;
}

wxString TooltipText(UINT stringId)
{
    return Utf8(LoadStr(stringId));
}

void DDX_CheckBox(CDataExchange* pDX, CCheckBox* check, BOOL& value)
{
    // Without a check box the value stays as it is in both directions.
    if (!check)
        return;
    if (pDX->m_bSaveAndValidate)
        value = check->GetCheck() ? TRUE : FALSE;
    else
        check->SetCheck(value ? 1 : 0);
}

void DDX_ChoiceIndex(CDataExchange* pDX, wxChoice* choice, int& value)
{
    if (!choice)
        return;
    if (pDX->m_bSaveAndValidate)
    {
        if (choice->GetSelection() != wxNOT_FOUND)
            value = choice->GetSelection();
    }
    else if (value >= 0 && value < static_cast<int>(choice->GetCount()))
        choice->SetSelection(value);
    else
        choice->SetSelection(wxNOT_FOUND);
}

void ClearPreviewGrid(CPreviewGrid& grid)
{
    grid.ShowContent(nullptr);
}

void FillColumnPreview(CPreviewGrid& grid, const CString& sourceHeading, const CString& nameHeading,
                       const CSourceValues& values, const std::function<CString(const CString&)>& convert)
{
    // The source values are shown where they lie; the preview holds their stores through its own copy of the runs.
    auto source = std::make_shared<const CSourceValues>(values);
    // One count sizes the results, the progress window and the grid's row count.
    const int count = source->GetCount();
    // The results are made once, here, and kept compactly: the formats may change or go while the preview
    // still shows what they made.
    auto results = std::make_shared<CTextCells>();
    results->Reserve(0, static_cast<std::size_t>(count));
    // One progress step is taken per converted value.
    CProgressAfterDelay progress(count);
    int done = 0;
    source->ForEach(
        [&](std::string_view value)
        {
            // Each result becomes a cell in a row of its own, so result row r belongs to source
            // value r.
            results->AppendToCell(convert(CString(std::string(value))).str());
            results->EndCell();
            results->EndRow();
            progress.Step(++done);
        });
    // The buffers are trimmed after the last append, because the results stay alive for as long as
    // the grid shows them.
    results->ShrinkToFit();
    std::shared_ptr<const CTextCells> shownResults = std::move(results);
    grid.ShowContent(std::make_shared<CPreviewContent>(std::vector<CString>{sourceHeading, nameHeading}, count,
                                                       [source, shownResults](int column, int row) {
                                                           return column == 0 ? source->GetView(row)
                                                                              : shownResults->Cell(0, row);
                                                       }));
    grid.SetColSize(0, 20);
    grid.SetColSize(1, 400);
    grid.SetColSize(2, 44000);
}

BOOL ChangeReachesSourceValues(CTreeEntry* changed)
{
    // An input table itself needs no walk through its descendants.
    if (dynamic_cast<CAsciiTable*>(changed))
        return TRUE;
    BOOL holds = FALSE;
    ForEachDescendant(changed,
                      [&holds](CTreeEntry* entry)
                      {
                          if (dynamic_cast<CAsciiTable*>(entry))
                              holds = TRUE;
                          // Once an input table is found, the callback answers FALSE for every
                          // later entry.
                          return holds ? FALSE : TRUE;
                      });
    return holds;
}

BOOL PreviewShowsDataOf(CTreeEntry* changed, const CTreeEntry* scope)
{
    // The || is evaluated before ?:, so either condition alone gives TRUE.
    return LiesWithin(changed, scope) || ChangeReachesSourceValues(changed) ? TRUE : FALSE;
}
