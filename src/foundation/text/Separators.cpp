/*
 * Turns a stored separator form, list position or string-table name, back into its character,
 * answering the caller's fallback otherwise.
 */
#include "foundation/text/Separators.h"

#include <cstddef>
#include <iterator>

#include "foundation/text/ResourceText.h"

char SeparatorOfIndex(int index, char unknown)
{
    // Negative positions and positions past the list both give the fallback.
    if (index < 0 || static_cast<std::size_t>(index) >= std::size(kFieldSeparators))
        return unknown;
    return kFieldSeparators[index].character;
}

char SeparatorOfName(const CString& name, char unknown)
{
    for (const FieldSeparator& separator : kFieldSeparators)
    {
        // Names are loaded on each call; the first match in list order wins.
        if (name == LoadStr(separator.nameId))
            return separator.character;
    }
    return unknown;
}
