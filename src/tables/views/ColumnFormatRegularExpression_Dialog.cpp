/*
 * Adds a pattern, a replacement and a "Nicht kopieren" check box to the regular-expression format
 * view. The two edits get rows in the field grid, while the check box goes under the grid through
 * AddItemsBelowRows. LoadFormatFields copies the three values from the format into fields, and
 * ExchangeFormatFields moves them between fields and controls. SaveFormatFields writes back each
 * value that Differs reports as changed.
 */
#include "tables/views/ColumnFormatRegularExpression_Dialog.h"

#include "controls/CheckBox.h"
#include "controls/LayoutWindows.h"
#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/GridLayout.h"
#include "model/views/EditorViewList.h"
#include "tables/views/TableViewControls.h"

void CColumnFormatRegularExpression_Dialog::CreateFormatControls()
{
    m_pExpressionLabel = NewFormatLabel(kExpressionLabel, "Regulärer Ausdruck");
    m_pExpressionEdit = NewFormatEdit(kExpressionEdit, TRUE);
    m_pNewExpressionLabel = NewFormatLabel(kNewExpressionLabel, "Neuer Ausdruck");
    m_pNewExpressionEdit = NewFormatEdit(kNewExpressionEdit, TRUE);
    m_pNoCopyCheck = new CCheckBox;
    m_pNoCopyCheck->Create(this, kNoCopyCheck, "Nicht kopieren");
    // Toggling the check box reaches the view's signal handler at once.
    GetSlot()->Connect(GetSignalHandler(), m_pNoCopyCheck->GetChangedSignal());
    // Focus starts in the pattern edit.
    SetFocusControl(m_pExpressionEdit);
}

void CColumnFormatRegularExpression_Dialog::AddFormatRows(CGridLayout& grid)
{
    AddRow(grid, m_pExpressionLabel, m_pExpressionEdit, 140, 9999);
    AddRow(grid, m_pNewExpressionLabel, m_pNewExpressionEdit, 140, 9999);
}

void CColumnFormatRegularExpression_Dialog::AddItemsBelowRows(CVerticalLayout& root)
{
    // Placed under the grid, the check box needs no label column, as it carries its own text.
    root.AddItem(NewLayoutWnd(m_pNoCopyCheck, 80, 500, 20, 20));
}

void CColumnFormatRegularExpression_Dialog::LoadFormatFields()
{
    m_strRegularExpression = GetTypedFormat()->GetRegularExpression();
    m_strNewExpression = GetTypedFormat()->GetNewExpression();
    m_bNoCopy = GetTypedFormat()->GetNoCopy();
}

void CColumnFormatRegularExpression_Dialog::SaveFormatFields()
{
    if (Differs(m_strRegularExpression, GetTypedFormat()->GetRegularExpression()))
        GetTypedFormat()->SetRegularExpression(m_strRegularExpression);
    if (Differs(m_strNewExpression, GetTypedFormat()->GetNewExpression()))
        GetTypedFormat()->SetNewExpression(m_strNewExpression);
    if (Differs(m_bNoCopy, GetTypedFormat()->GetNoCopy()))
        GetTypedFormat()->SetNoCopy(m_bNoCopy);
}

void CColumnFormatRegularExpression_Dialog::ExchangeFormatFields(CDataExchange* pDX)
{
    ExchangeEditText(pDX, kExpressionEdit, m_strRegularExpression);
    ExchangeEditText(pDX, kNewExpressionEdit, m_strNewExpression);
    DDX_CheckBox(pDX, m_pNoCopyCheck, m_bNoCopy);
}

void CColumnFormatRegularExpression_Dialog::EnableFormatControls(bool enable)
{
    // One test covers all three controls, which CreateFormatControls creates together; before
    // that, all of them are null.
    if (!m_pExpressionEdit)
        return;
    m_pExpressionEdit->SetEditable(enable);
    m_pNewExpressionEdit->SetEditable(enable);
    m_pNoCopyCheck->Enable(enable);
}

REGISTER_EDITOR_VIEW(CColumnFormatRegularExpression_Dialog);
