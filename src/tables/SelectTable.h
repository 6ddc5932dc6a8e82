#pragma once
// CSelectTable: collects the identifier forms of the names of the input tables.

#include "model/Spider.h"
#include "platform/String.h"

class CSelectTable : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CStringArray& GetTables() { return m_tables; }

private:
    CStringArray m_tables;
};
