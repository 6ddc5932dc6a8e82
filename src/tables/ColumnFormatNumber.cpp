/*
 * Turns a cell's text into a double and writes it back in one of five notations picked by the
 * stored FormatOption, with m_nNachkommastellen decimals. GetFields binds the stored values to the
 * archive. FormatValueInto reuses the caller's buffer for option 0 and hands every other option to
 * FormatValue.
 */
#include "tables/ColumnFormatNumber.h"

#include <cmath>

#include "foundation/numbers/MathFunctions.h"
#include "foundation/numbers/NumberFormat.h"
#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatNumber, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatNumber, .typeName = "ColumnFormatNumber", .image = 11071);

const EntryFieldList& CColumnFormatNumber::GetFields() const
{
    using T = CColumnFormatNumber;
    // Built once on the first call and shared by all instances; the member pointers let the one
    // list read and write any object.
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("ColumnFormatNumber", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
                                 {
                                     EntryField::Double("Value", &T::m_dValue, 0.0, 6).Resets(),
                                     EntryField::Text("Name", &T::m_strName),
                                     EntryField::Int("FormatOption", &T::m_nFormatOption, 0),
                                     EntryField::Int("Nachkommastellen", &T::m_nNachkommastellen, 0),
                                 });
    return fields;
}

CString CColumnFormatNumber::GetFormatName() const
{
    return LoadStr(11078);
}

CString CColumnFormatNumber::FormatValue(CString value)
{
    const double x = StrToDouble(value);
    const int decimals = m_nNachkommastellen;
    switch (m_nFormatOption)
    {
        // Option 0 has to keep matching DoubleStrInto in FormatValueInto, which writes the same
        // format without building a new string.
        case 0:
            return DoubleStr(x, decimals, ",");
        case 1:
        case 3:
            return DoubleStrPoint(x, decimals, ",");
        case 2:
            return DoubleStrPoint(x, decimals, ".");
        case 4:
            return HexStr(TruncateToInt(x), 4);
        // An option outside 0 to 4 yields an empty cell.
        default:
            return CString();
    }
}

void CColumnFormatNumber::FormatValueInto(const CString& value, CString& out)
{
    // The plain form without thousands separators is written straight into the reused buffer.
    if (m_nFormatOption == 0)
        DoubleStrInto(out.str(), StrToDouble(value), m_nNachkommastellen, ',');
    else
        out = FormatValue(value);
}
