/*
 * Adds a character count and a replacement text to the text format view, shown one at a time by
 * option. AddItemsBelowRows puts each into its own page of a stacked layout under the rows.
 * ShowOptionControls shows the pair that matches the current option. Both values are loaded,
 * exchanged and saved every time, whichever one is visible.
 */
#include "tables/views/ColumnFormatText_Dialog.h"

#include "controls/FormExchange.h"
#include "controls/NumEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/GridLayout.h"
#include "layout/LayoutLayout.h"
#include "layout/StackedLayout.h"
#include "model/views/EditorViewList.h"

void CColumnFormatText_Dialog::CreateFormatControls()
{
    m_pWidthLabel = NewFormatLabel(kWidthLabel, "Zeichenanzahl");
    m_pWidthEdit = new CNumEdit;
    m_pWidthEdit->Create(this, kWidthEdit);
    m_pWidthEdit->SetDecimals(0);
    m_pWidthEdit->SetWholeNumberFlag(1);
    // Each text change in the count edit reaches the view's signal handler.
    GetSlot()->Connect(GetSignalHandler(), m_pWidthEdit->GetTextChangedSignal());
    m_pErsatztextLabel = NewFormatLabel(kErsatztextLabel, "Ersatztext");
    m_pErsatztextEdit = NewFormatEdit(kErsatztextEdit, FALSE);
}

void CColumnFormatText_Dialog::AddItemsBelowRows(CVerticalLayout& root)
{
    // Both rows share one place; the option decides which of them is shown.
    auto* widthPage = new CGridLayout;
    AddRow(*widthPage, m_pWidthLabel, m_pWidthEdit, 60, 60);
    auto* ersatztextPage = new CGridLayout;
    AddRow(*ersatztextPage, m_pErsatztextLabel, m_pErsatztextEdit, 140, 9999);
    auto* stacked = new CStackedLayout;
    stacked->SetMargins(0, 0, 16, 0);
    stacked->AddPage(new CLayoutLayout(widthPage));
    stacked->AddPage(new CLayoutLayout(ersatztextPage));
    root.AddItem(new CLayoutLayout(stacked));
}

void CColumnFormatText_Dialog::ShowOptionControls()
{
    // All four controls are hidden first, so switching the option never leaves the other pair
    // showing. Option 3 then shows the count, option 4 the replacement text, and any other option
    // neither.
    for (int id : {kWidthEdit, kWidthLabel, kErsatztextEdit, kErsatztextLabel})
        HideDlgItem(id);
    if (GetFormatOption() == 3)
    {
        ShowDlgItem(kWidthEdit);
        ShowDlgItem(kWidthLabel);
    }
    else if (GetFormatOption() == 4)
    {
        ShowDlgItem(kErsatztextEdit);
        ShowDlgItem(kErsatztextLabel);
    }
    // The layout is computed again after the changes in visibility, and then the view is repainted
    // at once.
    RecalcLayout();
    Refresh(true);
    Update();
}

void CColumnFormatText_Dialog::LoadFormatFields()
{
    m_nWidth = GetTypedFormat()->GetWidth();
    m_strErsatztext = GetTypedFormat()->GetErsatztext();
}

void CColumnFormatText_Dialog::SaveFormatFields()
{
    if (Differs(m_nWidth, GetTypedFormat()->GetWidth()))
        GetTypedFormat()->SetWidth(m_nWidth);
    if (Differs(m_strErsatztext, GetTypedFormat()->GetErsatztext()))
        GetTypedFormat()->SetErsatztext(m_strErsatztext);
}

void CColumnFormatText_Dialog::ExchangeFormatFields(CDataExchange* pDX)
{
    // Both values are exchanged whichever is shown, so a hidden count such as 10 under option 4 is
    // kept and saved unchanged.
    DDX_TextInt(pDX, kWidthEdit, m_nWidth);
    ExchangeEditText(pDX, kErsatztextEdit, m_strErsatztext);
}

void CColumnFormatText_Dialog::EnableFormatControls(bool enable)
{
    if (m_pWidthEdit)
        m_pWidthEdit->SetEditable(enable);
    if (m_pErsatztextEdit)
        m_pErsatztextEdit->SetEditable(enable);
}

REGISTER_EDITOR_VIEW(CColumnFormatText_Dialog);
