/*
 * Keeps the factory for each key in a function-local static map, so registrations made from other
 * static initialisers find it already built. A key with an empty factory, or a factory that
 * returns null, also gives a plain panel.
 */
#include "shell/views/FormViewRegistry.h"

#include <map>

#include "controls/WxPch.h"

namespace
{
std::map<CString, FormViewFactory>& Factories()
{
    static std::map<CString, FormViewFactory> factories;
    return factories;
}
}  // namespace

void RegisterFormView(const CString& key, FormViewFactory factory)
{
    Factories()[key] = std::move(factory);
}

void UnregisterFormView(const CString& key)
{
    Factories().erase(key);
}

BOOL HasFormView(const CString& key)
{
    return Factories().count(key) ? TRUE : FALSE;
}

wxWindow* CreateFormView(const CString& key, wxWindow* parent)
{
    auto it = Factories().find(key);
    wxWindow* view = it != Factories().end() && it->second ? it->second(parent) : nullptr;
    if (!view)
        view = new wxPanel(parent, wxID_ANY);
    return view;
}
