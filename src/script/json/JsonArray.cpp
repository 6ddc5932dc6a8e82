/*
 * Stores array elements in insertion order and hands them out by index while keeping ownership of
 * them.
 */
#include "script/json/JsonArray.h"

#include "script/json/Json.h"

CJsonArray::CJsonArray() = default;

CJsonArray::~CJsonArray() = default;

CJsonArray* CJsonArray::GetArray() const
{
    // Returns the array itself as a non-const pointer, so a caller reaching it through
    // CJson::GetArray can still call Add.
    return const_cast<CJsonArray*>(this);
}

CJson* CJsonArray::GetAt(int index) const
{
    // With a count of 3, indices 0 to 2 give elements, while 3 or -1 give null.
    return index >= 0 && index < GetCount() ? m_elements[static_cast<std::size_t>(index)].get() : nullptr;
}

void CJsonArray::Add(std::unique_ptr<CJson> element)
{
    m_elements.push_back(std::move(element));
}
