#include "tables/ColumnFormatReplace.h"

#include <string>
#include <string_view>

#include "foundation/ResourceText.h"
#include "model/TreeEntryFactory.h"
#include "model/XmlFields.h"
#include "platform/Archive.h"
#include "tables/ColumnFormatFields.h"

IMPLEMENT_SERIAL(CColumnFormatReplace, CAbstractColumnFormat, 1)
REGISTER_TREE_ENTRY(CColumnFormatReplace, .typeName = "ColumnFormatReplace", .image = 11104);

void CColumnFormatReplace::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        if (WriteColumnFormatHead(*this, ar, m_nStoreVersion))
            ar << m_strText << m_strReplaceWith;
        return;
    }
    if (ReadColumnFormatHead(*this, ar, m_nStoreVersion))
        ar >> m_strText >> m_strReplaceWith;
}

void CColumnFormatReplace::ResetToDefaults()
{
    CTreeEntry::ResetToDefaults();
    SetDataNote(nullptr);
}

CString CColumnFormatReplace::GetTreeLabel() const
{
    // Joined, not formatted: a "%" in either text is shown as it stands.
    return GetText() + " -> " + GetReplaceWith();
}

CString CColumnFormatReplace::GetProperty(const CString& name) const
{
    if (name == "Text")
        return m_strText;
    if (name == "ReplaceWith")
        return m_strReplaceWith;
    if (name == "CurrentVersion_ColumnFormatReplace")
        return IntPropertyText(m_nCurrentVersion);
    if (name == "StoreVersion_ColumnFormatReplace")
        return IntPropertyText(m_nStoreVersion);
    if (name == "DataNoteId")
        return DataNoteIdText(*this);
    return "";
}

BOOL CColumnFormatReplace::SetProperty(const CString& name, const CString& value)
{
    if (name == "Text")
        m_strText = value;
    else if (name == "ReplaceWith")
        m_strReplaceWith = value;
    else if (name == "CurrentVersion_ColumnFormatReplace")
        m_nCurrentVersion = IntPropertyValue(value);
    else if (name == "StoreVersion_ColumnFormatReplace")
        m_nStoreVersion = IntPropertyValue(value);
    else
        return FALSE;
    return TRUE;
}

void CColumnFormatReplace::ReplacePlaceholders(CString& text)
{
    text.Replace("[Text]", m_strText);
    text.Replace("[ReplaceWith]", m_strReplaceWith);
    text.Replace("[CurrentVersion_ColumnFormatReplace]", IntPropertyText(m_nCurrentVersion));
    text.Replace("[StoreVersion_ColumnFormatReplace]", IntPropertyText(m_nStoreVersion));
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
    result.clear();
    if (find.empty())
    {
        result.assign(cell);
        return;
    }
    std::size_t copied = 0;
    for (std::size_t at = cell.find(find); at != std::string_view::npos; at = cell.find(find, copied))
    {
        result.append(cell, copied, at - copied);
        result.append(m_strReplaceWith.view());
        copied = at + find.size();
    }
    result.append(cell, copied, std::string_view::npos);
}

void CColumnFormatReplace::WriteXmlFields(tinyxml2::XMLElement* element)
{
    XmlWriteText(element, "Text", m_strText, "");
    XmlWriteText(element, "ReplaceWith", m_strReplaceWith, "");
}

void CColumnFormatReplace::ReadXmlFields(const tinyxml2::XMLElement* element)
{
    XmlReadText(element, "Text", m_strText, "");
    XmlReadText(element, "ReplaceWith", m_strReplaceWith, "");
}
