#include "foundation/text/ResourceText.h"

#include <string>
#include <utility>

namespace
{
// A plain pointer is initialised before any constructor runs, so the shell's installer may come at any point of the
// start-up.
StringTableLookup s_lookup = nullptr;
}  // namespace

StringTableLookup SetStringTableLookup(StringTableLookup lookup)
{
    return std::exchange(s_lookup, lookup);
}

CString LoadStr(UINT id)
{
    const char* text = s_lookup ? s_lookup(id) : nullptr;
    return text ? CString(text) : CString();
}

CString IfStr(BOOL condition, const CString& ifTrue, const CString& ifFalse)
{
    return condition ? ifTrue : ifFalse;
}

CString BoolDigitStr(BOOL flag)
{
    return flag ? "1" : "0";
}

CString YesNoStr(BOOL flag)
{
    return LoadStr(flag ? 19051 : 19055);
}

CString TrueFalseStr(BOOL flag)
{
    return LoadStr(flag ? 19056 : 19057);
}

CString MonthNameOrDash(int month)
{
    // November and December stand in the string table in swapped order.
    static const UINT ids[12] = {19073, 19074, 19075, 19076, 19077, 19078, 19079, 19080, 19081, 19082, 19084, 19083};
    if (month < 1 || month > 12)
        return "-";
    return LoadStr(ids[month - 1]);
}

CString NumberWord(unsigned int number, int kind)
{
    static const UINT ids[13] = {19059, 0, 19060, 19061, 19062, 19052, 19064, 19065, 19066, 19063, 19068, 19069, 19070};
    if (number == 1)
        return LoadStr(kind == 1 ? 19067 : (kind == 2 ? 19071 : 19058));
    if (number <= 12)
        return LoadStr(ids[number]);
    return CString(std::to_string(number));
}

BOOL IsGermanResources()
{
    return LoadStr(19072) == "Datumsformat";
}
