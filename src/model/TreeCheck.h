#pragma once
// Runs every entry's consistency check.

#include "model/Spider.h"

class CTreeCheck : public CSpider
{
    QV_VISITOR_CLASS_ID
};
