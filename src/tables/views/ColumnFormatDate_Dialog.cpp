/*
 * Registers the date format view with the editor view list.
 */
#include "tables/views/ColumnFormatDate_Dialog.h"

#include "model/views/EditorViewList.h"

REGISTER_EDITOR_VIEW(CColumnFormatDate_Dialog);
