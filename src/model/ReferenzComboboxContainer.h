#pragma once
// The names of the entries of one type, as a reference combo box lists them.

#include "platform/Object.h"
#include "platform/String.h"

class CReferenzComboboxContainer : public CObject
{
public:
    CStringArray& GetNames() { return m_names; }
    const CStringArray& GetNames() const { return m_names; }

private:
    CStringArray m_names;
};
