#pragma once
// CAssistent_1: the assistant pane, a one-column list in which a tip shows its actions. While the pane exists
// it is theAssistantPane.

#include "shell/PaneServices.h"
#include "shell/views/PaneListctrl.h"
#include "shell/views/ShellPane.h"

class CAssistentListctrl : public CPaneListctrl
{
public:
    bool CreateList(wxWindow* parent, int controlId);

    virtual CString GetListName() const { return m_strName; }
    virtual void SetListName(const CString& name) { m_strName = name; }
    // Sends the documentation request up from the selected row's entry.
    void OnSelectionChanged() override;

private:
    CString m_strName = "AssistentListctrl";
};

class CAssistent_1 : public CShellPane, public IAssistantList
{
public:
    static constexpr int kListId = 100;

    explicit CAssistent_1(wxWindow* parent);
    ~CAssistent_1() override;

    void AppendRow(const CString& text, CObject* item) override;

    CAssistentListctrl& GetList() { return m_list; }

private:
    CAssistentListctrl m_list;
};
