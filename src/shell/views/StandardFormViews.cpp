#include "shell/views/StandardFormViews.h"

#include "controls/WxPch.h"
#include "model/views/Folder_Dialog.h"
#include "model/views/Projekt_Dialog.h"
#include "shell/views/FormViewRegistry.h"
#include "tables/views/AsciiExportTable_Dialog.h"
#include "tables/views/AsciiTable_Dialog.h"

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
}
