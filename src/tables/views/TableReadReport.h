#pragma once
// TableReadReport: tells the user why a view's preview shows an input table empty. The input table's view and the
// previews of the columns and their formats say it alike, in the conversion's words: a file that is there but cannot
// be read goes into the log, and with it into the status bar; a file that is not there goes into the status bar
// alone. Each view keeps one report, which says a failure once and takes it back once the file reads again; a failure
// that another view's report has just logged is not logged again (leaving a view refreshes it, and the next view
// then finds the same file broken).

#include "platform/String.h"

class CAsciiColumn;
class CSourceValues;
class wxStatusBar;
class wxWindow;
struct TableReadFailure;

class TableReadReport
{
public:
    // The view whose frame's status bar shows the failures.
    explicit TableReadReport(wxWindow* view) : m_pView(view) {}

    // Says why the file gave no cells; an empty failure (the file reads, or the table has no file name yet) takes the
    // message out of the status bar again.
    void Report(const CString& fileName, const TableReadFailure& failure);

private:
    // The frame's status bar; null outside a frame that has one.
    wxStatusBar* FrameStatusBar() const;
    void ShowInStatusBar(const CString& failure) const;
    void WithdrawFromStatusBar(const CString& failure) const;

    wxWindow* m_pView;
    // The failure last said; empty while the file reads.
    CString m_strReported;
};

// The values the conversion takes for the column: those its reference names (the Source, or the position while the
// column takes its source by position), looked up as the conversion looks them up. Where the conversion would fail
// on an input file, the preview shows no values, and the report says why.
CSourceValues GatherPreviewValues(CAsciiColumn& column, TableReadReport& report);
