#include "tables/views/TableViewControls.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/combobox.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/ExcelFrameItem.h"
#include "controls/LayoutWindows.h"
#include "controls/PreviewGrid.h"
#include "controls/TransparentStatic.h"
#include "controls/WxDC.h"
#include "foundation/NumberFormat.h"
#include "foundation/ResourceText.h"
#include "model/OSpider.h"
#include "model/TreeEntry.h"
#include "tables/AsciiTable.h"
#include "tables/CodePages.h"
#include "tables/SourceValues.h"

namespace
{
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
    choice->Append("Semikolon");
    choice->Append("Komma");
    choice->Append("Tabulator");
    return choice;
}

wxChoice* NewCodepageChoice(wxWindow* view, int controlId)
{
    auto* choice = new wxChoice(view, WxIdFromControlId(controlId), wxDefaultPosition, wxDefaultSize, 0, nullptr, 0,
                                wxDefaultValidator, ControlIdName(controlId));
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
    const int height = comboBox ? std::max(20, comboBox->GetBestSize().GetHeight()) : 20;
    return NewLayoutComboBox(comboBox, minWidth, maxWidth, height, height);
}

wxString TooltipText(UINT stringId)
{
    return Utf8(LoadStr(stringId));
}

void DDX_CheckBox(CDataExchange* pDX, CCheckBox* check, BOOL& value)
{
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
    if (grid.GetNumberRows() > 0)
        grid.DeleteRows(0, grid.GetNumberRows());
    if (grid.GetNumberCols() > 0)
        grid.DeleteCols(0, grid.GetNumberCols());
}

void SetPreviewCell(CPreviewGrid& grid, int row, int column, const CString& text, const char* colorHex, BOOL readOnly)
{
    grid.SetCellValue(row, column, Utf8(text));
    grid.SetCellBackgroundColour(row, column, ToWxColour(HexToColor(colorHex)));
    // Only the heading cells are painted like a spreadsheet's headings; the others show their own background.
    if (CString(colorHex) == kPreviewGrey)
        grid.SetCellRenderer(row, column, new CExcelFrameItem);
    grid.SetReadOnly(row, column, readOnly != FALSE);
}

void FillColumnPreview(CPreviewGrid& grid, const CString& sourceHeading, const CString& nameHeading,
                       const CSourceValues& values, const std::function<CString(const CString&)>& convert)
{
    ClearPreviewGrid(grid);
    grid.AppendCols(3);
    grid.SetColLabelValue(0, wxString());
    grid.SetColSize(0, 20);
    grid.SetColLabelValue(1, Utf8(sourceHeading));
    grid.SetColSize(1, 400);
    grid.SetColLabelValue(2, Utf8(nameHeading));
    grid.SetColSize(2, 44000);
    const int count = values.GetCount();
    if (count > 0)
        grid.AppendRows(count);
    for (int row = 0; row < count; ++row)
    {
        const CString value = values.GetAt(row);
        SetPreviewCell(grid, row, 0, IntStr(row, 0), kPreviewGrey, TRUE);
        SetPreviewCell(grid, row, 1, value, kPreviewYellow, TRUE);
        SetPreviewCell(grid, row, 2, convert(value), kPreviewYellow, TRUE);
    }
    grid.ForceRefresh();
}

BOOL ChangeReachesSourceValues(CTreeEntry* changed)
{
    if (dynamic_cast<CAsciiTable*>(changed))
        return TRUE;
    BOOL holds = FALSE;
    ForEachDescendant(changed,
                      [&holds](CTreeEntry* entry)
                      {
                          if (dynamic_cast<CAsciiTable*>(entry))
                              holds = TRUE;
                          return holds ? FALSE : TRUE;
                      });
    return holds;
}

BOOL PreviewShowsDataOf(CTreeEntry* changed, const CTreeEntry* scope)
{
    return LiesWithin(changed, scope) || ChangeReachesSourceValues(changed) ? TRUE : FALSE;
}
