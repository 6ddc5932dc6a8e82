/*
 * Maps each reference to its runs by sending the index through the project once, then answers
 * every column's lookup from that map.
 */
#include "tables/SourceIndex.h"

#include "model/TreeEntry.h"

void CSourceIndex::Build(CTreeEntry* asking)
{
    if (m_bBuilt)
        return;
    // What the tables before a failing one entered is no answer on its own.
    m_runs.clear();
    if (asking)
        asking->SendToAll(this);
    // Set only after the walk returned, so a throwing table leaves the index unbuilt and the next
    // Build clears and walks again.
    m_bBuilt = true;
}

void CSourceIndex::Gather(CTreeEntry* asking, CSourceValues& values)
{
    Build(asking);
    const auto found = m_runs.find(values.GetReference().str());
    if (found == m_runs.end())
        return;
    for (const CSourceValues::Run& run : found->second)
        values.AppendRun(run.cells, run.column, run.firstRow, run.rowCount);
}

void CSourceIndex::Add(const CString& reference, const std::shared_ptr<const CTextCells>& cells, int column,
                       int firstRow, int rowCount)
{
    // Runs pile up in walk order, keeping the walk's answer order.
    m_runs[reference.str()].push_back(CSourceValues::Run{cells, column, firstRow, rowCount});
}
