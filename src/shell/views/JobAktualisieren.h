#pragma once
// CJobAktualisieren: a short deferred job that lets the window catch up after a project was loaded: it shows
// the wait cursor and takes it away again at once.

#include "foundation/runtime/Job.h"

class CJobAktualisieren : public CvgJob
{
public:
    void Run() override;
    CString GetName() const override { return "Aktualisieren"; }
    int GetDelay() const override { return 100; }
    // Queues the job on theJobList.
    virtual void Queue();
    // Queues the job and waits, processing messages, until it has run.
    virtual void QueueAndWait();

    BOOL IsDone() const { return m_done.IsDone(); }

private:
    CJobDoneFlag m_done;
};
