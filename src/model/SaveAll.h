#pragma once
// The last visitor of a paste: entries that keep state outside the tree hand themselves to the document.

#include "model/Spider.h"

class CSaveAll : public CSpider
{
    QV_VISITOR_CLASS_ID
};
