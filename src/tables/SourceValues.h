#pragma once
// CSourceValues: gathers the values of one source column. A column sends it through the whole project with
// its column reference; every input table that knows the reference appends the values of its matching
// columns. The values are not copied: each table appends a run (its cells, the column, the rows), which
// stays valid for as long as the visitor lives, even when the table rereads its file meanwhile. A conversion
// asks a CSourceIndex instead, which every source answers with the same values for all its references at once.

#include <memory>
#include <string_view>
#include <vector>

#include "model/Spider.h"
#include "platform/String.h"
#include "tables/TextCells.h"

class CSourceValues : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    // Consecutive values of one column of one table.
    struct Run
    {
        std::shared_ptr<const CTextCells> cells;
        int column = 0;
        int firstRow = 0;
        int rowCount = 0;
    };

    CSourceValues() = default;
    explicit CSourceValues(const CString& reference) : m_strReference(reference) {}

    const CString& GetReference() const { return m_strReference; }
    void SetReference(const CString& reference) { m_strReference = reference; }

    // The number of values gathered.
    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    // Value i in gathering order; empty out of range. The view lives as long as this visitor.
    std::string_view GetView(int index) const;
    CString GetAt(int index) const { return CString(std::string(GetView(index))); }
    // Calls f(std::string_view) for the first count values in order (all of them for -1).
    template <typename F>
    void ForEach(F&& f, int count = -1) const
    {
        int left = count < 0 ? m_nCount : count;
        for (const Run& run : m_runs)
            for (int row = run.firstRow; row < run.firstRow + run.rowCount && left > 0; ++row, --left)
                f(run.cells->Cell(run.column, row));
    }
    // Reads the values one after the other, as ForEach does, for a caller that takes them one at a time.
    class Cursor
    {
    public:
        explicit Cursor(const CSourceValues& values) : m_values(&values) {}
        // The next value; empty past the last one.
        std::string_view Next()
        {
            const std::vector<Run>& runs = m_values->m_runs;
            while (m_run < runs.size() && m_offset >= runs[m_run].rowCount)
            {
                ++m_run;
                m_offset = 0;
            }
            if (m_run >= runs.size())
                return {};
            const Run& run = runs[m_run];
            return run.cells->Cell(run.column, run.firstRow + m_offset++);
        }

    private:
        const CSourceValues* m_values;
        std::size_t m_run = 0;
        int m_offset = 0;
    };

    // All values as texts (for the previews).
    void GetValues(CStringArray& values) const;

    // Appends the rows [firstRow, firstRow + rowCount) of one column; a missing cell reads as "".
    void AppendRun(std::shared_ptr<const CTextCells> cells, int column, int firstRow, int rowCount);
    // Appends one value of its own.
    void AppendValue(const CString& value);
    const std::vector<Run>& GetRuns() const { return m_runs; }

private:
    CString m_strReference;
    std::vector<Run> m_runs;
    std::shared_ptr<CTextCells> m_ownValues;  // values appended one by one, one per row
    int m_nCount = 0;
};
