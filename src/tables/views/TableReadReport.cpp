#include "tables/views/TableReadReport.h"

#include <wx/frame.h>
#include <wx/statusbr.h>
#include <wx/toplevel.h>

#include "controls/WxConvert.h"
#include "model/ModelLog.h"
#include "tables/AsciiColumn.h"
#include "tables/SourceValues.h"
#include "tables/TableReadError.h"

namespace
{
// The failure that a report logged last and that no report has seen mended since. The log is one for every view.
CString& LoggedFailure()
{
    static CString logged;
    return logged;
}
}  // namespace

void TableReadReport::Report(const CString& fileName, const TableReadFailure& failure)
{
    const CString text = !failure ? CString() : CTableReadError(fileName, failure).GetErrorText();
    // Each fill of a preview would say it again; the log gets it once per file and reason.
    if (text == m_strReported)
        return;
    const CString withdrawn = m_strReported;
    m_strReported = text;
    // What this view said no longer holds, so the next time it happens is news for the log.
    if (!withdrawn.IsEmpty() && LoggedFailure() == withdrawn)
        LoggedFailure().Empty();
    if (text.IsEmpty())
        WithdrawFromStatusBar(withdrawn);
    else if (IsMissingSource(failure) || LoggedFailure() == text)
        // A name being typed names nothing until it is complete: the status line says so, the log would fill
        // with every name on the way. A failure that the log holds already stands in the status line again.
        ShowInStatusBar(text);
    else
    {
        LoggedFailure() = text;
        LogModelEventWithoutFile(kFailureLogType, text);
    }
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

CSourceValues GatherPreviewValues(CAsciiColumn& column, TableReadReport& report)
{
    try
    {
        CSourceValues values = column.GatherSourceValues();
        report.Report(CString(), {});
        return values;
    }
    catch (const CTableReadError& error)
    {
        report.Report(error.m_strFileName, error.GetFailure());
        return CSourceValues(column.GetSourceReference());
    }
}
