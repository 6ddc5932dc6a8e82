/*
 * Edits an export table entry through a form view. DoDataExchange moves the control values into
 * member copies, SaveToEntry copies those into the entry, and LoadFromEntry reads them back. A
 * change of code page or of the last-line box stores the fields at once and refills the preview,
 * which is built from the content the entry collects. The export button stores the fields before
 * the entry writes its file. The two column buttons do the same thing, and UpdateColumnButtons
 * shows exactly one of them, depending on whether the table has columns yet.
 */
#include "tables/views/AsciiExportTable_Dialog.h"

#include <memory>
#include <vector>

#include <wx/button.h>
#include <wx/choice.h>

#include "controls/AktionButton.h"
#include "controls/CheckBox.h"
#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/DialogUtilities.h"
#include "controls/FormExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "controls/TransparentStatic.h"
#include "controls/WindowHelpers.h"
#include "foundation/numbers/NumberFormat.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutSpace.h"
#include "layout/LayoutStretch.h"
#include "model/views/EditorViewList.h"
#include "platform/Exception.h"
#include "tables/AsciiExportTable.h"
#include "tables/CodePages.h"
#include "tables/SelectColumnContent.h"
#include "tables/views/TableViewControls.h"

// Pairs of description and pattern, separated by bars; the first pair offers all four patterns at
// once, so the dialog lists every accepted extension by default.
const char* const CAsciiExportTable_Dialog::kExportFilter =
    "Exportdateiname (*.csv;*.txt;*.asc;*.*)|*.csv;*.txt;*.asc;*.*|CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|"
    "*.txt|Ascii-Datei (*.asc)|*.asc|Alle Dateien (*.*)|*.*||";

void CAsciiExportTable_Dialog::CreateControls()
{
    m_pFilenameLabel = NewTableLabel(this, kFilenameLabel, "Exportdateiname");
    m_pFilenameEdit = new CNotifyChangeEdit;
    m_pFilenameEdit->Create(this, kFilenameEdit);
    m_pBrowse = NewTableButton(this, kBrowseButton, "...");
    m_pHeaderCheck = new CCheckBox;
    m_pHeaderCheck->Create(this, kHeaderCheck, "Kopfzeile erstellen");
    m_pSeparatorLabel = NewTableLabel(this, kSeparatorLabel, "Separator");
    m_pSeparatorCombo = NewSeparatorChoice(this, kSeparatorCombo);
    m_pCodepageLabel = NewTableLabel(this, kCodepageLabel, "Codepage");
    m_pCodepageCombo = NewCodepageChoice(this, kCodepageCombo);
    m_pLastLineCheck = new CCheckBox;
    m_pLastLineCheck->Create(this, kLastLineCheck, "letzte Zeile der Datei nicht konvertieren");
    m_pExport = NewTableButton(this, kExportButton, "Diese Tabelle exportieren");
    m_pNewColumn = new CAktionButton;
    m_pNewColumn->Create(this, kNewColumnButton, "Neue Spaltendefinition der Tabelle anlegen");
    m_pMoreColumn = new CAktionButton;
    m_pMoreColumn->Create(this, kMoreColumnButton, "Weitere Spaltendefinition der Tabelle anlegen");
    m_pGrid = NewTablePreviewGrid(this, kPreviewGrid);

    // The last-line box reports through the signal slot rather than a bound event, so its clicks
    // reach OnSignalValue and from there OnLastLineClicked.
    GetSlot()->Connect(GetSignalHandler(), m_pLastLineCheck->GetChangedSignal());
    m_pBrowse->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnBrowse(); });
    m_pCodepageCombo->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnCodepageChanged(); });
    m_pExport->Bind(wxEVT_BUTTON,
                    [this](wxCommandEvent&)
                    {
                        // A failed export is reported as any failed command is; the view stays as it was.
                        try
                        {
                            OnExport();
                        }
                        catch (const CException& error)
                        {
                            error.ReportError();
                        }
                    });
    // Both buttons create a column definition; they differ only in caption, and only one of them
    // is visible at a time.
    m_pNewColumn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewColumn(); });
    m_pMoreColumn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewColumn(); });
    SetFocusControl(m_pFilenameEdit);
}

