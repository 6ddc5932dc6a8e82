#include "shell/views/StandardFormViews.h"

#include "controls/WxPch.h"
#include "model/views/Folder_Dialog.h"
#include "model/views/Projekt_Dialog.h"
#include "shell/views/FormViewRegistry.h"
#include "tables/views/AsciiColumn_Dialog.h"
#include "tables/views/AsciiExportTable_Dialog.h"
#include "tables/views/AsciiTable_Dialog.h"
#include "tables/views/ColumnFormatBool_Dialog.h"
#include "tables/views/ColumnFormatDate_Dialog.h"
#include "tables/views/ColumnFormatNumber_Dialog.h"
#include "tables/views/ColumnFormatRegularExpression_Dialog.h"
#include "tables/views/ColumnFormatReplace_Dialog.h"
#include "tables/views/ColumnFormatSingleChar_Dialog.h"
#include "tables/views/ColumnFormatText_Dialog.h"

namespace
{
template <typename TView>
void RegisterIfMissing(const char* key)
{
    if (HasFormView(key))
        return;
    RegisterFormView(key,
                     [](wxWindow* parent) -> wxWindow*
                     {
                         auto* view = new TView;
                         if (!view->Create(parent))
                         {
                             delete view;
                             return nullptr;
                         }
                         return view;
                     });
}
}  // namespace

void RegisterStandardFormViews()
{
    RegisterIfMissing<CProjekt_Dialog>("CProjekt_Dialog");
    RegisterIfMissing<CFolder_Dialog>("CFolder_Dialog");
    RegisterIfMissing<CAsciiTable_Dialog>("CAsciiTable_Dialog");
    RegisterIfMissing<CAsciiExportTable_Dialog>("CAsciiExportTable_Dialog");
    RegisterIfMissing<CColumnFormatBool_Dialog>("CColumnFormatBool_Dialog");
    RegisterIfMissing<CColumnFormatDate_Dialog>("CColumnFormatDate_Dialog");
    RegisterIfMissing<CColumnFormatNumber_Dialog>("CColumnFormatNumber_Dialog");
    RegisterIfMissing<CColumnFormatRegularExpression_Dialog>("CColumnFormatRegularExpression_Dialog");
    RegisterIfMissing<CColumnFormatReplace_Dialog>("CColumnFormatReplace_Dialog");
    RegisterIfMissing<CColumnFormatSingleChar_Dialog>("CColumnFormatSingleChar_Dialog");
    RegisterIfMissing<CColumnFormatText_Dialog>("CColumnFormatText_Dialog");
    RegisterIfMissing<CAsciiColumn_Dialog>("CAsciiColumn_Dialog");
}
