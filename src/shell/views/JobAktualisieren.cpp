#include "shell/views/JobAktualisieren.h"

#include <wx/utils.h>

#include "foundation/runtime/JobList.h"

void CJobAktualisieren::Run()
{
    wxBeginBusyCursor();
    wxEndBusyCursor();
    m_done.SetDone();
}

void CJobAktualisieren::Queue()
{
    theJobList.AddJob(this);
}

void CJobAktualisieren::QueueAndWait()
{
    // The list deletes the job once it has run: wait on a copy of the flag, not on the job's own.
    CJobDoneFlag done = m_done;
    Queue();
    done.WaitFor(this, theJobList);
}
