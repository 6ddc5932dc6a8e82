#pragma once
// The editor views the program brings, by key ("CFolder_Dialog", the key an entry's registration names): each
// view's source enters itself with one REGISTER_EDITOR_VIEW line, and the project window puts them into its view
// registry when it opens. A new view needs no line anywhere else.

#include <functional>
#include <utility>
#include <vector>

class wxWindow;

struct EditorViewEntry
{
    const char* key;
    std::function<wxWindow*(wxWindow* parent)> factory;
};

// Every registered view, in no particular order.
const std::vector<EditorViewEntry>& GetEditorViews();

namespace editorviews
{
void Add(EditorViewEntry entry);

// A new view of the class as a child of the parent; null when it cannot be created.
template <typename TView>
wxWindow* Create(wxWindow* parent)
{
    auto* view = new TView;
    if (!view->Create(parent))
    {
        delete view;
        return nullptr;
    }
    return view;
}

struct Registrar
{
    Registrar(const char* key, std::function<wxWindow*(wxWindow*)> factory) { Add({key, std::move(factory)}); }
};
}  // namespace editorviews

#define REGISTER_EDITOR_VIEW(view_class)                                                \
    static const editorviews::Registrar s_editorViewRegistrar_##view_class(#view_class, \
                                                                           &editorviews::Create<view_class>)
