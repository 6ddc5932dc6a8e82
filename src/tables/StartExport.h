#pragma once
// CStartExport: makes every export table it meets write its output file (the ribbon's conversion command).

#include "model/Spider.h"

class CStartExport : public CSpider
{
    QV_VISITOR_CLASS_ID
};
