#include "model/views/EditorViewList.h"

namespace
{
// Built on first use: registrations run from static objects in any order.
std::vector<EditorViewEntry>& Views()
{
    static std::vector<EditorViewEntry> views;
    return views;
}
}  // namespace

const std::vector<EditorViewEntry>& GetEditorViews()
{
    return Views();
}

void editorviews::Add(EditorViewEntry entry)
{
    Views().push_back(std::move(entry));
}
