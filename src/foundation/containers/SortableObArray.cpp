/*
 * Both Sort overloads pass the array to the Shell sort helpers, either whole or as a start and a
 * count.
 */
#include "foundation/containers/SortableObArray.h"

void CSortableObArray::Sort(const SortComparator<CObject>& compare)
{
    ShellSort<CObject>(*this, compare);
}

void CSortableObArray::Sort(int start, int count, const SortComparator<CObject>& compare)
{
    ShellSortRange<CObject>(*this, start, count, compare);
}
