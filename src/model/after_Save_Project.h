#pragma once
// Sent after a project was saved; the export definitions answer it.

#include "model/Spider.h"

class Cafter_Save_Project : public CSpider
{
    QV_VISITOR_CLASS_ID
};
