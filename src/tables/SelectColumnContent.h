#pragma once
// CSelectColumnContent: gathers the converted columns of one export table. The table sends it through its
// columns; each column appends its name to the names, stores its values as column number "counter" of the
// cells and moves the counter on, also when it found no values, so every column keeps its place.
//
// A column without formats hands its source values over as they are (Cells().SetColumnValues, no copy); a
// column with formats stores each converted text with Cells().SetCell.

#include "model/Spider.h"
#include "platform/String.h"
#include "tables/ColumnCells.h"
#include "tables/SourceIndex.h"

class CSelectColumnContent : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    virtual int GetLetzteZeileNichtKonvertieren() const { return m_nLetzteZeileNichtKonvertieren; }
    virtual void SetLetzteZeileNichtKonvertieren(int value) { m_nLetzteZeileNichtKonvertieren = value; }

    CStringArray& GetNames() { return m_names; }
    const CStringArray& GetNames() const { return m_names; }
    CColumnCells& Cells() { return m_cells; }
    // Where the columns of this conversion look up their source values (the project is walked once).
    CSourceIndex& Sources() { return m_sources; }
    const CColumnCells& Cells() const { return m_cells; }
    int GetColumnCounter() const { return m_nColumnCounter; }
    void SetColumnCounter(int counter) { m_nColumnCounter = counter; }

    // Whether formatted columns defer their conversion to the writer (see CColumnCells::DeferColumn) instead of
    // keeping every converted text: the file export sets it, the previews do not.
    bool GetDeferFormatting() const { return m_bDeferFormatting; }
    void SetDeferFormatting(bool defer) { m_bDeferFormatting = defer; }

    // How many of n source values a column converts: the last one is left out when the flag is set.
    int ValuesToConvert(int n) const { return m_nLetzteZeileNichtKonvertieren && n > 0 ? n - 1 : n; }
    // The column's part of the answer: its name, the counter moved on.
    void FinishColumn(const CString& name)
    {
        m_names.Add(name);
        ++m_nColumnCounter;
    }

private:
    CStringArray m_names;
    CColumnCells m_cells;
    CSourceIndex m_sources;
    int m_nColumnCounter = 0;
    int m_nLetzteZeileNichtKonvertieren = 0;
    bool m_bDeferFormatting = false;
};
