#pragma once
// Sent after a project was opened; the import definitions answer it.

#include "model/Spider.h"

class Cafter_Open_Project : public CSpider
{
    QV_VISITOR_CLASS_ID
};
