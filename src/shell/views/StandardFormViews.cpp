/*
 * Fills the form view registry from the program's editor view list. A view already registered
 * under the same key is kept, not replaced.
 */
#include "shell/views/StandardFormViews.h"

#include "model/views/EditorViewList.h"
#include "shell/views/FormViewRegistry.h"

void RegisterStandardFormViews()
{
    for (const EditorViewEntry& view : GetEditorViews())
    {
        if (!HasFormView(view.key))
            RegisterFormView(view.key, view.factory);
    }
}
