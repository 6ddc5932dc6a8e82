#pragma once
// Deleting a file once nothing holds it open any more: the job retries every four seconds until the file is
// free (then deletes it) or gone.

#include "foundation/files/Filename.h"
#include "foundation/runtime/Job.h"

class CJobRemoveFile : public CvgJob
{
    DECLARE_DYNAMIC(CJobRemoveFile)

public:
    explicit CJobRemoveFile(const CFilename& file = CFilename()) : m_file(file) {}

    void Run() override;
    CString GetName() const override { return "JobRemoveFile"; }
    int GetDelay() const override { return 4000; }

    virtual CFilename GetFile() const { return m_file; }
    virtual void SetFile(const CFilename& file) { m_file = file; }
    // The job does nothing before the tick count (GetTickCount64) has reached this value.
    virtual ULONGLONG GetNotBefore() const { return m_notBefore; }
    virtual void SetNotBefore(ULONGLONG tick) { m_notBefore = tick; }
    // Queues the job on the global list by name.
    virtual BOOL Enqueue();
    // Queues it, then processes messages until the file is deleted or gone.
    virtual void EnqueueAndWait();
    // TRUE once the file is deleted or was found gone.
    BOOL IsDone() const { return m_done.IsDone(); }

private:
    CFilename m_file;
    ULONGLONG m_notBefore = 0;
    CJobDoneFlag m_done;
};

// Queues a new job that deletes the file once the delay has passed and the file is free. Several files may
// wait at the same time.
void RemoveFileLater(const CFilename& file, int delayMs);
