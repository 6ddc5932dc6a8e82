#include "tables/views/AsciiColumn_Dialog.h"

#include <memory>

#include <wx/button.h>
#include <wx/combobox.h>

#include "controls/CheckBox.h"
#include "controls/DataExchange.h"
#include "controls/FormExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/NumEdit.h"
#include "controls/PreviewGrid.h"
#include "controls/RegisteredCommand.h"
#include "controls/TransparentStatic.h"
#include "controls/WxConvert.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/runtime/Lock.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "layout/StackedLayout.h"
#include "model/views/EditorViewList.h"
#include "tables/AbstractColumnFormat.h"
#include "tables/AsciiColumn.h"
#include "tables/SourceValues.h"
#include "tables/Sources.h"
#include "tables/views/TableReadReport.h"
#include "tables/views/TableViewControls.h"

namespace
{
// The position that a text of the Spalte field stands for: the whole number the field shows once it is left. So an
// empty field or a lone sign is position 0, as the field then shows "0", and no text the field takes is refused.
int PositionOfText(const CString& text)
{
    return StrToInt(DoubleStr(StrToDouble(text), 0, CString()));
}
}  // namespace

CAsciiColumn_Dialog::~CAsciiColumn_Dialog()
{
    delete m_pOwnedObject;
}

void CAsciiColumn_Dialog::SetTreeEntry(CTreeEntry* entry)
{
    auto* column = dynamic_cast<CAsciiColumn*>(entry);
    if (!column)
        return;
    CTreeFormView::SetTreeEntry(entry);
    m_pColumn = column;
}

CTreeEntry* CAsciiColumn_Dialog::GetEditedEntry() const
{
    return m_pColumn;
}

void CAsciiColumn_Dialog::CreateControls()
{
    m_pNameLabel = NewTableLabel(this, kNameLabel, "Name");
    m_pNameEdit = new CNotifyChangeEdit;
    m_pNameEdit->Create(this, kNameEdit);
    m_pPositionCheck = new CCheckBox;
    m_pPositionCheck->Create(this, kPositionCheck, "Spaltenposition als Zahl eingeben");
    m_pSourceLabel = NewTableLabel(this, kSourceLabel, "Source");
    m_pSourceCombo = NewSourceCombo(this, kSourceCombo);
    // Filled before the first load, so that the box can show the column's Source among the references.
    if (m_pColumn)
        FillSourceList();
    m_pSpalteLabel = NewTableLabel(this, kSpalteLabel, "Spalte");
    m_pSpalteEdit = new CNumEdit;
    m_pSpalteEdit->Create(this, kSpalteEdit);
    // A position is a whole number; the edit must not turn "7" into "7,00" when it loses the focus.
    m_pSpalteEdit->SetDecimals(0);
    m_pSpalteEdit->SetWholeNumberFlag(1);
    m_pDecrement = NewTableButton(this, kDecrementButton, " - ");
    m_pIncrement = NewTableButton(this, kIncrementButton, " + ");
    m_pGrid = new CPreviewGrid;
    CPreviewGrid::CreateInView(*m_pGrid, this, kPreviewGrid);
    // Column 0 carries the value numbers, so the grid's own row headings would only repeat them.
    m_pGrid->SetRowLabelSize(0);
    // The output column is made very wide so that it runs to the grid's edge; a centred heading would sit far
    // outside the visible part.
    m_pGrid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);

    m_pNameEdit->SetChangeCallback([this](const CString&, const CString&) { OnNameTyped(); });
    m_pNameEdit->Bind(wxEVT_KILL_FOCUS,
                      [this](wxFocusEvent& event)
                      {
                          event.Skip();
                          if (!IsBeingDeleted())
                              OnNameTyped();
                      });
    m_pPositionCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { OnPositionClicked(); });
    m_pSourceCombo->Bind(wxEVT_COMBOBOX,
                         [this](wxCommandEvent&)
                         {
                             TakeOverSourceSelection();
                             Refresh();
                         });
    m_pDecrement->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { DecrementSpalte(); });
    m_pIncrement->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { IncrementSpalte(); });
    SetFocusControl(m_pNameEdit);
}

