#pragma once
// Tells every entry of a pasted subtree that it is a new copy (OnCopyCreated).

#include "model/Spider.h"

class CspCopyCreated : public CSpider
{
    QV_VISITOR_CLASS_ID
};
