#pragma once
// Controls and exchanges shared by the two table editor views.

#include "platform/String.h"
#include "platform/Types.h"

class CDataExchange;
class CCheckBox;
class CPreviewGrid;
class CTransparentStatic;
class wxButton;
class wxChoice;
class wxString;
class wxWindow;

// Preview cell backgrounds: row numbers and corner, column names, values.
inline constexpr const char* kPreviewGrey = "D2D2D2";
inline constexpr const char* kPreviewWhite = "FFFFFF";
inline constexpr const char* kPreviewYellow = "FFFFD4";

CTransparentStatic* NewTableLabel(wxWindow* view, int controlId, const CString& text);
wxButton* NewTableButton(wxWindow* view, int controlId, const CString& text);
// "Semikolon", "Komma", "Tabulator": the positions are the tables' separator indices.
wxChoice* NewSeparatorChoice(wxWindow* view, int controlId);
// The code pages' names in display order.
wxChoice* NewCodepageChoice(wxWindow* view, int controlId);
wxString TooltipText(UINT stringId);

void DDX_CheckBox(CDataExchange* pDX, CCheckBox* check, BOOL& value);
// An index outside the list shows no selection; saving with no selection keeps the value.
void DDX_ChoiceIndex(CDataExchange* pDX, wxChoice* choice, int& value);

// Removes every row and column of the grid.
void ClearPreviewGrid(CPreviewGrid& grid);
// Sets a cell's text and its background given as six hexadecimal digits.
void SetPreviewCell(CPreviewGrid& grid, int row, int column, const CString& text, const char* colorHex, BOOL readOnly);
