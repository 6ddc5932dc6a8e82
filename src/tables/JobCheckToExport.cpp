#include "tables/JobCheckToExport.h"

#include <set>
#include <string>
#include <vector>

#include "foundation/runtime/JobList.h"
#include "model/DocTemplate.h"
#include "model/ModelLog.h"
#include "model/TreeDocument.h"
#include "tables/ExportCheckAsciiTable.h"

CJobCheckToExport::CJobCheckToExport(std::function<BOOL()> isOn) : m_isOn(std::move(isOn)) {}

void CJobCheckToExport::Run()
{
    // Repeat first: whatever happens below, the check runs again a second later.
    MarkRepeat();
    if (m_isOn && m_isOn())
        CheckOpenProjects();
    else
        m_loggedFailures.clear();  // switched on again, a failure that still holds is news
    m_done.SetDone();
}

void CJobCheckToExport::CheckOpenProjects()
{
    std::vector<CTreeDocument*> documents;
    for (CDocument* document : GetOpenDocuments())
        if (auto* tree = dynamic_cast<CTreeDocument*>(document))
            documents.push_back(tree);

    // A failure that lasts fails every run in the same words, once a second. The log shows it once, and again when
    // its words change or after a run that did not fail so, as when its table converted. The export tables hand
    // their failures to the job rather than to the log; whatever else the run logs, as events pumped while a
    // large file is read, goes to the log untouched.
    std::set<std::string> failures;
    CExportCheckAsciiTable visitor;
    visitor.SetFailureReport(
        [&](const CString& sentence)
        {
            failures.insert(sentence.str());
            if (m_loggedFailures.count(sentence.str()) == 0)
                LogModelEventWithoutFile(kFailureLogType, sentence);
        });
    for (int pass = 0; pass < 2; ++pass)
    {
        visitor.SetPass(pass);
        for (CTreeDocument* document : documents)
            document->SendToRoot(&visitor);
    }
    m_loggedFailures = std::move(failures);
}

void CJobCheckToExport::Queue()
{
    theJobList.AddJob(this);
}

void CJobCheckToExport::QueueAndWait()
{
    // The list may delete the job once it has run: wait on a copy of the flag, not on the job's own.
    CJobDoneFlag done = m_done;
    Queue();
    done.WaitFor(this, theJobList);
}
