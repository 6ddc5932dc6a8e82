/*
 * Copies each field that ForEachField yields into the array; a null array gets nothing.
 */
#include "foundation/text/FieldSplitter.h"

void SplitFields(const CString& text, CStringArray* fields, char separator, int maximum)
{
    if (!fields)
        return;
    ForEachField(text.view(), separator, maximum, [fields](std::string_view field) { fields->Add(CString(field)); });
}
