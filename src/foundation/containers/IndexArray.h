#pragma once
// An array of objects kept in the order of a text key, searched by key prefix. Keys compare byte for byte
// (for UTF-8 that is code-point order) and case-sensitively; equal keys may occur. The array does not own
// its objects.

#include "foundation/containers/IndexResult.h"
#include "platform/ObArray.h"
#include "platform/SelfTest.h"
#include "platform/String.h"

template <typename T>
class CIndexArray : public CTypedPtrArray<CObArray, T*>
{
public:
    // Inserts the object at the lower bound of its key, so it goes before any equal keys.
    void Add(const CString& key, T* object)
    {
        int lo = 0;
        int hi = m_keys.GetSize();
        while (lo < hi)
        {
            const int mid = lo + (hi - lo) / 2;
            if (key > m_keys[mid])
                lo = mid + 1;
            else
                hi = mid;
        }
        CTypedPtrArray<CObArray, T*>::InsertAt(hi, object);
        m_keys.InsertAt(hi, key);
    }

    // The keys that begin with the prefix: first is the prefix's lower bound (at most the last index), last
    // the last match. Not found gives first = last; an empty array gives first -1, last 0.
    CIndexResult Find(const CString& prefix) const
    {
        const int n = m_keys.GetSize();
        if (n == 0)
            return CIndexResult(-1, 0, FALSE);
        int lo = 0;
        int hi = n - 1;
        while (lo < hi)
        {
            const int mid = lo + (hi - lo) / 2;
            if (prefix <= m_keys[mid])
                hi = mid;
            else
                lo = mid + 1;
        }
        const BOOL found = StartsWith(m_keys[hi], prefix);
        int last = hi;
        if (found)
        {
            while (last + 1 < n && StartsWith(m_keys[last + 1], prefix))
                ++last;
        }
        return CIndexResult(hi, last, found);
    }

    const CString& GetKey(int index) const { return m_keys[index]; }

private:
    static BOOL StartsWith(const CString& key, const CString& prefix)
    {
        return key.view().substr(0, prefix.view().size()) == prefix.view() ? TRUE : FALSE;
    }

    CStringArray m_keys;
};

class CTest_IndexArray : public CSelfTestBase
{
public:
    BOOL Test_IndexArray();
};
