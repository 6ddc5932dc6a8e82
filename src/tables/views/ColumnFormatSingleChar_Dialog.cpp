/*
 * Adds one edit for the template text to the single-character format view. The text is loaded from
 * the format, exchanged with the edit, and saved back only when Differs reports a change.
 */
#include "tables/views/ColumnFormatSingleChar_Dialog.h"

#include "controls/NotifyChangeEdit.h"
#include "controls/TransparentStatic.h"
#include "layout/GridLayout.h"
#include "model/views/EditorViewList.h"

void CColumnFormatSingleChar_Dialog::CreateFormatControls()
{
    m_pReplaceWithLabel = NewFormatLabel(kReplaceWithLabel, "Ersetzen durch");
    m_pReplaceWithEdit = NewFormatEdit(kReplaceWithEdit, TRUE);
    // Focus starts in the template edit, the view's only field of its own.
    SetFocusControl(m_pReplaceWithEdit);
}

void CColumnFormatSingleChar_Dialog::AddFormatRows(CGridLayout& grid)
{
    AddRow(grid, m_pReplaceWithLabel, m_pReplaceWithEdit, 140, 9999);
}

void CColumnFormatSingleChar_Dialog::LoadFormatFields()
{
    m_strReplaceWith = GetTypedFormat()->GetReplaceWith();
}

void CColumnFormatSingleChar_Dialog::SaveFormatFields()
{
    if (Differs(m_strReplaceWith, GetTypedFormat()->GetReplaceWith()))
        GetTypedFormat()->SetReplaceWith(m_strReplaceWith);
}

void CColumnFormatSingleChar_Dialog::ExchangeFormatFields(CDataExchange* pDX)
{
    ExchangeEditText(pDX, kReplaceWithEdit, m_strReplaceWith);
}

void CColumnFormatSingleChar_Dialog::EnableFormatControls(bool enable)
{
    // The edit stays null until CreateFormatControls runs.
    if (!m_pReplaceWithEdit)
        return;
    m_pReplaceWithEdit->SetEditable(enable);
}

REGISTER_EDITOR_VIEW(CColumnFormatSingleChar_Dialog);
