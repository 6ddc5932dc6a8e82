/*
 * Column format that turns a cell into a yes/no text: IsTrueValue decides truth by exact match,
 * and FormatOption indexes kOutputs for the pair to write. The field list serves archiving and
 * access by name.
 */
#include "tables/ColumnFormatBool.h"

#include <iterator>
#include <string_view>

#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatBool, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatBool, .typeName = "ColumnFormatBool", .image = 11096);

namespace
{
struct OutputPair
{
    const char* yes;
    const char* no;
};

// The index is FormatOption, so the entries keep this order to match stored options.
constexpr OutputPair kOutputs[] = {{"1", "0"}, {"X", ""}, {"true", "false"}, {"TRUE", "FALSE"}};
}  // namespace

const EntryFieldList& CColumnFormatBool::GetFields() const
{
    using T = CColumnFormatBool;
    // Built on the first call and shared by every instance; the entries hold member pointers, not
    // values.
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("ColumnFormatBool", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
                                 {
                                     EntryField::Flag("Value", &T::m_bValue, FALSE).SetBy(&T::IsTrueValue).Resets(),
                                     EntryField::Text("Name", &T::m_strName),
                                     EntryField::Int("FormatOption", &T::m_nFormatOption, 0),
                                 });
    return fields;
}

CString CColumnFormatBool::GetFormatName() const
{
    return LoadStr(11103);
}

BOOL CColumnFormatBool::IsTrueValue(const CString& text)
{
    const std::string_view t = text.view();
    return t == "1" || t == "X" || t == "Y" || t == "Yes" || t == "Ja" || t == "J";
}

CString CColumnFormatBool::FormatValue(CString value)
{
    CString out;
    FormatValueInto(value, out);
    return out;
}

void CColumnFormatBool::FormatValueInto(const CString& value, CString& out)
{
    // An option outside 0 to 3 writes an empty text instead of reading past kOutputs.
    if (m_nFormatOption < 0 || m_nFormatOption >= static_cast<int>(std::size(kOutputs)))
    {
        out.Empty();
        return;
    }
    const OutputPair& pair = kOutputs[m_nFormatOption];
    // Example: option 1 turns "Ja" into "X" and "no" into "".
    out = IsTrueValue(value) ? pair.yes : pair.no;
}
