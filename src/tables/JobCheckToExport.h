#pragma once
// CJobCheckToExport: the automatic conversion. Every second, while automatic conversion is on, it gathers the
// newest modification time of the input files of all open projects and has every export table write its file
// when the file is missing or older than that time. A table that fails does not stop the others or the job.

#include <functional>
#include <memory>

#include "foundation/runtime/Job.h"

class CJobCheckToExport : public CvgJob
{
public:
    // isOn answers whether automatic conversion is on; it is asked at every run.
    explicit CJobCheckToExport(std::function<BOOL()> isOn);

    void Run() override;
    CString GetName() const override { return "CheckToExport"; }
    int GetDelay() const override { return 1000; }
    virtual void Queue();
    // Queues the job and waits, processing messages, until it has run.
    virtual void QueueAndWait();

    BOOL IsDone() const { return m_done.IsDone(); }

private:
    std::function<BOOL()> m_isOn;
    CJobDoneFlag m_done;
};
