#pragma once
// CMeldungen: the message pane, a list of messages about project entries, newest on top. The global message
// operations reach it through theMessagePane once a frame has created it and set that pointer.

#include "layout/VerticalLayout.h"
#include "shell/PaneServices.h"
#include "shell/views/MeldungListctrl.h"
#include "shell/views/ShellPane.h"

class CMeldungen : public CShellPane, public IMessagePane
{
public:
    static constexpr int kListId = 1000;

    explicit CMeldungen(wxWindow* parent);
    ~CMeldungen() override;

    // Inserts the row on top; a key that marks an error (IsErrorMessageKey) also raises the error window.
    void AddMessage(const CString& key, const CString& text, CTreeEntry* entry) override;
    void RemoveMessages(const CString& key, CTreeEntry* entry) override;
    void ClearMessages() override;

    CMeldungListctrl& GetList() { return m_list; }

protected:
    void ArrangeControls(int width, int height) override;

private:
    CMeldungListctrl m_list;
    CVerticalLayout m_layout;
};
