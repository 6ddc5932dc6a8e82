/*
 * Self-test of CUniqueList over int pointers, which compare by address, so equal numbers stored at
 * different addresses would stay distinct.
 */
#include "foundation/containers/UniqueList.h"

namespace
{
// Turns the list into the pointed-to values in list order, so each check can compare a whole
// sequence.
std::vector<int> Contents(const CUniqueList<int*>& list)
{
    std::vector<int> values;
    list.ForEach([&values](int* const& value) { values.push_back(*value); });
    return values;
}
}  // namespace

BOOL CTest_Unique::Test_Unique()
{
    int numbers[] = {1, 2, 3, 4};
    int never = 0;
    CUniqueList<int*> list;
    list.Add(&numbers[0]);
    list.Add(&numbers[1]);
    list.Add(&numbers[2]);
    // A second Add of the same pointer is ignored, leaving 1, 2, 3.
    list.Add(&numbers[0]);
    if (Contents(list) != std::vector<int>{1, 2, 3})
        return FALSE;
    list.InsertAt(&numbers[3], 1);
    if (Contents(list) != std::vector<int>{1, 4, 2, 3})
        return FALSE;
    if (!list.Contains(&numbers[0]) || list.Contains(&never))
        return FALSE;
    list.RemoveAt(1);
    if (Contents(list) != std::vector<int>{1, 2, 3})
        return FALSE;
    // Clear empties the index map too, so all four pointers can be added again; their values sum
    // to 10.
    list.Clear();
    for (int& number : numbers)
        list.Add(&number);
    int sum = 0;
    list.ForEach([&sum](int* const& value) { sum += *value; });
    return sum == 10;
}

REGISTER_SELFTEST(CTest_Unique, Test_Unique)
