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
#include "foundation/NumberFormat.h"
#include "layout/GridLayout.h"
#include "layout/HorizontalLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutSpace.h"
#include "layout/LayoutStretch.h"
#include "platform/Exception.h"
#include "tables/AsciiExportTable.h"
#include "tables/CodePages.h"
#include "tables/SelectColumnContent.h"
#include "tables/views/TableViewControls.h"

const char* const CAsciiExportTable_Dialog::kExportFilter =
    "Exportdateiname (*.csv;*.txt;*.asc;*.*)|*.csv;*.txt;*.asc;*.*|CSV-Datei (*.csv)|*.csv|Text-Datei (*.txt)|"
    "*.txt|Ascii-Datei (*.asc)|*.asc|Alle Dateien (*.*)|*.*||";

CAsciiExportTable_Dialog::~CAsciiExportTable_Dialog()
{
    delete m_pOwnedObject;
}

void CAsciiExportTable_Dialog::SetTreeEntry(CTreeEntry* entry)
{
    auto* table = dynamic_cast<CAsciiExportTable*>(entry);
    if (!table)
        return;
    CTreeFormView::SetTreeEntry(entry);
    m_pTable = table;
}

CTreeEntry* CAsciiExportTable_Dialog::GetEditedEntry() const
{
    return m_pTable;
}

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
    m_pGrid = new CPreviewGrid;
    CPreviewGrid::CreateInView(*m_pGrid, this, kPreviewGrid);
    // Column 0 carries the file's row numbers, so the grid's own row headings would only repeat them.
    m_pGrid->SetRowLabelSize(0);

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
    m_pNewColumn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewColumn(); });
    m_pMoreColumn->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnNewColumn(); });
    SetFocusControl(m_pFilenameEdit);
}

void CAsciiExportTable_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    grid->SetMargins(8, 0, 0, 0);
    auto* fileRow = new CHorizontalLayout;
    fileRow->AddItem(NewLayoutWnd(m_pFilenameEdit, 140, 9999, 20, 20));
    fileRow->AddItem(NewLayoutWnd(m_pBrowse, 18, 24, 20, 20));
    grid->AddItem(NewLayoutWnd(m_pFilenameLabel, 140, 140, 20, 20));
    grid->AddItem(new CLayoutLayout(fileRow));
    grid->NextRow();
    grid->AddItem(NewLayoutWnd(m_pHeaderCheck, 140, 9999, 20, 20));
    grid->NextRow();
    grid->AddItem(NewLayoutWnd(m_pSeparatorLabel, 140, 140, 20, 20));
    grid->AddItem(NewTableComboItem(m_pSeparatorCombo, 140, 9999));
    grid->NextRow();
    grid->AddItem(NewLayoutWnd(m_pCodepageLabel, 140, 140, 20, 20));
    grid->AddItem(NewTableComboItem(m_pCodepageCombo, 140, 9999));
    grid->NextRow();
    grid->AddItem(NewLayoutWnd(m_pLastLineCheck, 140, 9999, 20, 20));
    grid->NextRow();
    root.AddItem(new CLayoutLayout(grid));
    root.AddItem(NewLayoutWnd(m_pExport, 80, 180, 20, 20));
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
    if (IsInitialized())
        return;
    CTreeFormView::OnInitialUpdate();
    UpdateColumnButtons();
    FillPreview();
}

BOOL CAsciiExportTable_Dialog::ShowsDataOf(CTreeEntry* changed) const
{
    return PreviewShowsDataOf(changed, m_pTable);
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
    if (!m_pTable || !IsLiveTreeEntry(m_pTable))
        return;
    m_strFilename = m_pTable->GetFilename();
    m_bCreateHeader = m_pTable->GetCreateHeader();
    m_nSeparator = m_pTable->GetSeparator();
    m_nSelectCodepage = m_pTable->GetSelectCodepage();
    m_bLetzteZeile = m_pTable->GetLetzteZeileDerDateiNichtKonvertieren();
}

