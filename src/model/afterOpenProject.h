#pragma once
// Sent after a project was opened.

#include "model/Spider.h"

class CafterOpenProject : public CSpider
{
    QV_VISITOR_CLASS_ID
};
