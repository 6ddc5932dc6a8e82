/*
 * Adds the decimals count to the number format view. CreateFormatControls makes its label and
 * edit, and AddFormatRows gives them a row. The field m_nNachkommastellen carries the count from
 * the format, to and from the edit, and back.
 */
#include "tables/views/ColumnFormatNumber_Dialog.h"

#include "controls/FormExchange.h"
#include "controls/NumEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/GridLayout.h"
#include "model/views/EditorViewList.h"

void CColumnFormatNumber_Dialog::CreateFormatControls()
{
    m_pDecimalsLabel = NewFormatLabel(kDecimalsLabel, "Nachkommastellen");
    m_pDecimalsEdit = new CNumEdit;
    m_pDecimalsEdit->Create(this, kDecimalsEdit);
    m_pDecimalsEdit->SetDecimals(0);
    m_pDecimalsEdit->SetWholeNumberFlag(1);
    // Each text change in the decimals edit reaches the view's signal handler.
    GetSlot()->Connect(GetSignalHandler(), m_pDecimalsEdit->GetTextChangedSignal());
}

void CColumnFormatNumber_Dialog::AddFormatRows(CGridLayout& grid)
{
    AddRow(grid, m_pDecimalsLabel, m_pDecimalsEdit, 60, 60);
}

void CColumnFormatNumber_Dialog::LoadFormatFields()
{
    m_nNachkommastellen = GetTypedFormat()->GetNachkommastellen();
}

void CColumnFormatNumber_Dialog::SaveFormatFields()
{
    // The setter runs only when Differs reports a change, so an unchanged count leaves the format
    // untouched.
    if (Differs(m_nNachkommastellen, GetTypedFormat()->GetNachkommastellen()))
        GetTypedFormat()->SetNachkommastellen(m_nNachkommastellen);
}

void CColumnFormatNumber_Dialog::ExchangeFormatFields(CDataExchange* pDX)
{
    DDX_TextInt(pDX, kDecimalsEdit, m_nNachkommastellen);
}

void CColumnFormatNumber_Dialog::EnableFormatControls(bool enable)
{
    if (m_pDecimalsEdit)
        m_pDecimalsEdit->SetEditable(enable);
}

REGISTER_EDITOR_VIEW(CColumnFormatNumber_Dialog);
