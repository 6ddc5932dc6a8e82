#pragma once
// Sorting and typed access for arrays of object pointers. The sorts are Shell sorts with the gaps
// 1, 4, 13, 40, ... (h = 3h + 1), used below the element count in descending order; a quick sort over the
// same kind of comparator stands beside them. A comparator gives below 0 when a goes before b, 0 when they
// are equal and above 0 when a goes after b; two elements change places only when the later one compares
// below the earlier one. Elements are handed to the comparator cast to T, or as null when they are no T.
// An empty comparator throws std::bad_function_call when the sort first calls it.

#include <deque>
#include <functional>
#include <utility>

#include "foundation/containers/InvalidArgException.h"
#include "platform/ObArray.h"
#include "platform/SelfTest.h"

template <typename T>
using SortComparator = std::function<int(T*, T*)>;

// The Shell sort over positions 0..count-1 with the gaps 1, 4, 13, 40, ...: compare(later, earlier) below 0 makes
// swap(earlier, later) exchange the two, so equal elements keep their order.
template <typename Compare, typename Swap>
void ShellSortPositions(int count, Compare compare, Swap swap)
{
    long long h = 1;
    while (count >= h)
        h = 3 * h + 1;
    while (h > 2)
    {
        h /= 3;
        if (h >= count)
            continue;
        const int gap = static_cast<int>(h);
        for (int i = gap; i < count; ++i)
        {
            for (int j = i - gap; j >= 0; j -= gap)
            {
                if (compare(j + gap, j) >= 0)
                    break;
                swap(j, j + gap);
            }
        }
    }
}

// Sorts count elements of the array from start.
template <typename T>
void ShellSortRange(CObArray& array, int start, int count, const SortComparator<T>& compare)
{
    if (count <= 0)
        return;
    if (start < 0 || start > array.GetSize() - count)
        ThrowInvalidArgException();
    ShellSortPositions(
        count,
        [&](int later, int earlier) {
            return compare(dynamic_cast<T*>(array.GetAt(start + later)),
                           dynamic_cast<T*>(array.GetAt(start + earlier)));
        },
        [&](int a, int b) { std::swap(array.ElementAt(start + a), array.ElementAt(start + b)); });
}

template <typename T>
void ShellSort(CObArray& array, const SortComparator<T>& compare)
{
    ShellSortRange<T>(array, 0, array.GetSize(), compare);
}

// Quick sort of half-open ranges [begin, end) of an array; the first element of a range is its pivot.
template <typename T>
class CQuickSorter
{
public:
    CQuickSorter(CObArray& array, SortComparator<T> compare) : m_array(array), m_compare(std::move(compare)) {}

    void QuickSort(int begin, int end)
    {
        CheckRange(begin, end);
        while (end - begin > 1)
        {
            const int pivot = QuickSortPartition(begin, end);
            // The two sides are independent, so recursing into the smaller one keeps the stack shallow
            // without changing the result.
            if (pivot - begin < end - pivot - 1)
            {
                QuickSort(begin, pivot);
                begin = pivot + 1;
            }
            else
            {
                QuickSort(pivot + 1, end);
                end = pivot;
            }
        }
    }

    // Moves the elements below the pivot in front of it and returns the pivot's new index.
    int QuickSortPartition(int begin, int end)
    {
        if (end <= begin)
            ThrowInvalidArgException();
        CheckRange(begin, end);
        T* pivot = dynamic_cast<T*>(m_array.GetAt(begin));
        int s = begin;
        for (int j = begin + 1; j < end; ++j)
        {
            if (m_compare(dynamic_cast<T*>(m_array.GetAt(j)), pivot) < 0)
            {
                ++s;
                std::swap(m_array.ElementAt(s), m_array.ElementAt(j));
            }
        }
        std::swap(m_array.ElementAt(begin), m_array.ElementAt(s));
        return s;
    }

private:
    void CheckRange(int begin, int end) const
    {
        if (end > begin && (begin < 0 || end > m_array.GetSize()))
            ThrowInvalidArgException();
    }

    CObArray& m_array;
    SortComparator<T> m_compare;
};

template <typename T>
void QuickSort(CObArray& array, const SortComparator<T>& compare)
{
    CQuickSorter<T>(array, compare).QuickSort(0, array.GetSize());
}

inline bool HasItems(const CObArray* array)
{
    return array && array->GetSize() > 0;
}

inline bool IsValidIndex(const CObArray* array, int index)
{
    return array && index >= 0 && index < array->GetSize();
}

// Element 0 as a T, or null when there is no array, no element, or the element is no T.
template <typename T>
T* FirstItem(const CObArray* array)
{
    return HasItems(array) ? dynamic_cast<T*>(array->GetAt(0)) : nullptr;
}

// The element as a T, or null when there is no array or the index is not below the count. A negative
// index is a caller error and throws.
template <typename T>
T* ItemAt(const CObArray* array, int index)
{
    if (index < 0)
        ThrowInvalidArgException();
    return IsValidIndex(array, index) ? dynamic_cast<T*>(array->GetAt(index)) : nullptr;
}

class CTest_TestSortedArray : public CSelfTestBase
{
public:
    BOOL Test_TestSortedArray();
};

class CTest_TestSortString : public CSelfTestBase
{
public:
    BOOL Test_TestSortString();
};

class CTest_TestSortObArray : public CSelfTestBase
{
public:
    BOOL Test_TestSortObArray();
};

class CTest_TestQuickSort : public CSelfTestBase
{
public:
    BOOL Test_TestQuickSort();
};

class CTest_FirstItem : public CSelfTestBase
{
public:
    BOOL Test_FirstItem();
};

class CTest_ItemAt : public CSelfTestBase
{
public:
    BOOL Test_ItemAt();
};

// A double-ended queue used as a last-in-first-out list at its front.
class CTest_LIFO : public CSelfTestBase
{
public:
    BOOL Test_LIFO();
};

// The same queue used as a stack at its back.
class CTest_Stack : public CSelfTestBase
{
public:
    BOOL Test_Stack();
};
