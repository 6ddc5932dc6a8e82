#pragma once
// Recomputes every entry's derived values.

#include "model/Spider.h"

class CReCalculate : public CSpider
{
    QV_VISITOR_CLASS_ID
};
