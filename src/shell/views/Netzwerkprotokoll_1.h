#pragma once
// CNetzwerkprotokoll_1: the network log pane, one row per network event (name, time, detail). Other parts
// write to it through theNetworkLogPane once a frame has created the pane and set that pointer.

#include "shell/PaneServices.h"
#include "shell/views/PaneListctrl.h"
#include "shell/views/ShellPane.h"

class CNetzwerkprotokollListctrl : public CPaneListctrl
{
public:
    bool CreateList(wxWindow* parent, int controlId);
};

class CNetzwerkprotokoll_1 : public CShellPane, public INetworkLogPane
{
public:
    static constexpr int kListId = 100;

    explicit CNetzwerkprotokoll_1(wxWindow* parent);
    ~CNetzwerkprotokoll_1() override;

    // Appends a row with only the detail column set.
    void AddLine(const CString& text) override;
    // Appends a row with the name, the current time and the detail.
    void AddEntry(const CString& name, const CString& detail) override;
    bool IsPaneShown() const override { return IsShownOnScreen(); }

    CNetzwerkprotokollListctrl& GetList() { return m_list; }

private:
    void AppendRow(const CString& name, const CString& time, const CString& detail);

    CNetzwerkprotokollListctrl m_list;
};
