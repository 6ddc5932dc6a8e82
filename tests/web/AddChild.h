#pragma once
// Puts a new default entry of the class at the end of a child list of the parent, as a read project would.

#include "platform/ObArray.h"

namespace webtest
{
template <typename T, typename TParent>
T* AddChild(CObArray* list, TParent* parent)
{
    auto* entry = new T;
    entry->AddToList(&list, parent, FALSE);
    return entry;
}
}  // namespace webtest
