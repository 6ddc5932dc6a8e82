#pragma once
// A documentation request towards the root.

#include "model/ToTop.h"

class CDokTop : public CToTop
{
    QV_VISITOR_CLASS_ID
};
