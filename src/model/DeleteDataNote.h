#pragma once
// Deletes the data note of every entry it meets.

#include "model/Spider.h"

class CDeleteDataNote : public CSpider
{
    QV_VISITOR_CLASS_ID
};
