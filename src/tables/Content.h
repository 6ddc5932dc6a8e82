#pragma once
// CContent: a request that climbs to the input table above it and receives that table's current cells.

#include <memory>

#include "model/ToTop.h"
#include "tables/TextCells.h"

class CContent : public CToTop
{
    QV_VISITOR_CLASS_ID

public:
    void SetTable(std::shared_ptr<const CTextCells> table) { m_table = std::move(table); }
    const CTextCells* GetTable() const { return m_table.get(); }
    int GetColumnCount() const { return m_table ? m_table->GetMaxColumnCount() : 0; }
    int GetRowCount() const { return m_table ? m_table->GetRowCount() : 0; }
    CString GetCell(int column, int row) const { return m_table ? m_table->GetCell(column, row) : CString(); }

private:
    std::shared_ptr<const CTextCells> m_table;
};
