#pragma once
// The editor views by name: an entry's GetFormViewClass ("CFolder_Dialog") gives the key, the registry makes
// the view. The project window asks CreateEditorView for the selected entry's view; a subsystem with views of
// its own registers each of them once at start-up with RegisterEditorView. The views of the project and the
// folder are known from the start.

#include <functional>

#include "platform/String.h"

class CTreeFormView;

using EditorViewFactory = std::function<CTreeFormView*()>;

// Registers or replaces the factory of a view class.
void RegisterEditorView(const CString& viewClass, EditorViewFactory factory);
// A new, not yet created view of that class (the caller calls Create, SetTreeEntry, SetHostWindow and
// OnInitialUpdate, and owns it through its parent window); null for an unknown class.
CTreeFormView* CreateEditorView(const CString& viewClass);
BOOL IsEditorViewRegistered(const CString& viewClass);
