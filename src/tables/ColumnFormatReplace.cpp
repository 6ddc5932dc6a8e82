/*
 * Performs literal find-and-replace on a cell through FormatValueInto, which builds into the
 * caller's buffer; FormatValue only wraps it for callers that want a new string.
 */
#include "tables/ColumnFormatReplace.h"

#include <string>
#include <string_view>

#include "foundation/text/ResourceText.h"
#include "model/EntryFields.h"
#include "model/TreeEntryFactory.h"
#include "platform/Archive.h"

IMPLEMENT_SERIAL(CColumnFormatReplace, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatReplace, .typeName = "ColumnFormatReplace", .image = 11104);

const EntryFieldList& CColumnFormatReplace::GetFields() const
{
    using T = CColumnFormatReplace;
    static const EntryFieldList fields =
        EntryFieldList::ForEntry("ColumnFormatReplace", &T::m_nFormatCurrentVersion, &T::m_nFormatStoreVersion,
                                 {
                                     EntryField::Text("Text", &T::m_strText),
                                     EntryField::Text("ReplaceWith", &T::m_strReplaceWith),
                                 });
    return fields;
}

CString CColumnFormatReplace::GetTreeLabel() const
{
    // Joined, not formatted: a "%" in either text is shown as it stands.
    return GetText() + " -> " + GetReplaceWith();
}

CString CColumnFormatReplace::GetFormatName() const
{
    return LoadStr(11111);
}

CString CColumnFormatReplace::FormatValue(CString value)
{
    CString out;
    FormatValueInto(value, out);
    return out;
}

void CColumnFormatReplace::FormatValueInto(const CString& value, CString& out)
{
    const std::string_view cell = value.view();
    const std::string_view find = m_strText.view();
    std::string& result = out.str();
    // out may be a buffer reused from the previous cell, so it starts empty.
    result.clear();
    // An empty search text would be found at copied again and again without copied advancing, so
    // the cell is copied unchanged.
    if (find.empty())
    {
        result.assign(cell);
        return;
    }
    std::size_t copied = 0;
    // Searching resumes after the last match. Example: cell "aaa", text "aa", replacement "b":
    // match at 0, copied becomes 2, no match from 2, result "ba".
    for (std::size_t at = cell.find(find); at != std::string_view::npos; at = cell.find(find, copied))
    {
        result.append(cell, copied, at - copied);
        result.append(m_strReplaceWith.view());
        copied = at + find.size();
    }
    // The rest after the last match, or the whole cell when nothing matched.
    result.append(cell, copied, std::string_view::npos);
}
