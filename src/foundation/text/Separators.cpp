#include "foundation/text/Separators.h"

#include "foundation/text/ResourceText.h"

// The tables' choice lists take a separator's position in the list for its Separator setting.
static_assert(
    []
    {
        int position = 0;
        for (const FieldSeparator& separator : kFieldSeparators)
        {
            if (separator.index != position++)
                return false;
        }
        return true;
    }(),
    "kFieldSeparators must be in the order of the Separator setting");

char SeparatorOfIndex(int index, char unknown)
{
    for (const FieldSeparator& separator : kFieldSeparators)
    {
        if (separator.index == index)
            return separator.character;
    }
    return unknown;
}

char SeparatorOfName(const CString& name, char unknown)
{
    for (const FieldSeparator& separator : kFieldSeparators)
    {
        if (name == LoadStr(separator.nameId))
            return separator.character;
    }
    return unknown;
}
