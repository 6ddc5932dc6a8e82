/*
 * Edits an input table read from a text file and previews its cells. CreateControls makes the
 * fields and the preview grid and routes their events, and BuildLayout puts the field grid above
 * the preview. LoadFromEntry copies the table's values into the member fields, and DoDataExchange
 * moves them between fields and controls. SaveToEntry writes them back through StoreFields and
 * recalculates the view only after a change. Changes to the header check, file name, separator or
 * code page all end in RefreshPreview, which reads the controls, reloads the table and rebuilds
 * the grid in FillPreview, whose first row of column names TakeNamesFromPreview copies back into
 * the table.
 */
#include "tables/views/AsciiTable_Dialog.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>

#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/DialogUtilities.h"
#include "controls/FormExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "controls/TransparentStatic.h"
#include "controls/WxConvert.h"
#include "foundation/numbers/NumberFormat.h"
#include "layout/LayoutLayout.h"
#include "model/views/EditorViewList.h"
#include "tables/AsciiTable.h"
#include "tables/CodePages.h"
#include "tables/TextCells.h"
#include "tables/views/TableViewControls.h"

// Pairs of a shown description and its wildcard patterns, separated by '|', for the file dialog
// opened in OnBrowse; the first pair offers all listed extensions at once.
const char* const CAsciiTable_Dialog::kInputFilter =
    "Dateiname (*.csv;*.txt;*.asc;*.*)|*.csv;*.txt;*.asc;*.*|CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|*.txt|"
    "Ascii-Datei (*.asc)|*.asc|Alle Dateien (*.*)|*.*||";

void CAsciiTable_Dialog::CreateControls()
{
    m_pNameLabel = NewTableLabel(this, kNameLabel, "Name");
    m_pNameEdit = new CNotifyChangeEdit;
    m_pNameEdit->Create(this, kNameEdit);
    m_pNameEdit->SetToolTip(TooltipText(11002));
    m_pHeaderCheck = new CCheckBox;
    m_pHeaderCheck->Create(this, kHeaderCheck, "beinhaltet Kopfzeile");
    m_pFilenameLabel = NewTableLabel(this, kFilenameLabel, "Dateiname");
    m_pFilenameEdit = new CNotifyChangeEdit;
    m_pFilenameEdit->Create(this, kFilenameEdit);
    m_pBrowse = NewTableButton(this, kBrowseButton, "...");
    m_pSeparatorLabel = NewTableLabel(this, kSeparatorLabel, "Separator");
    m_pSeparatorCombo = NewSeparatorChoice(this, kSeparatorCombo);
    m_pCodepageLabel = NewTableLabel(this, kCodepageLabel, "Codepage");
    m_pCodepageCombo = NewCodepageChoice(this, kCodepageCombo);
    m_pGrid = NewTablePreviewGrid(this, kPreviewGrid);

    // The header check's change reaches OnSignalValue, which ignores the value and runs
    // OnHeaderClicked.
    GetSlot()->Connect(GetSignalHandler(), m_pHeaderCheck->GetChangedSignal());
    // Typed characters are announced through the change callback, text set by the program as a text event.
    m_pFilenameEdit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { RefreshPreview(); });
    m_pFilenameEdit->SetChangeCallback([this](const CString&, const CString&) { RefreshPreview(); });
    m_pFilenameEdit->Bind(wxEVT_KILL_FOCUS,
                          [this](wxFocusEvent& event)
                          {
                              // Skip lets the edit's own focus handling go on; the IsBeingDeleted
                              // test keeps a focus loss during the view's destruction from
                              // starting a refresh.
                              event.Skip();
                              if (!IsBeingDeleted())
                                  OnFilenameLeft();
                          });
    m_pBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_pSeparatorCombo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnSeparatorChanged(); });
    m_pCodepageCombo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCodepageChanged(); });
    SetFocusControl(m_pNameEdit);
}

void CAsciiTable_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    grid->SetMargins(8, 0, 0, 0);
    AddLabeledRow(*grid, m_pNameLabel, m_pNameEdit);
    grid->NextRow();
    grid->AddItem(NewLayoutWnd(m_pHeaderCheck, 140, 9999, 20, 20));
    grid->NextRow();
    AddTableFileRow(*grid, m_pFilenameLabel, m_pFilenameEdit, m_pBrowse);
    AddTableComboRow(*grid, m_pSeparatorLabel, m_pSeparatorCombo);
    AddTableComboRow(*grid, m_pCodepageLabel, m_pCodepageCombo);
    root.AddItem(new CLayoutLayout(grid));
    root.AddItem(NewLayoutWnd(m_pGrid, 140, 9999, 140, 9999));
}

void CAsciiTable_Dialog::OnInitialUpdate()
{
    // The initial update runs once; a repeated call returns before the base class runs again or
    // the preview is rebuilt.
    if (IsInitialized())
        return;
    CTreeFormView::OnInitialUpdate();
    if (GetEntry())
        FillPreview();
}

