#pragma once
// The editor views by key: an entry names its editor view as "C<Type>_Dialog" (CTreeEntry::GetFormViewClass)
// and the project window asks this registry for a window of that key. Each editor view registers its factory
// once at start-up; a key without factory gives the empty pane, so an entry without a view of its own still
// shows something on the right.

#include <functional>

#include "platform/String.h"
#include "platform/Types.h"

class wxWindow;
class CTreeEntry;
class CProjectTree;

// What the project tree needs of the editor view in its right pane. Views that edit an entry implement it; a
// plain window in the right pane has no pending edits.
class IEditorPane
{
public:
    virtual ~IEditorPane() = default;

    // Called once after the view was created, with the entry it edits and the tree that shows it.
    virtual void SetEditedEntry(CTreeEntry* entry, CProjectTree* tree) = 0;
    // The view's own check before the selection leaves it; FALSE keeps the user in the view.
    virtual BOOL CanLeave() { return TRUE; }
    // Writes the controls' values into the entry.
    virtual void SaveToEntry() {}
    // TRUE when the user changed something since the last save.
    virtual BOOL IsChanged() const { return FALSE; }
    virtual void SetChanged(BOOL changed) { (void)changed; }
    // Read-only entries show their view with every control disabled.
    virtual void EnableControls(BOOL enable) { (void)enable; }
    // The selection is about to leave the view.
    virtual void OnLeave() {}
    // A command the tree and the entry did not take; TRUE when handled.
    virtual BOOL OnPaneCommand(UINT commandId)
    {
        (void)commandId;
        return FALSE;
    }
};

using FormViewFactory = std::function<wxWindow*(wxWindow* parent)>;

// Registers (or replaces) the factory of a key such as "CAsciiTable_Dialog".
void RegisterFormView(const CString& key, FormViewFactory factory);
void UnregisterFormView(const CString& key);
BOOL HasFormView(const CString& key);
// A new view for the key as a child of the parent; an empty panel when no factory is registered.
wxWindow* CreateFormView(const CString& key, wxWindow* parent);
