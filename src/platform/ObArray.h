#pragma once
// Arrays of object pointers and of DWORD values with the archive forms other code relies on: the count,
// then each element (objects through the archive's object writer, so shared objects and nulls survive).
// A CObArray does not own its elements; whoever fills it deletes them.

#include <iterator>
#include <vector>

#include "platform/Object.h"
#include "platform/Types.h"

class CObArray : public CObject
{
    DECLARE_SERIAL(CObArray)

public:
    CObArray() = default;
    CObArray(const CObArray&) = delete;
    CObArray& operator=(const CObArray&) = delete;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // New elements are null.
    void SetSize(int newSize, int growBy = -1);
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    CObject* GetAt(int index) const { return m_items.at(index); }
    void SetAt(int index, CObject* element) { m_items.at(index) = element; }
    CObject*& ElementAt(int index) { return m_items.at(index); }
    CObject** GetData() { return m_items.data(); }
    const CObject* const* GetData() const { return m_items.data(); }
    // Sets the element, growing the array with nulls as needed.
    void SetAtGrow(int index, CObject* element);
    int Add(CObject* element);
    // Appends the other array's elements; returns the index of the first of them.
    int Append(const CObArray& other);
    void Copy(const CObArray& other);
    // Inserts count copies; an index past the end grows the array with nulls first.
    void InsertAt(int index, CObject* element, int count = 1);
    void InsertAt(int startIndex, const CObArray* other);
    void RemoveAt(int index, int count = 1);
    // The index of the first element that is this object, or -1.
    int Find(const CObject* element) const;

    CObject* operator[](int index) const { return m_items.at(index); }
    CObject*& operator[](int index) { return m_items.at(index); }

    std::vector<CObject*>::iterator begin() { return m_items.begin(); }
    std::vector<CObject*>::iterator end() { return m_items.end(); }
    std::vector<CObject*>::const_iterator begin() const { return m_items.begin(); }
    std::vector<CObject*>::const_iterator end() const { return m_items.end(); }

    void Serialize(CArchive& ar) override;

private:
    std::vector<CObject*> m_items;
};

class CDWordArray : public CObject
{
    DECLARE_SERIAL(CDWordArray)

public:
    CDWordArray() = default;
    CDWordArray(const CDWordArray&) = default;
    CDWordArray& operator=(const CDWordArray&) = default;

    int GetSize() const { return static_cast<int>(m_items.size()); }
    int GetCount() const { return GetSize(); }
    bool IsEmpty() const { return m_items.empty(); }
    int GetUpperBound() const { return GetSize() - 1; }
    // New elements are 0.
    void SetSize(int newSize, int growBy = -1);
    void FreeExtra() { m_items.shrink_to_fit(); }
    void RemoveAll() { m_items.clear(); }

    DWORD GetAt(int index) const { return m_items.at(index); }
    void SetAt(int index, DWORD value) { m_items.at(index) = value; }
    DWORD& ElementAt(int index) { return m_items.at(index); }
    DWORD* GetData() { return m_items.data(); }
    const DWORD* GetData() const { return m_items.data(); }
    void SetAtGrow(int index, DWORD value);
    int Add(DWORD value);
    int Append(const CDWordArray& other);
    void Copy(const CDWordArray& other) { m_items = other.m_items; }
    void InsertAt(int index, DWORD value, int count = 1);
    void InsertAt(int startIndex, const CDWordArray* other);
    void RemoveAt(int index, int count = 1);

    DWORD operator[](int index) const { return m_items.at(index); }
    DWORD& operator[](int index) { return m_items.at(index); }

    std::vector<DWORD>::iterator begin() { return m_items.begin(); }
    std::vector<DWORD>::iterator end() { return m_items.end(); }
    std::vector<DWORD>::const_iterator begin() const { return m_items.begin(); }
    std::vector<DWORD>::const_iterator end() const { return m_items.end(); }

    void Serialize(CArchive& ar) override;

private:
    std::vector<DWORD> m_items;
};

// A CObArray (or a class derived from it) whose elements are all of one class: the typed accessors cast,
// the stored form stays that of the base array. Elements are read by value; assign through SetAt.
template <class BASE_CLASS, class TYPE>
class CTypedPtrArray : public BASE_CLASS
{
public:
    class const_iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TYPE;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = TYPE;

        const_iterator(const BASE_CLASS* array, int index) : m_array(array), m_index(index) {}
        TYPE operator*() const { return static_cast<TYPE>(m_array->BASE_CLASS::GetAt(m_index)); }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_index;
            return old;
        }
        bool operator==(const const_iterator& other) const { return m_index == other.m_index; }
        bool operator!=(const const_iterator& other) const { return m_index != other.m_index; }

    private:
        const BASE_CLASS* m_array;
        int m_index;
    };

    TYPE GetAt(int index) const { return static_cast<TYPE>(BASE_CLASS::GetAt(index)); }
    void SetAt(int index, TYPE element) { BASE_CLASS::SetAt(index, element); }
    void SetAtGrow(int index, TYPE element) { BASE_CLASS::SetAtGrow(index, element); }
    int Add(TYPE element) { return BASE_CLASS::Add(element); }
    int Append(const CTypedPtrArray& other) { return BASE_CLASS::Append(other); }
    void Copy(const CTypedPtrArray& other) { BASE_CLASS::Copy(other); }
    void InsertAt(int index, TYPE element, int count = 1) { BASE_CLASS::InsertAt(index, element, count); }
    TYPE operator[](int index) const { return GetAt(index); }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, this->GetSize()); }
};
