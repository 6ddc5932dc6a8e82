#include "tables/views/ColumnFormatBool_Dialog.h"

void CColumnFormatBool_Dialog::DoDataExchange(CDataExchange* pDX)
{
    CColumnFormatView::DoDataExchange(pDX);
    RefreshPreview();
}
