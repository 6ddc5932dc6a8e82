#include "tables/SourceIndex.h"

#include "model/TreeEntry.h"

void CSourceIndex::Gather(CTreeEntry* asking, CSourceValues& values)
{
    if (!m_bBuilt)
    {
        m_bBuilt = true;
        if (asking)
            asking->SendToAll(this);
    }
    if (m_missingSourceRead.IsEmpty())
        if (const auto missing = m_missing.find(values.GetReference().str()); missing != m_missing.end())
            m_missingSourceRead = missing->second;
    const auto found = m_runs.find(values.GetReference().str());
    if (found == m_runs.end())
        return;
    for (const CSourceValues::Run& run : found->second)
        values.AppendRun(run.cells, run.column, run.firstRow, run.rowCount);
}

void CSourceIndex::Add(const CString& reference, const std::shared_ptr<const CTextCells>& cells, int column,
                       int firstRow, int rowCount)
{
    m_runs[reference.str()].push_back(CSourceValues::Run{cells, column, firstRow, rowCount});
}

void CSourceIndex::AddMissing(const CString& reference, const CString& file)
{
    // The first table in the walk names the file, as its values would come first.
    m_missing.try_emplace(reference.str(), file);
}