void CAsciiExportTable_Dialog::SaveToEntry()
{
    if (!m_pTable)
        return;
    if (m_strFilename != CString(m_pTable->GetFilename()))
    {
        SetModified(TRUE);
        m_pTable->SetFilename(CFilename(m_strFilename));
    }
    if (m_bCreateHeader != m_pTable->GetCreateHeader())
    {
        SetModified(TRUE);
        m_pTable->SetCreateHeader(m_bCreateHeader);
    }
    if (m_nSeparator != m_pTable->GetSeparator())
    {
        SetModified(TRUE);
        m_pTable->SetSeparator(m_nSeparator);
    }
    if (m_nSelectCodepage != m_pTable->GetSelectCodepage())
    {
        SetModified(TRUE);
        m_pTable->SetSelectCodepage(m_nSelectCodepage);
    }
    if (m_bLetzteZeile != m_pTable->GetLetzteZeileDerDateiNichtKonvertieren())
    {
        SetModified(TRUE);
        m_pTable->SetLetzteZeileDerDateiNichtKonvertieren(m_bLetzteZeile);
    }
    UpdateColumnButtons();
    if (IsModified())
        RecalculateView();
}

void CAsciiExportTable_Dialog::UpdateColumnButtons()
{
    if (!m_pTable || !m_pNewColumn)
        return;
    const BOOL hasColumns = m_pTable->HasColumns();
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
                         DDX_ChoiceIndex(pDX, m_pSeparatorCombo, m_nSeparator);
                         DDX_ChoiceIndex(pDX, m_pCodepageCombo, m_nSelectCodepage);
                         DDX_CheckBox(pDX, m_pLastLineCheck, m_bLetzteZeile);
                     });
}

void CAsciiExportTable_Dialog::OnSignalValue(int value)
{
    (void)value;
    OnLastLineClicked();
}

void CAsciiExportTable_Dialog::Store()
{
    ExchangeData(TRUE);
}

void CAsciiExportTable_Dialog::OnCodepageChanged()
{
    if (!m_pTable)
        return;
    Store();
    m_pTable->SetCodePage(GetCodePages().CodePageAt(m_pCodepageCombo->GetSelection()));
    Store();
    FillPreview();
}

void CAsciiExportTable_Dialog::OnLastLineClicked()
{
    if (!m_pTable || IsUpdating())
        return;
    Store();
    FillPreview();
}

void CAsciiExportTable_Dialog::OnExport()
{
    if (!m_pTable)
        return;
    Store();
    m_pTable->WriteExportFile();
}

void CAsciiExportTable_Dialog::OnNewColumn()
{
    if (m_pTable)
        m_pTable->NewColumnDefinition();
}

void CAsciiExportTable_Dialog::OnBrowse()
{
    BrowseForFile(m_pFilenameEdit, kExportFilter, FALSE);
}

void CAsciiExportTable_Dialog::FillPreview()
{
    if (!m_pGrid || !m_pTable)
        return;
    // The preview holds the converted cells, which in turn hold the input tables' cells they show unchanged.
    auto content = std::make_shared<CSelectColumnContent>();
    try
    {
        m_pTable->CollectContent(*content);
    }
    catch (const CException&)
    {
        // An input file that cannot be read, or a format that cannot work, leaves the preview empty; the export
        // itself reports the failure.
        ClearPreviewGrid(*m_pGrid);
        return;
    }
    const CStringArray& names = content->GetNames();
    std::vector<CString> headings;
    for (int i = 0; i < names.GetSize(); ++i)
        headings.push_back(names[i]);
    const int columns = static_cast<int>(headings.size());
    m_pGrid->ShowContent(std::make_shared<CPreviewContent>(std::move(headings), content->Cells().GetRowCount(),
                                                           [content](int column, int row)
                                                           { return content->Cells().Cell(column, row); }));
    m_pGrid->SetColSize(0, 30);
    for (int i = 1; i <= columns; ++i)
        m_pGrid->SetColSize(i, 150);
}
