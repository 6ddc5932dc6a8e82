/*
 * Base array: it has no keys, and clearing only resets the current index to 0.
 */
#include "script/variables/Variable_Array.h"

CString CVariable_Array::GetKey(int index) const
{
    (void)index;
    return CString();
}

void CVariable_Array::Clear()
{
    m_currentIndex = 0;
}
