#pragma once
// Sent after a project was saved.

#include "model/Spider.h"

class CafterSaveProject : public CSpider
{
    QV_VISITOR_CLASS_ID
};
