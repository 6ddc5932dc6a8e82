#pragma once
// The documentation request of the panes, sent from the entry of a double-clicked row.

#include "model/ToTop.h"

class CDok : public CToTop
{
    QV_VISITOR_CLASS_ID
};
