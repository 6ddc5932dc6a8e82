/*
 * Deletes a file from a repeating job: each run either marks itself for another run four seconds
 * later, or deletes the file and sets the shared done flag.
 */
#include "foundation/runtime/JobRemoveFile.h"

#include "foundation/files/FileOperation.h"
#include "foundation/runtime/JobList.h"
#include "foundation/runtime/MessagePump.h"

IMPLEMENT_DYNAMIC(CJobRemoveFile, CvgJob)

void CJobRemoveFile::Run()
{
    // Each run decides anew whether the job comes back, so it leaves the list once its work is done.
    SetRepeatFlag(FALSE);
    if (GetTickCount64() < m_notBefore)
    {
        MarkRepeat();
        return;
    }
    if (m_file.Exists())
    {
        if (!m_file.CanOpenForWrite())
        {
            MarkRepeat();
            return;
        }
        CFileOperation operation;
        operation.Delete(m_file);
    }
    m_done.SetDone();
}

BOOL CJobRemoveFile::Enqueue()
{
    return theJobList.AddJob(this);
}

void CJobRemoveFile::EnqueueAndWait()
{
    // The copy shares the flag, because the list may delete this job during the wait, after its
    // run or when merging it with a queued namesake.
    CJobDoneFlag done = m_done;
    if (Enqueue())
        done.WaitFor(this, theJobList);
}

void RemoveFileLater(const CFilename& file, int delayMs)
{
    auto* job = new CJobRemoveFile(file);
    job->SetNotBefore(GetTickCount64() + static_cast<ULONGLONG>(delayMs > 0 ? delayMs : 0));
    if (!theJobList.AppendJob(job))
        delete job;
}
