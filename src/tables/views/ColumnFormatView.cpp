#include "tables/views/ColumnFormatView.h"

#include <algorithm>

#include <wx/choice.h>

#include "controls/ControlIds.h"
#include "controls/DataExchange.h"
#include "controls/DialogUtilities.h"
#include "controls/FormExchange.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/PreviewGrid.h"
#include "controls/TransparentStatic.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/LayoutStretch.h"
#include "tables/AbstractColumnFormat.h"
#include "tables/AsciiColumn.h"
#include "tables/SourceValues.h"
#include "tables/views/TableReadReport.h"
#include "tables/views/TableViewControls.h"

namespace
{
constexpr int kRowHeight = 20;
constexpr int kLabelWidth = 140;
}  // namespace

CColumnFormatView::~CColumnFormatView()
{
    delete m_pOwnedObject;
}

void CColumnFormatView::SetOwnedObject(CObject* object)
{
    if (object != m_pOwnedObject)
        delete m_pOwnedObject;
    m_pOwnedObject = object;
}

void CColumnFormatView::SetTreeEntry(CTreeEntry* entry)
{
    CTreeFormView::SetTreeEntry(entry);
    BindFormat(entry);
}

CTreeEntry* CColumnFormatView::GetEditedEntry() const
{
    return GetFormat();
}

CNotifyChangeEdit* CColumnFormatView::NewFormatEdit(int controlId, BOOL fixedFont)
{
    auto* edit = new CNotifyChangeEdit;
    edit->Create(this, controlId);
    if (fixedFont)
        edit->SetFont(CreateFixedFont());
    GetSlot()->Connect(GetSignalHandler(), edit->GetTextChangedSignal());
    return edit;
}

CTransparentStatic* CColumnFormatView::NewFormatLabel(int controlId, const CString& text)
{
    return NewTableLabel(this, controlId, text);
}

void CColumnFormatView::AddRow(CGridLayout& grid, wxWindow* label, wxWindow* field, int minWidth, int maxWidth)
{
    // A row of kRowHeight holds a field in the view's own font. A field in a taller font (the fixed-pitch one of the
    // patterns) gets as many pixels more as its lines are taller, or the toolkit cuts off the descenders of its text.
    const int height = std::max(kRowHeight, kRowHeight + field->GetCharHeight() - field->GetParent()->GetCharHeight());
    grid.AddItem(NewLayoutWnd(label, kLabelWidth, kLabelWidth, height, height));
    grid.AddItem(NewLayoutWnd(field, minWidth, maxWidth, height, height));
    grid.NextRow();
}

void CColumnFormatView::CreateControls()
{
    if (HasNameAndOption())
    {
        m_pNameLabel = NewFormatLabel(kNameLabel, "Name");
        // The Name edit only reports typing to the host, which stores the view when it commits.
        m_pNameEdit = new CNotifyChangeEdit;
        m_pNameEdit->Create(this, kNameEdit);
        m_pOptionLabel = NewFormatLabel(kOptionLabel, "Formatierung");
        m_pOptionList = new wxChoice(this, WxIdFromControlId(kOptionList), wxDefaultPosition, wxDefaultSize, 0, nullptr,
                                     0, wxDefaultValidator, ControlIdName(kOptionList));
        m_pOptionList->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnOptionChanged(); });
        FillFormatOptions();
        SetFocusControl(m_pNameEdit);
    }
    CreateFormatControls();
    m_pGrid = new CPreviewGrid;
    CPreviewGrid::CreateInView(*m_pGrid, this, GetPreviewGridId());
    // Column 0 numbers the values, so the grid's own row headings would only repeat it.
    m_pGrid->SetRowLabelSize(0);
    // The result column is far wider than the view; a centred heading would sit out of sight.
    m_pGrid->SetColLabelAlignment(wxALIGN_LEFT, wxALIGN_CENTRE);
}

