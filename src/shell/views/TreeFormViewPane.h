#pragma once
// CTreeFormViewPane: lets the project tree drive an entry's editor view (CTreeFormView) through the editor
// pane port: entry and initial update, validation, saving, the changed flag and commands.

#include "shell/views/FormViewRegistry.h"

class CTreeFormView;

class CTreeFormViewPane : public IEditorPane
{
public:
    explicit CTreeFormViewPane(CTreeFormView* view) : m_pView(view) {}

    CTreeFormView* GetView() const { return m_pView; }
    void SetEditedEntry(CTreeEntry* entry, CProjectTree* tree) override;
    BOOL CanLeave() override;
    void SaveToEntry() override;
    BOOL IsChanged() const override;
    void SetChanged(BOOL changed) override;
    void EnableControls(BOOL enable) override;
    BOOL OnPaneCommand(UINT commandId) override;

private:
    CTreeFormView* m_pView;
};
