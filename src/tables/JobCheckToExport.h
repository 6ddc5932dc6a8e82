#pragma once
// CJobCheckToExport: the automatic conversion. Every second, while automatic conversion is on, it gathers the
// newest modification time of the input files of all open projects and has every export table write its file
// when the file is missing or older than that time. A table that fails does not stop the others or the job, and
// its failure is logged once, not every second while it lasts.

#include <functional>
#include <memory>
#include <set>
#include <string>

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
    // The two passes over every open project, with the failures the last run logged left out of the log.
    void CheckOpenProjects();

    std::function<BOOL()> m_isOn;
    // The failure sentences of the last run; the log holds them already.
    std::set<std::string> m_loggedFailures;
    CJobDoneFlag m_done;
};