void CAsciiExportTable_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    grid->SetMargins(8, 0, 0, 0);
    AddTableFileRow(*grid, m_pFilenameLabel, m_pFilenameEdit, m_pBrowse);
    grid->AddItem(NewLayoutWnd(m_pHeaderCheck, 140, 9999, 20, 20));
    grid->NextRow();
    AddTableComboRow(*grid, m_pSeparatorLabel, m_pSeparatorCombo);
    AddTableComboRow(*grid, m_pCodepageLabel, m_pCodepageCombo);
    grid->AddItem(NewLayoutWnd(m_pLastLineCheck, 140, 9999, 20, 20));
    grid->NextRow();
    root.AddItem(new CLayoutLayout(grid));
    root.AddItem(NewLayoutWnd(m_pExport, 80, 180, 20, 20));
    // Minimum and maximum are both the caption width, so each action button keeps exactly the
    // width of its text however wide the view grows.
    const int newWidth = GetCaptionWidth(m_pNewColumn);
    const int moreWidth = GetCaptionWidth(m_pMoreColumn);
    root.AddItem(NewLayoutWnd(m_pNewColumn, newWidth, newWidth, 20, 20));
    root.AddItem(NewLayoutWnd(m_pMoreColumn, moreWidth, moreWidth, 20, 20));
    root.AddItem(new CLayoutSpace(10));
    root.AddItem(NewLayoutWnd(m_pGrid, 140, 9999, 140, 9999));
    root.AddItem(new CLayoutStretch);
}

void CAsciiExportTable_Dialog::OnInitialUpdate()
{
    // A second initial update returns here, so controls and preview are not set up twice.
    if (IsInitialized())
        return;
    CTreeFormView::OnInitialUpdate();
    // The buttons are settled before the preview is filled, so the layout already matches the
    // table's column state.
    UpdateColumnButtons();
    FillPreview();
}

BOOL CAsciiExportTable_Dialog::ShowsDataOf(CTreeEntry* changed) const
{
    return PreviewShowsDataOf(changed, GetEntry());
}

void CAsciiExportTable_Dialog::RefreshFromDocument()
{
    UpdateColumnButtons();
    FillPreview();
}

void CAsciiExportTable_Dialog::EnableControls(BOOL enable)
{
    const bool on = enable != FALSE;
    if (m_pFilenameEdit)
        m_pFilenameEdit->SetEditable(on);
    // The filename edit is only made read-only, while the boxes and choices are disabled; the
    // browse, export and column buttons keep their state either way.
    for (wxWindow* control : {static_cast<wxWindow*>(m_pHeaderCheck), static_cast<wxWindow*>(m_pLastLineCheck),
                              static_cast<wxWindow*>(m_pSeparatorCombo), static_cast<wxWindow*>(m_pCodepageCombo)})
    {
        if (control)
            control->Enable(on);
    }
    if (m_pGrid)
        m_pGrid->EnableEditing(on);
}

void CAsciiExportTable_Dialog::LoadFromEntry()
{
    // A dead or missing entry leaves the fields as they were rather than reading from it.
    if (!GetEntry() || !IsLiveTreeEntry(GetEntry()))
        return;
    m_strFilename = GetEntry()->GetFilename();
    m_bCreateHeader = GetEntry()->GetCreateHeader();
    m_nSeparator = GetEntry()->GetSeparator();
    m_nSelectCodepage = GetEntry()->GetSelectCodepage();
    m_bLetzteZeile = GetEntry()->GetLetzteZeileDerDateiNichtKonvertieren();
}

void CAsciiExportTable_Dialog::SaveToEntry()
{
    if (!GetEntry())
        return;
    StoreField(m_strFilename, &CAsciiExportTable::GetFilename, &CAsciiExportTable::SetFilename);
    StoreField(m_bCreateHeader, &CAsciiExportTable::GetCreateHeader, &CAsciiExportTable::SetCreateHeader);
    StoreField(m_nSeparator, &CAsciiExportTable::GetSeparator, &CAsciiExportTable::SetSeparator);
    StoreField(m_nSelectCodepage, &CAsciiExportTable::GetSelectCodepage, &CAsciiExportTable::SetSelectCodepage);
    StoreField(m_bLetzteZeile, &CAsciiExportTable::GetLetzteZeileDerDateiNichtKonvertieren,
               &CAsciiExportTable::SetLetzteZeileDerDateiNichtKonvertieren);
    // The buttons are brought in line after every store, and the view is recalculated only when
    // some field actually changed the entry.
    UpdateColumnButtons();
    if (IsModified())
        RecalculateView();
}