void CAsciiColumn_Dialog::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    grid->AddItem(NewLayoutWnd(m_pNameLabel, 140, 140, 20, 20));
    grid->AddItem(NewLayoutWnd(m_pNameEdit, 140, 9999, 20, 20));
    grid->NextRow();
    grid->AddItem(NewLayoutWnd(m_pPositionCheck, 140, 9999, 20, 20));
    grid->NextRow();
    root.AddItem(new CLayoutLayout(grid));

    auto* sourceRow = new CGridLayout;
    sourceRow->AddItem(NewLayoutWnd(m_pSourceLabel, 140, 140, 20, 20));
    sourceRow->AddItem(NewTableComboItem(m_pSourceCombo, 80, 240));
    auto* positionRow = new CGridLayout;
    positionRow->AddItem(NewLayoutWnd(m_pSpalteLabel, 140, 140, 20, 20));
    positionRow->AddItem(NewLayoutWnd(m_pSpalteEdit, 40, 80, 20, 20));
    positionRow->AddItem(NewLayoutWnd(m_pDecrement, 20, 30, 20, 20));
    positionRow->AddItem(NewLayoutWnd(m_pIncrement, 20, 30, 20, 20));
    auto* stacked = new CStackedLayout;
    stacked->SetMargins(0, 0, 16, 0);
    stacked->AddPage(new CLayoutLayout(sourceRow));
    stacked->AddPage(new CLayoutLayout(positionRow));
    root.AddItem(new CLayoutLayout(stacked));

    root.AddItem(NewLayoutWnd(m_pGrid, 140, 9999, 140, 9999));
    root.AddItem(new CLayoutStretch);
}

void CAsciiColumn_Dialog::OnInitialUpdate()
{
    if (IsInitialized())
        return;
    CTreeFormView::OnInitialUpdate();
    if (!m_pColumn)
        return;
    GetSlot()->Connect(GetSignalHandler(), m_pSpalteEdit->GetTextChangedSignal());
    // Start from what the list really shows: no command arrives before the first pick here, so a start value
    // of 0 would let a first pick of the first reference pass unnoticed.
    m_nLastListSelection = m_pSourceCombo->GetSelection();
    ShowSourceControls();
    m_pDecrement->SetToolTip(TooltipText(11013));
    m_pIncrement->SetToolTip(TooltipText(11014));
    RefreshPreview();
}

BOOL CAsciiColumn_Dialog::ShowsDataOf(CTreeEntry* changed) const
{
    return PreviewShowsDataOf(changed, m_pColumn);
}

void CAsciiColumn_Dialog::RefreshFromDocument()
{
    RefreshPreview();
}

void CAsciiColumn_Dialog::OnNameTyped()
{
    if (!m_pNameEdit || IsUpdating())
        return;
    const CString typed = CStringFromWx(m_pNameEdit->GetValue());
    if (typed == m_strName)
        return;
    m_strName = typed;
    RefreshPreview();
}

void CAsciiColumn_Dialog::FillSourceList()
{
    CSources sources;
    m_pColumn->SendToAll(&sources);
    const CStringArray& references = sources.GetReferences();
    for (int i = 0; i < references.GetSize(); ++i)
        m_pSourceCombo->Append(WxFromCString(references[i]));
}

void CAsciiColumn_Dialog::EnableControls(BOOL enable)
{
    const bool on = enable != FALSE;
    if (m_pNameEdit)
        m_pNameEdit->SetEditable(on);
    if (m_pSpalteEdit)
        m_pSpalteEdit->SetEditable(on);
    if (m_pPositionCheck)
        m_pPositionCheck->Enable(on);
    if (m_pSourceCombo)
        m_pSourceCombo->Enable(on);
    if (m_pGrid)
        m_pGrid->EnableEditing(on);
}

void CAsciiColumn_Dialog::LoadFromEntry()
{
    if (!m_pColumn || !IsLiveTreeEntry(m_pColumn))
        return;
    m_strName = m_pColumn->GetName();
    m_bPositionFlag = m_pColumn->GetSpaltenpositionAlsZahlEingeben() ? TRUE : FALSE;
    m_strSource = m_pColumn->GetSource();
    m_nSpalte = m_pColumn->GetSpalte();
}

void CAsciiColumn_Dialog::SaveToEntry()
{
    if (!m_pColumn)
        return;
    StoreFields();
    if (IsModified())
        RecalculateView();
}

void CAsciiColumn_Dialog::StoreFields()
{
    if (m_strName != m_pColumn->GetName())
    {
        SetModified(TRUE);
        m_pColumn->SetName(m_strName);
    }
    if (m_bPositionFlag != (m_pColumn->GetSpaltenpositionAlsZahlEingeben() ? TRUE : FALSE))
    {
        SetModified(TRUE);
        m_pColumn->SetSpaltenpositionAlsZahlEingeben(m_bPositionFlag);
    }
    if (m_strSource != m_pColumn->GetSource())
    {
        SetModified(TRUE);
        m_pColumn->SetSource(m_strSource);
    }
    if (m_nSpalte != m_pColumn->GetSpalte())
    {
        SetModified(TRUE);
        m_pColumn->SetSpalte(m_nSpalte);
    }
}

void CAsciiColumn_Dialog::DoDataExchange(CDataExchange* pDX)
{
    RunFieldExchange(m_pNameEdit != nullptr,
                     [&]
                     {
                         ExchangeEditText(pDX, kNameEdit, m_strName);
                         DDX_CheckBox(pDX, m_pPositionCheck, m_bPositionFlag);
                         DDX_Text(pDX, kSourceCombo, m_strSource);
                         if (pDX->m_bSaveAndValidate)
                             m_nSpalte = PositionOfText(CStringFromWx(m_pSpalteEdit->GetValue()));
                         else
                             DDX_TextInt(pDX, kSpalteEdit, m_nSpalte);
                     });
}