void CAsciiTable_Dialog::EnableControls(BOOL enable)
{
    const bool on = enable != FALSE;
    // Each pointer is tested because the controls stay null until CreateControls has run.
    if (m_pNameEdit)
        m_pNameEdit->SetEditable(on);
    if (m_pFilenameEdit)
        m_pFilenameEdit->SetEditable(on);
    if (m_pHeaderCheck)
        m_pHeaderCheck->Enable(on);
    if (m_pSeparatorCombo)
        m_pSeparatorCombo->Enable(on);
    if (m_pCodepageCombo)
        m_pCodepageCombo->Enable(on);
    // Grid editing follows too, so the names row cannot be edited while the fields are locked.
    if (m_pGrid)
        m_pGrid->EnableEditing(on);
}

void CAsciiTable_Dialog::LoadFromEntry()
{
    // Without an entry, or with one that IsLiveTreeEntry rejects, the fields keep what they held
    // before.
    if (!GetEntry() || !IsLiveTreeEntry(GetEntry()))
        return;
    m_strName = GetEntry()->GetName();
    m_bHasHeader = GetEntry()->GetHasHeader();
    m_strFilename = CString(GetEntry()->GetFilename());
    m_nSeparator = GetEntry()->GetSeparator();
    m_nSelectCodepage = GetEntry()->GetSelectCodepage();
}

void CAsciiTable_Dialog::SaveToEntry()
{
    if (!GetEntry())
        return;
    StoreFields();
    // RecalculateView runs only when IsModified reports a change; TakeNamesFromPreview sets that
    // flag when a column name differs.
    if (IsModified())
        RecalculateView();
}

void CAsciiTable_Dialog::StoreFields()
{
    StoreField(m_strName, &CAsciiTable::GetName, &CAsciiTable::SetName);
    StoreField(m_bHasHeader, &CAsciiTable::GetHasHeader, &CAsciiTable::SetHasHeader);
    StoreField(m_strFilename, &CAsciiTable::GetFilename, &CAsciiTable::SetFilename);
    StoreField(m_nSeparator, &CAsciiTable::GetSeparator, &CAsciiTable::SetSeparator);
    StoreField(m_nSelectCodepage, &CAsciiTable::GetSelectCodepage, &CAsciiTable::SetSelectCodepage);
}

void CAsciiTable_Dialog::DoDataExchange(CDataExchange* pDX)
{
    // A non-null m_pNameEdit is the test that CreateControls has run; without controls there is
    // nothing to exchange.
    RunFieldExchange(m_pNameEdit != nullptr,
                     [&]
                     {
                         // Only when reading the controls: names typed into the preview reach the
                         // table before the fields are read.
                         if (pDX->m_bSaveAndValidate)
                             TakeNamesFromPreview();
                         ExchangeEditText(pDX, kNameEdit, m_strName);
                         ExchangeEditText(pDX, kFilenameEdit, m_strFilename);
                         DDX_CheckBox(pDX, m_pHeaderCheck, m_bHasHeader);
                         // Separator and code page are kept as choice positions; OnCodepageChanged
                         // turns the position into a code page through GetCodePages().
                         DDX_ChoiceIndex(pDX, m_pSeparatorCombo, m_nSeparator);
                         DDX_ChoiceIndex(pDX, m_pCodepageCombo, m_nSelectCodepage);
                     });
}

void CAsciiTable_Dialog::OnSignalValue(int value)
{
    (void)value;
    OnHeaderClicked();
}

void CAsciiTable_Dialog::RefreshPreview()
{
    // Returns without a table, before the initial update, during an update, or while a refresh is
    // already running, so a nested call does nothing.
    if (!GetEntry() || !IsInitialized() || IsUpdating() || m_bRefreshing)
        return;
    m_bRefreshing = TRUE;
    // FillPreview decides by m_bHasHeader whether file row 0 is a header, so the controls are read
    // into the fields first.
    ExchangeData(TRUE);
    // A name typed so far may stand for anything; the preview shows an unreadable file as an empty table.
    static_cast<void>(GetEntry()->Reload());
    FillPreview();
    m_bRefreshing = FALSE;
}

void CAsciiTable_Dialog::RefreshFromDocument()
{
    // Names typed into the names row reach the table before the row is built again, unless the table's own
    // change is being shown: then its names replace what the row shows.
    if (!IsForcedLoad())
        TakeNamesFromPreview();
    FillPreview();
}

void CAsciiTable_Dialog::OnFilenameLeft()
{
    // Refreshes only when the edit's text differs from the table's file name: if the table holds
    // "data.csv" and the field was cleared, "" differs and the preview is rebuilt, while leaving
    // an unchanged field reloads nothing.
    if (GetEntry() && m_pFilenameEdit &&
        CStringFromWx(m_pFilenameEdit->GetValue()) != CString(GetEntry()->GetFilename()))
        RefreshPreview();
}