void CAsciiExportTable_Dialog::UpdateColumnButtons()
{
    if (!GetEntry() || !m_pNewColumn)
        return;
    const BOOL hasColumns = GetEntry()->HasColumns();
    // SetWindowVisible counts visibility changes here, so the layout is recalculated only when a
    // button really appeared or vanished, not on every call.
    int changed = 0;
    SetWindowVisible(m_pNewColumn, !hasColumns, &changed);
    SetWindowVisible(m_pMoreColumn, hasColumns, &changed);
    if (changed)
        RecalcLayout();
}

void CAsciiExportTable_Dialog::DoDataExchange(CDataExchange* pDX)
{
    RunFieldExchange(m_pFilenameEdit != nullptr,
                     [&]
                     {
                         ExchangeEditText(pDX, kFilenameEdit, m_strFilename);
                         DDX_CheckBox(pDX, m_pHeaderCheck, m_bCreateHeader);
                         // Separator and code page are kept as indexes into their choices, not as
                         // the characters or code page numbers themselves.
                         DDX_ChoiceIndex(pDX, m_pSeparatorCombo, m_nSeparator);
                         DDX_ChoiceIndex(pDX, m_pCodepageCombo, m_nSelectCodepage);
                         DDX_CheckBox(pDX, m_pLastLineCheck, m_bLetzteZeile);
                     });
}

void CAsciiExportTable_Dialog::OnSignalValue(int value)
{
    (void)value;
    // The value is not needed; the signal only says the box was toggled.
    OnLastLineClicked();
}

void CAsciiExportTable_Dialog::Store()
{
    ExchangeData(TRUE);
}

void CAsciiExportTable_Dialog::OnCodepageChanged()
{
    if (!GetEntry())
        return;
    Store();
    // The code page is looked up by the choice's selection index, so the choice's order must match
    // the list GetCodePages returns; the fields are exchanged on both sides of the change.
    GetEntry()->SetCodePage(GetCodePages().CodePageAt(m_pCodepageCombo->GetSelection()));
    Store();
    FillPreview();
}

void CAsciiExportTable_Dialog::OnLastLineClicked()
{
    // A toggle made by the exchange itself while loading must not be stored back into the entry or
    // refill the preview.
    if (!GetEntry() || IsUpdating())
        return;
    Store();
    FillPreview();
}

void CAsciiExportTable_Dialog::OnExport()
{
    if (!GetEntry())
        return;
    // The fields are exchanged first, so the export starts from what the form shows, including a
    // filename that was typed but not yet stored.
    Store();
    GetEntry()->WriteExportFile();
}

void CAsciiExportTable_Dialog::OnNewColumn()
{
    if (GetEntry())
        GetEntry()->NewColumnDefinition();
}

void CAsciiExportTable_Dialog::OnBrowse()
{
    BrowseForFile(m_pFilenameEdit, kExportFilter, FALSE);
}

void CAsciiExportTable_Dialog::FillPreview()
{
    if (!m_pGrid || !GetEntry())
        return;
    // The preview holds the converted cells, which in turn hold the input tables' cells they show unchanged.
    auto content = std::make_shared<CSelectColumnContent>();
    try
    {
        GetEntry()->CollectContent(*content);
    }
    catch (const CException&)
    {
        // An input file that cannot be read, or a format that cannot work, leaves the preview empty; the export
        // itself reports the failure.
        ClearPreviewGrid(*m_pGrid);
        return;
    }
    // The names become the grid headings, one grid data column for each name.
    const CStringArray& names = content->GetNames();
    std::vector<CString> headings;
    for (int i = 0; i < names.GetSize(); ++i)
        headings.push_back(names[i]);
    const int columns = static_cast<int>(headings.size());
    // The cell function keeps its own share of the content, so the cells stay alive as long as the
    // grid holds this preview, long after this call returns.
    m_pGrid->ShowContent(std::make_shared<CPreviewContent>(std::move(headings), content->Cells().GetRowCount(),
                                                           [content](int column, int row)
                                                           { return content->Cells().Cell(column, row); }));
    // With three names the columns are sized 30, 150, 150, 150: column 0 stays narrow and columns
    // 1 through the heading count get 150 each.
    m_pGrid->SetColSize(0, 30);
    for (int i = 1; i <= columns; ++i)
        m_pGrid->SetColSize(i, 150);
}

REGISTER_EDITOR_VIEW(CAsciiExportTable_Dialog);
