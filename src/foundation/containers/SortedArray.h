#pragma once
// An array of T pointers that sorts itself with the library's Shell sort. It does not own its elements.

#include "foundation/containers/ArraySort.h"

template <typename T>
class CSortedArray : public CTypedPtrArray<CObArray, T*>
{
public:
    void Sort(const SortComparator<T>& compare) { ShellSort<T>(*this, compare); }
};
