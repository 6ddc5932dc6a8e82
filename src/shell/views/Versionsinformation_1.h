#pragma once
// CVersionsinformation_1: the version information pane, which shows an entry's tree label and the date of its
// last change. Other parts reach it through theVersionPane once a frame has created it and set that pointer.

#include "shell/PaneServices.h"
#include "shell/views/PaneListctrl.h"
#include "shell/views/ShellPane.h"

class CVersionsinformationListctrl : public CPaneListctrl
{
public:
    bool CreateList(wxWindow* parent, int controlId);
};

class CVersionsinformation_1 : public CShellPane, public IVersionPane
{
public:
    static constexpr int kListId = 100;

    explicit CVersionsinformation_1(wxWindow* parent);
    ~CVersionsinformation_1() override;

    // Replaces the rows by the entry's label and the note's change date; either may be null.
    void ShowEntry(CTreeEntry* entry, const CDataNote* note) override;

    CVersionsinformationListctrl& GetList() { return m_list; }

private:
    CVersionsinformationListctrl m_list;
};
