#pragma once
// CDockLog: the docking pane "Historie" that shows the run's log. The main frame makes it, docks it at the
// bottom and sets theLogPane to it; the log hands it every new event, and the pane appends a row, scrolls it
// into view and emits its signal with a CLogSignalParameter so the frame can show the text in its status bar.
//
//     m_logPane = new CDockLog;
//     m_logPane->Create(this);
//     theLogPane = m_logPane;
//     m_statusSlot.Connect(handler, m_logPane->GetSignal());

#include <wx/panel.h>

#include "foundation/runtime/Signal.h"
#include "layout/VerticalLayout.h"
#include "platform/OleDateTime.h"
#include "platform/String.h"
#include "shell/LogListener.h"

class CLogCtrl;

class CDockLog : public wxPanel, public ILogListener
{
public:
    static constexpr int kListId = 1000;

    CDockLog() = default;
    ~CDockLog() override;
    CDockLog(const CDockLog&) = delete;
    CDockLog& operator=(const CDockLog&) = delete;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY);

    void OnLogEvent(CLogEvent* event) override;
    // Appends a row of the time ("??.??.????" for the date of an invalid time), the type and the description.
    void AddRow(const COleDateTime& time, const CString& type, const CString& description);
    CSignal* GetSignal() { return &m_signal; }
    // Sets the column captions again from the string table; a missing string leaves its caption.
    void RefreshColumnCaptions();
    CLogCtrl* GetList() const { return m_pList; }

    // The text the "Zeit" column shows for a time.
    static CString FormatTime(const COleDateTime& time);

private:
    void OnSize(wxSizeEvent& event);
    void OnPaint(wxPaintEvent& event);

    CSignal m_signal;
    BOOL m_bSized = FALSE;
    CLogCtrl* m_pList = nullptr;
    CVerticalLayout m_layout;
};
