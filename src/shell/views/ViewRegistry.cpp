/*
 * Maps view class names to factories in one map that is built on first access and seeded with the
 * project and folder views. Registering a name that is already known replaces its factory.
 * Creating an unknown name, or a name registered with an empty factory, yields null.
 */
#include "shell/views/ViewRegistry.h"

#include <map>

#include "model/views/Folder_Dialog.h"
#include "model/views/Projekt_Dialog.h"

namespace
{
std::map<CString, EditorViewFactory>& Registry()
{
    static std::map<CString, EditorViewFactory> registry = [] {
        std::map<CString, EditorViewFactory> known;
        known["CProjekt_Dialog"] = [] { return static_cast<CTreeFormView*>(new CProjekt_Dialog); };
        known["CFolder_Dialog"] = [] { return static_cast<CTreeFormView*>(new CFolder_Dialog); };
        return known;
    }();
    return registry;
}
}  // namespace

void RegisterEditorView(const CString& viewClass, EditorViewFactory factory)
{
    // operator[] inserts the name or overwrites it, so the later registration of a name wins.
    Registry()[viewClass] = std::move(factory);
}

CTreeFormView* CreateEditorView(const CString& viewClass)
{
    const auto found = Registry().find(viewClass);
    return found == Registry().end() || !found->second ? nullptr : found->second();
}

BOOL IsEditorViewRegistered(const CString& viewClass)
{
    // Only the key is checked, so a name registered with an empty factory reports TRUE even though
    // CreateEditorView returns null for it.
    return Registry().count(viewClass) ? TRUE : FALSE;
}
