#pragma once
// Controls and exchanges shared by the two table editor views.

#include <functional>

#include "platform/String.h"
#include "platform/Types.h"

class CDataExchange;
class CGridLayout;
class CCheckBox;
class CLayoutItem;
class CPreviewGrid;
class CSourceValues;
class CTreeEntry;
class CTransparentStatic;
class wxButton;
class wxChoice;
class wxComboBox;
class wxString;
class wxWindow;

CTransparentStatic* NewTableLabel(wxWindow* view, int controlId, const CString& text);
wxButton* NewTableButton(wxWindow* view, int controlId, const CString& text);
// "Semikolon", "Komma", "Tabulator": the positions are the tables' separator indices.
wxChoice* NewSeparatorChoice(wxWindow* view, int controlId);
// The code pages' names in display order.
wxChoice* NewCodepageChoice(wxWindow* view, int controlId);
// A drop-down list with a text of its own, for references the user may also type.
wxComboBox* NewSourceCombo(wxWindow* view, int controlId);
wxString TooltipText(UINT stringId);
// The layout item of a choice or combo box in a 20-pixel row. A closed box on GTK is taller than 20 pixels, so
// its row takes the box's own height; a fixed 20 would let the box reach into the next row.
CLayoutItem* NewTableComboItem(wxWindow* comboBox, int minWidth, int maxWidth);
// The rows the two table views share, each followed by the next row: a label beside a drop-down list, and a
// label beside a file name with its browse button.
void AddTableComboRow(CGridLayout& grid, wxWindow* label, wxWindow* comboBox);
void AddTableFileRow(CGridLayout& grid, wxWindow* label, wxWindow* edit, wxWindow* browse);
// The preview grid of a table view; its column 0 carries the row numbers.
CPreviewGrid* NewTablePreviewGrid(wxWindow* view, int controlId);

void DDX_CheckBox(CDataExchange* pDX, CCheckBox* check, BOOL& value);
// An index outside the list shows no selection; saving with no selection keeps the value.
void DDX_ChoiceIndex(CDataExchange* pDX, wxChoice* choice, int& value);

// Whether a change of the entry (new, changed or deleted) can change the source values that the columns' previews
// read: the entry is an input table or holds one.
BOOL ChangeReachesSourceValues(CTreeEntry* changed);
// What the previews of an export table, a column or a format show: the entries within the scope (the table or
// the column) and the input tables.
BOOL PreviewShowsDataOf(CTreeEntry* changed, const CTreeEntry* scope);

// Removes every row and column of the grid.
void ClearPreviewGrid(CPreviewGrid& grid);
// Fills the grid with a column's preview under the headings of its source and its name: per value its number,
// the value and what the conversion makes of it. The values are shown from their tables' cell stores; only the
// conversion's results are made, once, when the preview is filled.
void FillColumnPreview(CPreviewGrid& grid, const CString& sourceHeading, const CString& nameHeading,
                       const CSourceValues& values, const std::function<CString(const CString&)>& convert);
