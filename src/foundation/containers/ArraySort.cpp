/*
 * Self-tests for the sorting and lookup helpers on object arrays, plus two tests of a std::deque
 * used as a stack. Each test builds its array from objects in its own frame, runs one helper and
 * returns TRUE only when the order or element found is the expected one. The REGISTER_SELFTEST
 * lines pair each test class with its method.
 */
#include "foundation/containers/ArraySort.h"

#include <cstring>

#include "foundation/containers/SortableObArray.h"
#include "foundation/containers/SortedArray.h"

namespace
{
class CArrayItem : public CObject
{
public:
    explicit CArrayItem(const CString& text) : m_text(text) {}
    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};

class CTestObject : public CObject
{
public:
    explicit CTestObject(const CString& text) : m_text(text) {}
    const CString& GetText() const { return m_text; }

private:
    CString m_text;
};

// Compares the texts with strcmp: negative, zero or positive, so "A" sorts before "C".
int CompareTestObjects(CTestObject* a, CTestObject* b)
{
    return std::strcmp(a->GetText(), b->GetText());
}

// Six objects "A" to "F" in the order C, F, D, A, E, B; the array does not own them.
struct MixedObjects
{
    // The arrays hold pointers into this member, so a MixedObjects must outlive any array filled
    // from it.
    CTestObject objects[6] = {CTestObject("C"), CTestObject("F"), CTestObject("D"),
                              CTestObject("A"), CTestObject("E"), CTestObject("B")};

    void FillInto(CObArray& array)
    {
        for (CTestObject& object : objects)
            array.Add(&object);
    }
};

CString JoinTexts(const CObArray& array)
{
    CString joined;
    for (CObject* element : array)
        joined += static_cast<CTestObject*>(element)->GetText();
    return joined;
}
}  // namespace

BOOL CTest_TestSortedArray::Test_TestSortedArray()
{
    MixedObjects objects;
    CSortedArray<CTestObject> array;
    objects.FillInto(array);
    array.Sort(CompareTestObjects);
    // Sorting C, F, D, A, E, B must give the texts joined as "ABCDEF".
    return JoinTexts(array) == "ABCDEF";
}

BOOL CTest_TestSortString::Test_TestSortString()
{
    MixedObjects objects;
    CSortableObArray array;
    objects.FillInto(array);
    array.Sort([](CObject* a, CObject* b)
               { return CompareTestObjects(static_cast<CTestObject*>(a), static_cast<CTestObject*>(b)); });
    return JoinTexts(array) == "ABCDEF";
}

BOOL CTest_TestSortObArray::Test_TestSortObArray()
{
    MixedObjects objects;
    CObArray array;
    objects.FillInto(array);
    // ShellSort sorts a plain CObArray in place with the typed comparison.
    ShellSort<CTestObject>(array, CompareTestObjects);
    return JoinTexts(array) == "ABCDEF";
}

BOOL CTest_TestQuickSort::Test_TestQuickSort()
{
    MixedObjects objects;
    CObArray array;
    objects.FillInto(array);
    CQuickSorter<CTestObject> sorter(array, CompareTestObjects);
    // The partition runs first; the two sides are then sorted around the pivot, which is already
    // in its final place. End indices are exclusive, so the calls cover [0, pivot) and [pivot+1,
    // 6).
    const int pivot = sorter.QuickSortPartition(0, array.GetSize());
    sorter.QuickSort(0, pivot);
    sorter.QuickSort(pivot + 1, array.GetSize());
    return JoinTexts(array) == "ABCDEF";
}

BOOL CTest_FirstItem::Test_FirstItem()
{
    CArrayItem first("Erster Eintrag");
    CArrayItem second("Zweiter Eintrag");
    CObArray array;
    array.Add(&first);
    array.Add(&second);
    // FirstItem must return element 0 cast to the requested type.
    CArrayItem* item = FirstItem<CArrayItem>(&array);
    return item && item->GetText() == "Erster Eintrag";
}

BOOL CTest_ItemAt::Test_ItemAt()
{
    CArrayItem first("Erster Eintrag");
    CArrayItem second("Zweiter Eintrag");
    CObArray array;
    array.Add(&first);
    array.Add(&second);
    CArrayItem* item0 = ItemAt<CArrayItem>(&array, 0);
    CArrayItem* item1 = ItemAt<CArrayItem>(&array, 1);
    // Index 2 lies past the two elements, where ItemAt must return nullptr.
    return item0 && item0->GetText() == "Erster Eintrag" && item1 && item1->GetText() == "Zweiter Eintrag" &&
           ItemAt<CArrayItem>(&array, 2) == nullptr;
}

BOOL CTest_LIFO::Test_LIFO()
{
    int values[] = {1, 2, 3, 4, 5};
    std::deque<int*> queue;
    // Pushing and popping at the front takes the newest value first, so after pushing 3, 4 and 5
    // the pops give 5, 4 and 3.
    auto pop = [&queue]()
    {
        int* value = queue.front();
        queue.pop_front();
        return *value;
    };
    queue.push_front(&values[0]);
    if (pop() != 1)
        return FALSE;
    queue.push_front(&values[1]);
    if (pop() != 2)
        return FALSE;
    queue.push_front(&values[2]);
    queue.push_front(&values[3]);
    queue.push_front(&values[4]);
    return pop() == 5 && pop() == 4 && pop() == 3 && queue.empty();
}

BOOL CTest_Stack::Test_Stack()
{
    int values[] = {1, 2, 3, 4, 5};
    std::deque<int*> stack;
    auto pop = [&stack]()
    {
        int* value = stack.back();
        stack.pop_back();
        return value;
    };
    // Each of the first three values is pushed and popped straight away, so the stack is empty
    // again before 4 and 5 go on.
    for (int i = 0; i < 3; ++i)
    {
        stack.push_back(&values[i]);
        if (*pop() != values[i])
            return FALSE;
    }
    stack.push_back(&values[3]);
    stack.push_back(&values[4]);
    // Swap the two top elements: take both and push them back in the order taken.
    int* top = pop();
    int* below = pop();
    stack.push_back(top);
    stack.push_back(below);
    // After the swap 4 is on top and 5 below it, and both pops leave the stack empty.
    return *pop() == 4 && *pop() == 5 && stack.empty();
}

REGISTER_SELFTEST(CTest_TestSortedArray, Test_TestSortedArray)
REGISTER_SELFTEST(CTest_TestSortString, Test_TestSortString)
REGISTER_SELFTEST(CTest_TestSortObArray, Test_TestSortObArray)
REGISTER_SELFTEST(CTest_TestQuickSort, Test_TestQuickSort)
REGISTER_SELFTEST(CTest_FirstItem, Test_FirstItem)
REGISTER_SELFTEST(CTest_ItemAt, Test_ItemAt)
REGISTER_SELFTEST(CTest_LIFO, Test_LIFO)
REGISTER_SELFTEST(CTest_Stack, Test_Stack)
