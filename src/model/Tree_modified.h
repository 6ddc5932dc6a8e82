#pragma once
// Tells the ancestors that an entry was modified or removed; it travels to the root.

#include "model/ToTop.h"

class CTree_modified : public CToTop
{
    QV_VISITOR_CLASS_ID
};