void CColumnFormatView::BuildLayout(CVerticalLayout& root)
{
    auto* grid = new CGridLayout;
    if (HasNameAndOption())
    {
        AddRow(*grid, m_pNameLabel, m_pNameEdit, 140, 9999);
        grid->AddItem(NewLayoutWnd(m_pOptionLabel, kLabelWidth, kLabelWidth, kRowHeight, kRowHeight));
        // A drop-down list is taller than a 20-pixel row on GTK; the row takes the list's own height so that
        // it does not cover the next row.
        const int listHeight = std::max(kRowHeight, m_pOptionList->GetBestSize().GetHeight());
        grid->AddItem(NewLayoutWnd(m_pOptionList, 80, 400, listHeight, listHeight));
        grid->NextRow();
    }
    AddFormatRows(*grid);
    root.AddItem(new CLayoutLayout(grid));
    AddItemsBelowRows(root);
    root.AddItem(NewLayoutWnd(m_pGrid, 140, 9999, 140, 9999));
    root.AddItem(new CLayoutStretch);
}

void CColumnFormatView::OnInitialUpdate()
{
    if (IsInitialized())
        return;
    CTreeFormView::OnInitialUpdate();
    OnOptionShown();
    RefreshPreview();
}

BOOL CColumnFormatView::ShowsDataOf(CTreeEntry* changed) const
{
    const CAbstractColumnFormat* format = GetFormat();
    return format ? PreviewShowsDataOf(changed, format->GetParent()) : FALSE;
}

void CColumnFormatView::FillFormatOptions()
{
    if (!m_pOptionList)
        return;
    m_pOptionList->Clear();
    for (int i = 0; i < GetOptionLabelCount(); ++i)
        m_pOptionList->Append(wxString::FromUTF8(LoadStr(GetFirstOptionLabelId() + i).GetString()));
}

void CColumnFormatView::EnableControls(BOOL enable)
{
    const bool on = enable != FALSE;
    if (m_pNameEdit)
        m_pNameEdit->SetEditable(on);
    if (m_pOptionList)
        m_pOptionList->Enable(on);
    EnableFormatControls(on);
    if (m_pGrid)
        m_pGrid->EnableEditing(on);
}

void CColumnFormatView::LoadFromEntry()
{
    CAbstractColumnFormat* format = GetFormat();
    if (!format || !IsLiveTreeEntry(format))
        return;
    if (HasNameAndOption())
    {
        m_strName = format->GetFormatName();
        m_nFormatOption = GetEntryOption();
    }
    LoadFormatFields();
}

void CColumnFormatView::SaveToEntry()
{
    CAbstractColumnFormat* format = GetFormat();
    if (!format || !IsLiveTreeEntry(format))
        return;
    if (HasNameAndOption())
    {
        // The display name stands for "no name of its own"; a name equal to the stored one changes nothing.
        if (m_strName != format->GetFormatName() && Differs(m_strName, GetEntryName()))
            SetEntryName(m_strName);
        if (Differs(m_nFormatOption, GetEntryOption()))
            SetEntryOption(m_nFormatOption);
    }
    SaveFormatFields();
    if (IsModified())
        RecalculateView();
}

void CColumnFormatView::DoDataExchange(CDataExchange* pDX)
{
    RunFieldExchange(m_pGrid != nullptr,
                     [&]
                     {
                         if (HasNameAndOption())
                         {
                             ExchangeEditText(pDX, kNameEdit, m_strName);
                             DDX_ChoiceIndex(pDX, m_pOptionList, m_nFormatOption);
                         }
                         ExchangeFormatFields(pDX);
                     });
}

void CColumnFormatView::OnSignalValue(int /*value*/)
{
    // Signals come from the view's own fields; those set while exchanging are the view's own doing.
    if (IsUpdating() || !IsInitialized())
        return;
    StoreAndRefresh();
}

void CColumnFormatView::StoreAndRefresh()
{
    ExchangeData(TRUE);
    RefreshPreview();
}

void CColumnFormatView::OnOptionChanged()
{
    StoreAndRefresh();
    OnOptionShown();
}

void CColumnFormatView::RefreshPreview()
{
    CAbstractColumnFormat* format = GetFormat();
    if (!m_pGrid || !format || !IsLiveTreeEntry(format))
        return;
    auto* column = dynamic_cast<CAsciiColumn*>(format->GetParent());
    if (!column)
        return;
    const CSourceValues values = GatherPreviewValues(*column, m_readReport);
    FillColumnPreview(*m_pGrid, column->GetSource(), column->GetName(), values,
                      [format](const CString& value) { return format->FormatValue(value); });
}
