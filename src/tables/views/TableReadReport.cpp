#include "tables/views/TableReadReport.h"

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include "controls/WxConvert.h"
#include "model/ModelLog.h"
#include "model/TreeEntry.h"
#include "tables/SourceValues.h"
#include "tables/TableReadError.h"

void TableReadReport::Report(const CString& fileName, const TableReadFailure& failure)
{
    const CString text = !failure ? CString() : CTableReadError(fileName, failure).GetErrorText();
    // Each fill of a preview would say it again; the log gets it once per file and reason.
    if (text == m_strReported)
        return;
    const CString withdrawn = m_strReported;
    m_strReported = text;
    if (text.IsEmpty())
        WithdrawFromStatusBar(withdrawn);
    else if (IsMissingSource(failure))
        // A name being typed names nothing until it is complete: the status line says so, the log would fill
        // with every name on the way.
        ShowInStatusBar(text);
    else
        LogModelEventWithoutFile(kFailureLogType, text);
}

wxStatusBar* TableReadReport::FrameStatusBar() const
{
    auto* frame = wxDynamicCast(wxGetTopLevelParent(m_pView), wxFrame);
    return frame ? frame->GetStatusBar() : nullptr;
}

void TableReadReport::ShowInStatusBar(const CString& failure) const
{
    if (wxStatusBar* bar = FrameStatusBar())
        bar->SetStatusText(WxFromCString(failure));
}

void TableReadReport::WithdrawFromStatusBar(const CString& failure) const
{
    // The status bar shows the newest log event; a failure that no longer holds must not stand there as if it
    // did. The log keeps it, and a newer event in the bar stays.
    wxStatusBar* bar = FrameStatusBar();
    if (bar && CStringFromWx(bar->GetStatusText()) == failure)
        bar->SetStatusText(wxString());
}

void GatherPreviewValues(CTreeEntry& from, CSourceValues& values, TableReadReport& report)
{
    try
    {
        from.SendToAll(&values);
    }
    catch (const CTableReadError& error)
    {
        // What the tables before the failing one gave would be a part passed off as the whole.
        values = CSourceValues(values.GetReference());
        report.Report(error.m_strFileName, error.GetFailure());
        return;
    }
    report.Report(CString(), {});
}
