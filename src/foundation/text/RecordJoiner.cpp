/*
 * Feeds each line plus a line feed to the splitting loop, drops a record left open at the end, and
 * hands out completed records.
 */
#include "foundation/text/RecordJoiner.h"

#include <utility>

bool CRecordJoiner::AddLine(std::string_view line)
{
    m_loop.Feed(line);
    m_loop.Feed("\n");
    return m_record.complete;
}

bool CRecordJoiner::Finish()
{
    const bool closed = m_loop.Finish();
    if (!closed)
        m_record.text.clear();
    return closed;
}

std::string CRecordJoiner::TakeRecord()
{
    m_record.complete = false;
    return std::exchange(m_record.text, std::string());
}