void CAsciiTable_Dialog::OnHeaderClicked()
{
    if (!GetEntry() || IsUpdating())
        return;
    // Names taken from the old header row or the old letters are cleared, so FillPreview fills
    // them anew from the header row or from ExcelColumnStr.
    GetEntry()->GetColumnNames().RemoveAll();
    // With the grid cleared and m_nPreviewColumns at zero, TakeNamesFromPreview has nothing to
    // copy back during the refresh's exchange, so the cleared names stay cleared.
    ClearPreviewGrid(*m_pGrid);
    m_nPreviewColumns = 0;
    RefreshPreview();
}

void CAsciiTable_Dialog::OnSeparatorChanged()
{
    if (!GetEntry())
        return;
    GetEntry()->GetColumnNames().RemoveAll();
    // The names row belongs to the old split; taking it back would bring the old names back.
    ClearPreviewGrid(*m_pGrid);
    m_nPreviewColumns = 0;
    RefreshPreview();
}

void CAsciiTable_Dialog::OnCodepageChanged()
{
    if (!GetEntry())
        return;
    // The controls are read first, and then the code page for the chosen position is set on the
    // table before RefreshPreview reloads it.
    ExchangeData(TRUE);
    GetEntry()->SetCodePage(GetCodePages().CodePageAt(m_pCodepageCombo->GetSelection()));
    RefreshPreview();
}

void CAsciiTable_Dialog::OnBrowse()
{
    // The chosen path goes into the edit, whose change refreshes the preview.
    BrowseForFile(m_pFilenameEdit, kInputFilter, FALSE);
}

void CAsciiTable_Dialog::FillPreview()
{
    if (!m_pGrid || !GetEntry())
        return;
    // A table without a file name yet is an empty table and no error. A file that is not there, or that is there
    // but gives no cells, leaves the preview just as empty; only the message says why.
    m_readReport.Report(CString(GetEntry()->GetFilename()), GetEntry()->ReadContent());
    const std::shared_ptr<const CTextCells> cells = GetEntry()->GetCells();
    // Width is the widest row's column count, so shorter rows still show every column; the row
    // count includes a header line.
    const int width = cells->GetMaxColumnCount();
    const int rows = cells->GetRowCount();
    CStringArray& names = GetEntry()->GetColumnNames();

    std::vector<CString> letters;
    for (int a = 0; a < width; ++a)
    {
        letters.push_back(ExcelColumnStr(a));
        // names grows with empty strings up to the width, and only empty names are filled, so
        // typed names survive. For example, with width 3, names holding only "Id" and no header,
        // "Id" stays and two added names get the letters for columns 1 and 2.
        while (names.GetSize() <= a)
            names.Add(CString());
        if (names[a].IsEmpty())
            names[a] = m_bHasHeader ? cells->GetCell(a, 0) : letters.back();
    }
    // TakeNamesFromPreview copies back no more columns than this.
    m_nPreviewColumns = width;

    // Below the row of names every file row follows, numbered as in the file; a header line is not repeated.
    const int firstRow = m_bHasHeader ? 1 : 0;
    // The lambda holds its own copy of the cells pointer, so the cells stay alive for as long as
    // the content needs them.
    auto content = std::make_shared<CPreviewContent>(std::move(letters), std::max(0, rows - firstRow),
                                                     [cells, firstRow](int column, int row)
                                                     { return cells->Cell(column, firstRow + row); });
    content->SetFirstNumber(firstRow);
    std::vector<CString> shownNames;
    for (int a = 0; a < width; ++a)
        shownNames.push_back(names[a]);
    content->SetNames(std::move(shownNames));
    m_pGrid->ShowContent(std::move(content));
    // Grid column 0 holds no file column; file column a sits in grid column a + 1, the offset that
    // TakeNamesFromPreview undoes.
    m_pGrid->SetColSize(0, 30);
    for (int a = 1; a <= width; ++a)
        m_pGrid->SetColSize(a, 150);
}

void CAsciiTable_Dialog::TakeNamesFromPreview()
{
    // An empty grid, as right after ClearPreviewGrid, has no names row to read.
    if (!GetEntry() || !m_pGrid || m_pGrid->GetNumberRows() < 1)
        return;
    CStringArray& names = GetEntry()->GetColumnNames();
    // Bounded by the file columns and by the grid's columns past column 0: with m_nPreviewColumns
    // at 3 and 4 grid columns, grid columns 1 to 3 go to names 0 to 2.
    const int shown = std::min(m_nPreviewColumns, m_pGrid->GetNumberCols() - 1);
    for (int i = 1; i <= shown; ++i)
    {
        // Grid row 0 is the names row; its text is converted from UTF-8.
        const CString name(m_pGrid->GetCellValue(0, i).utf8_string());
        while (names.GetSize() < i)
            names.Add(CString());
        if (names[i - 1] != name)
        {
            // The modified flag is set only on a real difference, so SaveToEntry recalculates only
            // when a name changed.
            SetModified(TRUE);
            names[i - 1] = name;
        }
    }
}

REGISTER_EDITOR_VIEW(CAsciiTable_Dialog);
