#pragma once
// The editor views of the session server and of its folders of users and of sessions: each edits the name.

#include "web/SessionServer.h"
#include "web/WebSessions.h"
#include "web/WebUsers.h"
#include "web/views/WebEntryView.h"

// One name field of an entry class with GetName and SetName.
template <typename TEntry, UINT titleId>
class CWebNameView : public CWebEntryView<TEntry>
{
public:
    static constexpr int kNameEdit = 1000;
    static constexpr int kNameLabel = 1001;

    CWebNameView() : CWebEntryView<TEntry>({{kNameEdit, "Name", WebFieldKind::Text, 140, 9999}}) {}

    UINT GetTitleId() const override { return titleId; }
    virtual CString GetNameValue() const { return this->GetRowText(0); }
    virtual void SetNameValue(const CString& name) { this->SetRowText(0, name); }

protected:
    CString EntryText(std::size_t) const override { return this->GetEntry()->GetName(); }
    void SetEntryText(std::size_t, const CString& text) override { this->GetEntry()->SetName(text); }
};

class CSessionServer_Dialog : public CWebNameView<CSessionServer, 19139>
{
};

class CWebUsers_Dialog : public CWebNameView<CWebUsers, 19114>
{
};

class CWebSessions_Dialog : public CWebNameView<CWebSessions, 19123>
{
};
