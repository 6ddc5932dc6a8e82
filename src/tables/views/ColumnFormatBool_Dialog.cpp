/*
 * Runs the base class exchange before RefreshPreview, so the preview shows the values just
 * exchanged.
 */
#include "tables/views/ColumnFormatBool_Dialog.h"
#include "model/views/EditorViewList.h"

void CColumnFormatBool_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CColumnFormatView::DoDataExchange(pDX);
    RefreshPreview();
}

REGISTER_EDITOR_VIEW(CColumnFormatBool_Dialog);
