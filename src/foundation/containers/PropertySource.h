#pragma once
// What a property sort reads of the objects it sorts: the text of a named property. Project-tree entries
// implement it; an unknown name gives an empty text.

#include "platform/String.h"

class IPropertySource
{
public:
    virtual ~IPropertySource() = default;
    virtual CString GetProperty(const CString& name) const = 0;
};
