#include "foundation/text/GermanCase.h"

// The string's own casing maps every letter by its code point, the umlauts included, and leaves "ß" alone.

CString MakeUpperGerman(CString text)
{
    text.MakeUpper();
    return text;
}

CString MakeLowerGerman(CString text)
{
    text.MakeLower();
    return text;
}
