#pragma once
// An array of object pointers that sorts itself, wholly or a range of it, with the library's Shell sort.
// It does not own its elements.

#include "foundation/containers/ArraySort.h"

class CSortableObArray : public CObArray
{
public:
    void Sort(const SortComparator<CObject>& compare);
    // Sorts count elements from start; a count of 0 or less does nothing.
    void Sort(int start, int count, const SortComparator<CObject>& compare);
};
