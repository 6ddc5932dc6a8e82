#include "tables/JobCheckToExport.h"

#include <vector>

#include "foundation/runtime/JobList.h"
#include "model/DocTemplate.h"
#include "model/TreeDocument.h"
#include "tables/ExportCheckAsciiTable.h"

CJobCheckToExport::CJobCheckToExport(std::function<BOOL()> isOn) : m_isOn(std::move(isOn)) {}

void CJobCheckToExport::Run()
{
    // Repeat first: whatever happens below, the check runs again a second later.
    MarkRepeat();
    if (m_isOn && m_isOn())
    {
        std::vector<CTreeDocument*> documents;
        for (CDocument* document : GetOpenDocuments())
            if (auto* tree = dynamic_cast<CTreeDocument*>(document))
                documents.push_back(tree);

        CExportCheckAsciiTable visitor;
        for (int pass = 0; pass < 2; ++pass)
        {
            visitor.SetPass(pass);
            for (CTreeDocument* document : documents)
                document->SendToRoot(&visitor);
        }
    }
    m_done.SetDone();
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
