#pragma once
// The main-axis distribution shared by the two linear layouts: every visible, unsettled item gets an equal
// share of the available length; an item whose share is above its maximum (first pass) or below its minimum
// (second pass) is fixed there, its length taken from what is available, and the sharing starts again.
// Hidden items get length 0. The remainder of the division is dropped.

#include "platform/ObArray.h"

class CLayoutItem;
class CWnd;

enum class ELayoutAxis
{
    Horizontal,  // widths
    Vertical     // heights
};

void DistributeLinear(const CTypedPtrArray<CObArray, CLayoutItem*>& items, CWnd* window, int available,
                      ELayoutAxis axis);
