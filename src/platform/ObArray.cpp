/*
 * Implements a pointer array and a DWORD array over std::vector, sharing insert, grow and remove
 * helpers through templates. Index checks reject negatives, while inserting or setting past the
 * end pads with nulls or zeros. Serialize stores the count and then each element; loading checks
 * the count, reads into a local vector and replaces the contents only once every element has
 * arrived. If a CObArray load fails, the objects it created are handed back to the archive for
 * deletion.
 */
#include "platform/ObArray.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Archive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CDWordArray, CObject, 0)

namespace
{
void CheckIndex(int index, const char* what)
{
    // Only negative indexes are caught here; too-large ones grow the array or hit the vector's own
    // checks.
    if (index < 0)
        throw std::out_of_range(what);
}

// The arrays count with int.
void CheckCount(const CArchive& ar, UINT_PTR count)
{
    // A count that cannot fit an int is reported as a damaged archive, endOfFile.
    if (count > static_cast<UINT_PTR>(std::numeric_limits<int>::max()))
        CArchiveException::Throw(CArchiveException::endOfFile, ar.m_strFileName);
}

template <typename T>
void GrowTo(std::vector<T>& items, int size)
{
    // Never shrinks.
    if (size > static_cast<int>(items.size()))
        items.resize(static_cast<std::size_t>(size));
}

template <typename T>
void InsertCopies(std::vector<T>& items, int index, const T& value, int count)
{
    CheckIndex(index, "InsertAt");
    if (count <= 0)
        return;
    // Example: size 2, InsertAt(5, x, 2) pads slots 2 to 4 with nulls or zeros, then puts x at 5
    // and 6, giving size 7.
    GrowTo(items, index);
    items.insert(items.begin() + index, static_cast<std::size_t>(count), value);
}

template <typename T>
void InsertRange(std::vector<T>& items, int index, const std::vector<T>& other)
{
    CheckIndex(index, "InsertAt");
    GrowTo(items, index);
    std::vector<T> copy = other;  // the other array may be this one
    items.insert(items.begin() + index, copy.begin(), copy.end());
}

template <typename T>
void RemoveRange(std::vector<T>& items, int index, int count)
{
    // Written as index > size - count so that index + count cannot overflow. Example: size 5,
    // index 3, count 3 throws and changes nothing.
    if (index < 0 || count < 0 || index > static_cast<int>(items.size()) - count)
        throw std::out_of_range("RemoveAt");
    items.erase(items.begin() + index, items.begin() + index + count);
}
}  // namespace

// --- CObArray ------------------------------------------------------------------------------------------

void CObArray::SetSize(int newSize, int)
{
    // A negative size empties the array; growBy is ignored.
    m_items.resize(newSize < 0 ? 0 : static_cast<std::size_t>(newSize), nullptr);
}

void CObArray::SetAtGrow(int index, CObject* element)
{
    CheckIndex(index, "SetAtGrow");
    GrowTo(m_items, index + 1);
    m_items[static_cast<std::size_t>(index)] = element;
}

int CObArray::Add(CObject* element)
{
    m_items.push_back(element);
    // Returns the index of the new element.
    return GetUpperBound();
}

int CObArray::Append(const CObArray& other)
{
    int first = GetSize();
    // Copies first, so appending an array to itself works: [a, b] becomes [a, b, a, b] and the
    // call returns 2.
    std::vector<CObject*> copy = other.m_items;
    m_items.insert(m_items.end(), copy.begin(), copy.end());
    return first;
}

void CObArray::Copy(const CObArray& other)
{
    // Copies only the pointers, so both arrays then share the same objects.
    if (&other != this)
        m_items = other.m_items;
}

int CObArray::Find(const CObject* element) const
{
    // Compares pointers, not object contents.
    const auto found = std::find(m_items.begin(), m_items.end(), element);
    return found == m_items.end() ? -1 : static_cast<int>(found - m_items.begin());
}

void CObArray::InsertAt(int index, CObject* element, int count)
{
    InsertCopies(m_items, index, element, count);
}

void CObArray::InsertAt(int startIndex, const CObArray* other)
{
    if (other)
        InsertRange(m_items, startIndex, other->m_items);
}

void CObArray::RemoveAt(int index, int count)
{
    RemoveRange(m_items, index, count);
}

void CObArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
    {
        // WriteObject takes each pointer, nulls included.
        ar.WriteCount(m_items.size());
        for (CObject* element : m_items)
            ar.WriteObject(element);
        return;
    }

    // Every element takes at least its two-byte tag.
    UINT_PTR count = ar.ReadCount(2);
    CheckCount(ar, count);
    std::vector<CObject*> items;
    // Grown as elements actually arrive: a count is no promise of data.
    items.reserve(std::min<UINT_PTR>(count, 4096));
    std::vector<DWORD> created;  // the slots of this array's new objects, deleted again when the rest fails
    try
    {
        for (UINT_PTR i = 0; i < count; i++)
        {
            DWORD createdSlot = 0;
            // A nonzero slot marks an object this read created rather than one read earlier.
            CObject* element = ar.ReadObjectTracked(nullptr, &createdSlot);
            items.push_back(element);
            if (createdSlot != 0)
                created.push_back(createdSlot);
        }
    }
    catch (...)
    {
        // Only this array's new objects are discarded, and m_items is left as it was before the
        // load.
        ar.DiscardCreated(created);
        throw;
    }
    // Reached only when every element has been read.
    m_items = std::move(items);
}

// --- CDWordArray ---------------------------------------------------------------------------------------

void CDWordArray::SetSize(int newSize, int)
{
    m_items.resize(newSize < 0 ? 0 : static_cast<std::size_t>(newSize), 0);
}

void CDWordArray::SetAtGrow(int index, DWORD value)
{
    CheckIndex(index, "SetAtGrow");
    GrowTo(m_items, index + 1);
    m_items[static_cast<std::size_t>(index)] = value;
}

int CDWordArray::Add(DWORD value)
{
    m_items.push_back(value);
    return GetUpperBound();
}

int CDWordArray::Append(const CDWordArray& other)
{
    int first = GetSize();
    std::vector<DWORD> copy = other.m_items;
    m_items.insert(m_items.end(), copy.begin(), copy.end());
    return first;
}

void CDWordArray::InsertAt(int index, DWORD value, int count)
{
    InsertCopies(m_items, index, value, count);
}

void CDWordArray::InsertAt(int startIndex, const CDWordArray* other)
{
    if (other)
        InsertRange(m_items, startIndex, other->m_items);
}

void CDWordArray::RemoveAt(int index, int count)
{
    RemoveRange(m_items, index, count);
}

void CDWordArray::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring())
    {
        ar.WriteCount(m_items.size());
        for (DWORD value : m_items)
            ar << value;
        return;
    }
    // Each element is one DWORD.
    UINT_PTR count = ar.ReadCount(sizeof(DWORD));
    CheckCount(ar, count);
    // Read into a local, so a failing read leaves the current elements in place.
    std::vector<DWORD> items(count);
    for (DWORD& value : items)
        ar >> value;
    m_items = std::move(items);
}
