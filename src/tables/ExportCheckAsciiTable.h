#pragma once
// CExportCheckAsciiTable: the automatic conversion's visitor. In pass 0 the input tables raise the newest
// input time to their files' modification times; in pass 1 every export table whose output is missing or
// older than that time writes its file. A table that fails hands its sentence to the sender, which decides
// what the log gets.

#include <functional>
#include <utility>

#include "model/ModelLog.h"
#include "model/Spider.h"
#include "platform/OleDateTime.h"

class CExportCheckAsciiTable : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    int GetPass() const { return m_nPass; }
    void SetPass(int pass) { m_nPass = pass; }
    const COleDateTime& GetNewestInput() const { return m_newestInput; }
    // Takes the time when it is later, or when either of the two is not valid.
    void RaiseNewestInput(const COleDateTime& time)
    {
        if (time.GetStatus() != COleDateTime::valid || m_newestInput.GetStatus() != COleDateTime::valid ||
            time > m_newestInput)
            m_newestInput = time;
    }
    void SetNewestInput(const COleDateTime& time) { m_newestInput = time; }

    // Receives the sentence of every export that failed in pass 1 ("Datei ... nicht erstellt: ...").
    using FailureReport = std::function<void(const CString& sentence)>;
    void SetFailureReport(FailureReport report) { m_report = std::move(report); }
    // To the sender's report; without one the sentence goes to the log as a failure.
    void ReportFailure(const CString& sentence) const
    {
        if (m_report)
            m_report(sentence);
        else
            LogModelEventWithoutFile(kFailureLogType, sentence);
    }

private:
    FailureReport m_report;
    int m_nPass = 0;
    COleDateTime m_newestInput{2000, 1, 1, 0, 0, 0};
};
