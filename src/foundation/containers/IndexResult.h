#pragma once
// The answer of an indexed array to a key-prefix search: the range of keys that begin with the prefix.

#include "platform/Object.h"

class CIndexResult : public CObject
{
public:
    CIndexResult(int first, int last, BOOL found) : m_found(found), m_last(last), m_first(first) {}
    CIndexResult(const CIndexResult& other) = default;
    CIndexResult& operator=(const CIndexResult& other) = default;

    virtual BOOL IsFound() const { return m_found; }
    virtual void SetFound(BOOL found) { m_found = found; }

    // The lower bound of the prefix among the keys; -1 for an empty array.
    int GetFirst() const { return m_first; }
    // The last key that begins with the prefix; the first index when nothing was found.
    int GetLast() const { return m_last; }
    // last - first + 1: the number of matches only while IsFound.
    int GetCount() const { return m_last - m_first + 1; }
    BOOL HasPosition() const { return m_first >= 0; }
    // Equal when both indexes agree; the found flag is not compared.
    bool operator==(const CIndexResult& other) const { return m_first == other.m_first && m_last == other.m_last; }

private:
    BOOL m_found;
    int m_last;
    int m_first;
};
