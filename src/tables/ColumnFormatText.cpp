/*
 * Applies one of five text transforms chosen by FormatOption; FormatValue only wraps
 * FormatValueInto, which writes into the caller's buffer. GetFields stores Width with a default of
 * 40 characters.
 */
#include "tables/ColumnFormatText.h"

#include "foundation/text/GermanCase.h"
#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatText, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatText, .typeName = "ColumnFormatText", .image = 11058);

const EntryFieldList& CColumnFormatText::GetFields() const
{
    using T = CColumnFormatText;
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("ColumnFormatText", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
                                 {
                                     EntryField::Text("Value", &T::m_strValue).Resets(),
                                     EntryField::Text("Name", &T::m_strName),
                                     EntryField::Int("FormatOption", &T::m_nFormatOption, 0),
                                     EntryField::Int("Width", &T::m_nWidth, 40),
                                     EntryField::Text("Ersatztext", &T::m_strErsatztext),
                                 });
    return fields;
}

CString CColumnFormatText::GetFormatName() const
{
    return LoadStr(11065);
}

CString CColumnFormatText::FormatValue(CString value)
{
    CString out;
    FormatValueInto(value, out);
    return out;
}

void CColumnFormatText::FormatValueInto(const CString& value, CString& out)
{
    switch (m_nFormatOption)
    {
        case 0:
            out = value;
            break;
        case 1:
            out = MakeUpperGerman(value);
            break;
        case 2:
            out = MakeLowerGerman(value);
            break;
        case 3:
            // A zero or negative width yields an empty cell. Otherwise CharToByteIndex turns the
            // character count into a byte offset so the cut falls between code points, and substr
            // from 0 cannot throw. Example: width 3 on "Größe" keeps "Grö", four bytes.
            if (m_nWidth <= 0)
                out.Empty();
            else
                out.str().assign(value.view().substr(0, CharToByteIndex(value, m_nWidth)));
            break;
        case 4:
            // Option 4 ignores the cell altogether.
            out = m_strErsatztext;
            break;
        // An option outside 0 to 4 yields an empty cell.
        default:
            out.Empty();
            break;
    }
}
