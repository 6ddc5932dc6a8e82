/*
 * Exercises the object-array sorting helpers: ShellSort and QuickSort on a CObArray, range sorts
 * on CSortableObArray, the typed comparator of CSortedArray and the typed item accessors. Values
 * owns the CValue objects, and FillInto only appends raw pointers, so each Values must outlive the
 * array filled from it. Each CValue keeps its input position in m_tag, which lets a test see which
 * element a sort moved. ValuesOf reads the values back so they can be compared with the result of
 * std::sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

#include "foundation/containers/ArraySort.h"
#include "foundation/containers/SortableObArray.h"
#include "foundation/containers/SortedArray.h"

namespace
{
class CValue : public CObject
{
public:
    explicit CValue(int value, int tag = 0) : m_value(value), m_tag(tag) {}
    int m_value;
    int m_tag;  // tells equal values apart
};

class COther : public CObject
{
};

// Three-way compare by value only, so elements with equal values but different tags compare as 0.
int CompareValues(CValue* a, CValue* b)
{
    return a->m_value < b->m_value ? -1 : (a->m_value > b->m_value ? 1 : 0);
}

// Owns the values that an array points to.
struct Values
{
    std::vector<std::unique_ptr<CValue>> items;

    explicit Values(const std::vector<int>& values)
    {
        for (std::size_t i = 0; i < values.size(); ++i)
            items.push_back(std::make_unique<CValue>(values[i], static_cast<int>(i)));
    }
    void FillInto(CObArray& array) const
    {
        for (const auto& item : items)
            array.Add(item.get());
    }
};

// Casts every element to CValue without checking, so only arrays filled from Values may be passed.
std::vector<int> ValuesOf(const CObArray& array)
{
    std::vector<int> values;
    for (CObject* element : array)
        values.push_back(static_cast<CValue*>(element)->m_value);
    return values;
}

TEST(ArraySort, ShellSortAndQuickSortSortEveryPermutationShape)
{
    // A fixed seed gives the same random inputs on every run.
    std::mt19937 random(7);
    // The hand-written shapes are empty, single, reversed, already sorted and all-equal inputs,
    // and the random ones are added after them.
    std::vector<std::vector<int>> inputs = {{}, {1}, {2, 1}, {3, 3, 3}, {5, 4, 3, 2, 1}, {1, 2, 3, 4, 5, 6, 7}};
    for (int size : {13, 40, 41, 200})
    {
        std::vector<int> values(size);
        for (int& v : values)
            v = static_cast<int>(random() % 17);  // many duplicates
        inputs.push_back(values);
    }
    for (const auto& input : inputs)
    {
        std::vector<int> expected = input;
        std::sort(expected.begin(), expected.end());

        Values shellValues(input);
        CObArray shellArray;
        shellValues.FillInto(shellArray);
        ShellSort<CValue>(shellArray, CompareValues);
        EXPECT_EQ(ValuesOf(shellArray), expected) << "shell sort of " << input.size();

        Values quickValues(input);
        CObArray quickArray;
        quickValues.FillInto(quickArray);
        QuickSort<CValue>(quickArray, CompareValues);
        EXPECT_EQ(ValuesOf(quickArray), expected) << "quick sort of " << input.size();
    }
}

TEST(ArraySort, ShellSortGapsFollowTheCount)
{
    // The first comparison shows the largest gap used: later element against earlier one.
    struct Case
    {
        int count;
        int firstLater;  // -1: no comparison at all
        int firstEarlier;
    };
    // Read each case as count, first later tag and first earlier tag. Count 4 starts at gap 1,
    // counts 5 and 6 at gap 4 and count 14 at gap 13, while a single element gives no comparison.
    const Case cases[] = {{1, -1, -1}, {4, 1, 0}, {5, 4, 0}, {6, 4, 0}, {14, 13, 0}};
    for (const Case& c : cases)
    {
        Values values(std::vector<int>(c.count, 0));
        CObArray array;
        values.FillInto(array);
        int laterTag = -1;
        int earlierTag = -1;
        // The comparator records only its first call and always answers equal, so no element
        // should move.
        ShellSort<CValue>(array,
                          [&](CValue* later, CValue* earlier)
                          {
                              if (laterTag < 0)
                              {
                                  laterTag = later->m_tag;
                                  earlierTag = earlier->m_tag;
                              }
                              return 0;
                          });
        EXPECT_EQ(laterTag, c.firstLater) << c.count;
        EXPECT_EQ(earlierTag, c.firstEarlier) << c.count;
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(static_cast<CValue*>(array[i])->m_tag, i) << "equal elements must not move";
    }
}

TEST(ArraySort, RangeSortTouchesOnlyTheRange)
{
    Values values({9, 8, 7, 6, 5, 4});
    CSortableObArray array;
    values.FillInto(array);
    auto compare = [](CObject* a, CObject* b)
    { return CompareValues(static_cast<CValue*>(a), static_cast<CValue*>(b)); };
    // The second argument behaves as a count: (1, 3) sorts indexes 1 to 3, turning 8, 7, 6 into 6,
    // 7, 8.
    array.Sort(1, 3, compare);
    EXPECT_EQ(ValuesOf(array), (std::vector<int>{9, 6, 7, 8, 5, 4}));
    // Zero and negative counts are expected to do nothing, while (4, 3) would reach index 6 of six
    // elements and throws, as does a negative start.
    array.Sort(2, 0, compare);
    array.Sort(5, -1, compare);
    EXPECT_EQ(ValuesOf(array), (std::vector<int>{9, 6, 7, 8, 5, 4}));
    EXPECT_THROW(array.Sort(4, 3, compare), CInvalidArgException);
    EXPECT_THROW(array.Sort(-1, 2, compare), CInvalidArgException);
    array.Sort(compare);
    EXPECT_EQ(ValuesOf(array), (std::vector<int>{4, 5, 6, 7, 8, 9}));
}

TEST(ArraySort, ElementsOfAnotherClassArriveAsNull)
{
    CValue value(1);
    COther other;
    CSortedArray<CValue> array;
    array.Add(&value);
    // Adding through the CObArray base puts a COther into the typed array.
    static_cast<CObArray&>(array).Add(&other);
    int nullSeen = 0;
    array.Sort(
        [&](CValue* a, CValue* b)
        {
            nullSeen += (a == nullptr) + (b == nullptr);
            return 0;
        });
    // Two elements give one comparison, and in it only the COther arrives as null.
    EXPECT_EQ(nullSeen, 1);
}

TEST(ArraySort, EmptyComparatorThrowsOnFirstCall)
{
    Values values({2, 1});
    CObArray array;
    values.FillInto(array);
    // An empty std::function throws std::bad_function_call when called, and with two elements both
    // sorts must call the comparator.
    EXPECT_THROW(ShellSort<CValue>(array, SortComparator<CValue>()), std::bad_function_call);
    EXPECT_THROW(QuickSort<CValue>(array, SortComparator<CValue>()), std::bad_function_call);
    CObArray single;
    single.Add(values.items[0].get());
    // A single element needs no comparison, so the empty comparator is never called.
    EXPECT_NO_THROW(ShellSort<CValue>(single, SortComparator<CValue>()));
}

TEST(ArraySort, QuickSortRangesAreChecked)
{
    Values values({3, 1, 2});
    CObArray array;
    values.FillInto(array);
    CQuickSorter<CValue> sorter(array, CompareValues);
    // With three elements, end 4 is out of range and the empty range (1, 1) is rejected, while (0,
    // 3) covers the whole array.
    EXPECT_THROW(sorter.QuickSort(0, 4), CInvalidArgException);
    EXPECT_THROW(sorter.QuickSortPartition(1, 1), CInvalidArgException);
    EXPECT_EQ(sorter.QuickSortPartition(0, 3), 2);  // 3 is the pivot and the largest
    // The returned index is where the pivot lands, so the largest value ends last.
    EXPECT_EQ(ValuesOf(array).back(), 3);
}

TEST(ArraySort, TypedAccessors)
{
    CValue first(1);
    COther other;
    CObArray array;
    // A null array and an empty array both yield null instead of throwing.
    EXPECT_EQ(FirstItem<CValue>(nullptr), nullptr);
    EXPECT_EQ(FirstItem<CValue>(&array), nullptr);
    EXPECT_FALSE(HasItems(&array));
    array.Add(&first);
    array.Add(&other);
    EXPECT_EQ(FirstItem<CValue>(&array), &first);
    EXPECT_EQ(ItemAt<CValue>(&array, 0), &first);
    EXPECT_EQ(ItemAt<CValue>(&array, 1), nullptr);  // not a CValue
    EXPECT_EQ(ItemAt<CObject>(&array, 1), &other);
    // Indexes past the end and a null array give null, but a negative index throws.
    EXPECT_EQ(ItemAt<CValue>(&array, 2), nullptr);
    EXPECT_EQ(ItemAt<CValue>(nullptr, 0), nullptr);
    EXPECT_THROW(ItemAt<CValue>(&array, -1), CInvalidArgException);
    EXPECT_TRUE(IsValidIndex(&array, 1));
    EXPECT_FALSE(IsValidIndex(&array, 2));
    EXPECT_FALSE(IsValidIndex(nullptr, 0));
}
}  // namespace