void CAsciiColumn_Dialog::OnSignalValue(int value)
{
    (void)value;
    OnSpalteTextChanged();
}

BOOL CAsciiColumn_Dialog::OnCommand(int commandId)
{
    TakeOverSourceSelection();
    return CTreeFormView::OnCommand(commandId);
}

void CAsciiColumn_Dialog::OnPositionClicked()
{
    ExchangeData(TRUE);
    ShowSourceControls();
    // The box switches the conversion between the Source and the position, so the preview switches with it.
    RefreshPreview();
}

void CAsciiColumn_Dialog::ShowSourceControls()
{
    for (int id = kSourceCombo; id <= kIncrementButton; ++id)
        HideDlgItem(id);
    if (m_pColumn && m_pColumn->GetSpaltenpositionAlsZahlEingeben())
    {
        for (int id : {kSpalteLabel, kSpalteEdit, kDecrementButton, kIncrementButton})
            ShowDlgItem(id);
    }
    else
    {
        ShowDlgItem(kSourceCombo);
        ShowDlgItem(kSourceLabel);
    }
    RecalcLayout();
    wxScrolledWindow::Refresh();
    Update();
}

void CAsciiColumn_Dialog::Refresh()
{
    ExchangeData(TRUE);
    RefreshPreview();
}

void CAsciiColumn_Dialog::DecrementSpalte()
{
    if (!m_pColumn)
        return;
    const int number = PositionOfText(CStringFromWx(m_pSpalteEdit->GetValue()));
    if (number < 1)
        return;
    // The field says the new position; the exchange stores what it says.
    m_pSpalteEdit->ChangeValue(WxFromCString(IntStr(number - 1, 0)));
    Refresh();
}

void CAsciiColumn_Dialog::IncrementSpalte()
{
    if (!m_pColumn)
        return;
    const int number = PositionOfText(CStringFromWx(m_pSpalteEdit->GetValue()));
    m_pSpalteEdit->ChangeValue(WxFromCString(IntStr(number + 1, 0)));
    Refresh();
}

void CAsciiColumn_Dialog::OnSpalteTextChanged()
{
    // A text the exchange itself puts into the field is the stored position already.
    if (!m_pColumn || IsUpdating())
        return;
    // Every text stands for a position, so the column, the preview and the conversion follow each one.
    Refresh();
}

void CAsciiColumn_Dialog::TakeOverSourceSelection()
{
    if (!m_pColumn || !m_pSourceCombo)
        return;
    const int selection = m_pSourceCombo->GetSelection();
    if (selection == m_nLastListSelection)
        return;
    m_nLastListSelection = selection;
    if (selection == wxNOT_FOUND)
        return;
    const CString text = CStringFromWx(m_pSourceCombo->GetString(static_cast<unsigned>(selection)));
    // The box shows the picked item already when the selection is announced, so an item counts as new when
    // the view's Source does not hold it yet.
    if (text == CStringFromWx(m_pSourceCombo->GetValue()) && text == m_strSource)
        return;
    m_pSourceCombo->ChangeValue(WxFromCString(text));
    m_strSource = text;
    SetModified(TRUE);
    std::unique_ptr<CTreeEntry> before(m_pColumn->CloneShallow());
    if (m_pColumn->GetSource() != text)
        SetModified(TRUE);
    m_pColumn->SetSource(text);
    m_pColumn->OnChanged(before.get());
    before.reset();
    PostRegisteredCommand(GetParent(), "KESTOUPDATEDOCUMENT");
    m_pColumn->SendModifyHint(this);
    m_pColumn->Check(this);
}

void CAsciiColumn_Dialog::RefreshPreview()
{
    if (!m_pGrid || !m_pColumn || m_bRefreshing)
        return;
    m_bRefreshing = TRUE;
    // A fill that stops halfway must not leave the view believing it is still refreshing: it would never refresh
    // again.
    CScopeGuard refreshed([this] { m_bRefreshing = FALSE; });
    const CSourceValues values = GatherPreviewValues(*m_pColumn, m_readReport);
    CAsciiColumn::CFormatList& formats = m_pColumn->GetFormats();
    FillColumnPreview(*m_pGrid, m_strSource, m_strName, values,
                      [&formats](const CString& value)
                      {
                          CString output = value;
                          // The list is read again after every step: a format may change the chain it belongs to.
                          for (int i = 0; i < formats.GetSize(); ++i)
                          {
                              if (CAbstractColumnFormat* format = formats[i])
                                  output = format->FormatValue(output);
                          }
                          return output;
                      });
}

REGISTER_EDITOR_VIEW(CAsciiColumn_Dialog);
