/*
 * Column format that reads each cell as a date and time and rewrites it in the notation
 * FormatOption selects. ReadCellDate supplies the parse with a German fallback, and FormatValue
 * decides which cells pass through untouched.
 */
#include "tables/ColumnFormatDate.h"

#include "foundation/dates/DateFormat.h"
#include "foundation/dates/DateLocale.h"
#include "foundation/dates/DateParse.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatDate, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatDate, .typeName = "ColumnFormatDate", .image = 11084);

namespace
{
COleDateTime InvalidDate()
{
    COleDateTime date;
    return MakeInvalidDate(date);
}
}  // namespace

// Starts with an invalid date so a new entry holds no date until one is set or read.
CColumnFormatDate::CColumnFormatDate() : m_Value(InvalidDate()) {}

const EntryFieldList& CColumnFormatDate::GetFields() const
{
    using T = CColumnFormatDate;
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("ColumnFormatDate", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
                                 {
                                     EntryField::Date("Value", &T::m_Value).Resets(),
                                     EntryField::Text("Name", &T::m_strName),
                                     EntryField::Int("FormatOption", &T::m_nFormatOption, 0),
                                 });
    return fields;
}

CString CColumnFormatDate::GetFormatName() const
{
    return LoadStr(11091);
}

COleDateTime CColumnFormatDate::ReadCellDate(const CString& value)
{
    COleDateTime date = ParseDateLocale(value, kDateAndTime, kLocaleUserDefault);
    // Second try only when the user's form does not read the text; the German result is returned
    // whether valid or not.
    if (date.GetStatus() != COleDateTime::valid)
        date = ParseDateLocale(value, kDateAndTime, kLocaleGermanGermany);
    return date;
}

CString CColumnFormatDate::FormatValue(CString value)
{
    // Checked before the option, so an empty cell stays empty even with an out-of-range option.
    if (value.IsEmpty())
        return value;
    // Any other option gives an empty text for each non-empty cell, so the switch below only sees
    // 0 to 4.
    if (m_nFormatOption < 0 || m_nFormatOption > 4)
        return CString();
    const COleDateTime date = ReadCellDate(value);
    if (date.GetStatus() != COleDateTime::valid)
        return value;
    // Fixed widths, as in "2022", "01" and "05" for the fifth of January 2022.
    const CString year = IntStr(date.GetYear(), 4);
    const CString month = IntStr(date.GetMonth(), 2);
    const CString day = IntStr(date.GetDay(), 2);
    switch (m_nFormatOption)
    {
        case 0:
            return day + "." + month + "." + year;
        case 1:
            return month + "/" + day + "/" + year;
        case 2:
            return month + day + year;
        case 3:
            return month + day;
        default:
            // Reached only by option 4; the time holds hour and minute, no seconds. Example: 31
            // January 2022 at 14:05 gives "2022-01-31T-14:05+00".
            return year + "-" + month + "-" + day + "T-" + IntStr(date.GetHour(), 2) + ":" +
                   IntStr(date.GetMinute(), 2) + "+00";
    }
}
