/*
 * Adds the text to find and its replacement to the replace format view as two labelled edit rows.
 * The values pass from the format into fields on load and between fields and edits on exchange. On
 * save they go back to the format, where each setter runs only if Differs reports a change.
 */
#include "tables/views/ColumnFormatReplace_Dialog.h"

#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/GridLayout.h"
#include "model/views/EditorViewList.h"

void CColumnFormatReplace_Dialog::CreateFormatControls()
{
    m_pTextLabel = NewFormatLabel(kTextLabel, "Text");
    m_pTextEdit = NewFormatEdit(kTextEdit, TRUE);
    m_pReplaceWithLabel = NewFormatLabel(kReplaceWithLabel, "Ersetzen durch");
    m_pReplaceWithEdit = NewFormatEdit(kReplaceWithEdit, TRUE);
    // Focus starts in the text to find.
    SetFocusControl(m_pTextEdit);
}

void CColumnFormatReplace_Dialog::AddFormatRows(CGridLayout& grid)
{
    AddRow(grid, m_pTextLabel, m_pTextEdit, 140, 9999);
    AddRow(grid, m_pReplaceWithLabel, m_pReplaceWithEdit, 140, 9999);
}

void CColumnFormatReplace_Dialog::LoadFormatFields()
{
    m_strText = GetTypedFormat()->GetText();
    m_strReplaceWith = GetTypedFormat()->GetReplaceWith();
}

void CColumnFormatReplace_Dialog::SaveFormatFields()
{
    if (Differs(m_strText, GetTypedFormat()->GetText()))
        GetTypedFormat()->SetText(m_strText);
    if (Differs(m_strReplaceWith, GetTypedFormat()->GetReplaceWith()))
        GetTypedFormat()->SetReplaceWith(m_strReplaceWith);
}

void CColumnFormatReplace_Dialog::ExchangeFormatFields(CDataExchange* pDX)
{
    ExchangeEditText(pDX, kTextEdit, m_strText);
    ExchangeEditText(pDX, kReplaceWithEdit, m_strReplaceWith);
}

void CColumnFormatReplace_Dialog::EnableFormatControls(bool enable)
{
    // Both edits are created together, so one test that the first exists covers both.
    if (!m_pTextEdit)
        return;
    m_pTextEdit->SetEditable(enable);
    m_pReplaceWithEdit->SetEditable(enable);
}

REGISTER_EDITOR_VIEW(CColumnFormatReplace_Dialog);
