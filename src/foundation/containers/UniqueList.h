#pragma once
// A list of distinct values in insertion order with constant-time membership tests: a vector and a hash map
// from each value to its index in the vector.

#include <functional>
#include <unordered_map>
#include <vector>

#include "foundation/containers/InvalidArgException.h"
#include "platform/SelfTest.h"

template <typename T, typename Hash = std::hash<T>>
class CUniqueList
{
public:
    // Appends the value unless it is present.
    void Add(const T& value)
    {
        if (Contains(value))
            return;
        m_positions.emplace(value, m_values.size());
        m_values.push_back(value);
    }

    bool Contains(const T& value) const { return m_positions.count(value) != 0; }

    // Inserts the value before the element at the position (at the end for the count) unless it is present.
    // A position outside 0..count throws CInvalidArgException.
    void InsertAt(const T& value, int position)
    {
        if (Contains(value))
            return;
        if (position < 0 || position > static_cast<int>(m_values.size()))
            ThrowInvalidArgException();
        m_values.insert(m_values.begin() + position, value);
        Renumber(position);
    }

    // Removes the value at the position; a position outside the list throws CInvalidArgException.
    void RemoveAt(int position)
    {
        if (position < 0 || position >= static_cast<int>(m_values.size()))
            ThrowInvalidArgException();
        m_positions.erase(m_values[position]);
        m_values.erase(m_values.begin() + position);
        Renumber(position);
    }

    void Clear()
    {
        m_values.clear();
        m_positions.clear();
    }

    void ForEach(const std::function<void(const T&)>& action) const
    {
        for (const T& value : m_values)
            action(value);
    }

private:
    void Renumber(int from)
    {
        for (std::size_t i = static_cast<std::size_t>(from); i < m_values.size(); ++i)
            m_positions[m_values[i]] = i;
    }

    std::vector<T> m_values;
    std::unordered_map<T, std::size_t, Hash> m_positions;
};

class CTest_Unique : public CSelfTestBase
{
public:
    BOOL Test_Unique();
};
