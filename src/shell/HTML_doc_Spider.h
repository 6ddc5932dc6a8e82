#pragma once
// A visitor that collects the HTML documentation of a subtree.

#include "model/Spider.h"

class CHTML_doc_Spider : public CSpider
{
    QV_VISITOR_CLASS_ID
};
