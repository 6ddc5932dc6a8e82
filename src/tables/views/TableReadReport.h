#pragma once
// TableReadReport: tells the user why a view's preview shows an input table empty. The input table's view and the
// previews of the columns and their formats say it alike, in the conversion's words: a file that is there but cannot
// be read goes into the log, and with it into the status bar; a file that is not there goes into the status bar
// alone. Each view keeps one report, which says a failure once and takes it back once the file reads again.

#include "platform/String.h"

class CSourceValues;
class CTreeEntry;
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

// Sends the visitor from the entry through the whole project, as the conversion gathers a column's values. A table
// whose file is there but cannot be read ends the gathering: the preview then shows no values, and the report says
// why, where the conversion would fail.
void GatherPreviewValues(CTreeEntry& from, CSourceValues& values, TableReadReport& report);
