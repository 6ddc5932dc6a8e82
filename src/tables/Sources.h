#pragma once
// CSources: collects the column references of every input table ("Table.Column"), to fill the source list
// of a column's editor view.

#include "model/Spider.h"
#include "platform/String.h"

class CSources : public CSpider
{
    QV_VISITOR_CLASS_ID

public:
    CStringArray& GetReferences() { return m_references; }

private:
    CStringArray m_references;
};
